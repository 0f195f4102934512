#pragma once

#include "platform/Platform.h"
#include "platform/engine/Component.h"
#include "platform/services/AdNetwork.h"

// Starts the second ad network and asks it for limited use of the player's data.
class AdNetworkSetup : public Component {
  void OnCreate() override { Host().adNetwork->Initialise(); }
  void OnStart() override { Host().adNetwork->SetDataProcessingOptions({"LDU"}, 1, 1000); }
};
