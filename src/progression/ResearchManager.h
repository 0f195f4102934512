#pragma once

#include "platform/engine/Component.h"

// The library's twenty books.
class ResearchManager : public Component {
 public:
  static inline bool gvIsLibraryUnlocked = false;
};
