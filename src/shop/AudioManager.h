#pragma once

#include "platform/engine/Component.h"

// The sound list; a value is its clip's number in assets/sound.
enum class Sound {
  Gems = 0,
  LevelUp = 1,
  CaveBought = 2,
  ChestBought = 3,
  Demolition = 4,
  Coins = 5,
  ChestOpened = 6,
  ItemUsed = 7,
  SkillStarted = 8,
  HeroSummoned = 9,
  HeroPlaced = 10,
  RewardItem = 11,
  ShopItem = 12,
  CastleKeys = 13,
  ChestReceived = 14,
  Page = 15,
  Fanfare = 16,
  Refusal = 17,
  WheelSpin = 18,
};

// Plays the sound effects and the music at the player's volumes.
class AudioManager : public Component {
 public:
  void PlaySound(Sound sound);
  void ChangeMusicVolume(float volume);

 private:
  void OnStart() override;
};
