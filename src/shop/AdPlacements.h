#pragma once

// The values of `adNr`: what a rewarded video is watched for.
namespace ad {

enum Placement {
  kVideoBoost = 1,
  kX100Boost = 2,
  kOfflineCash = 3,
  kDemolition = 4,
  kFirstCastleRoom = 5,
  kLastCastleRoom = 17,
  kDailyHero = 18,
  kFreeChest = 19,
  kRandomBonus = 20,
  kWheelSpin = 21,
};

}  // namespace ad
