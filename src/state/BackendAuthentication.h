#pragma once

#include <string_view>

#include "platform/engine/Component.h"

// Reads and writes the cloud copy of the save.
class BackendAuthentication : public Component {
 public:
  // Fetches the cloud copy and its play time into the game state.
  static void GetUserData();

  // Sends the upload that is due, once the cloud copy is known to be the shorter game.
  void UploadWhenAhead(std::string_view saveData);
  Routine BackendSaveAfterPurchase();

  // Grants a bundle or a gem pack, and has the save uploaded. In shop/BundleGrants.cpp.
  void GetPurchasedItem(std::string_view key);

 private:
  void SetUserData(std::string_view saveData);
};
