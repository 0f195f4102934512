#pragma once

#include "platform/engine/Component.h"
#include "state/Tables.h"

// Merges copies of a hero into her next stage.
class TrainingsManager : public Component {
 public:
  static inline std::array<int, kHeroKinds> gvHeroStageArray = Filled<kHeroKinds>(1);
};
