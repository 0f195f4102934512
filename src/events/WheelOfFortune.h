#pragma once

#include "events/Reward.h"
#include "platform/engine/Component.h"

class Button;
class Text;
class WheelSpinRotation;

// The wheel of fortune of the event areas: one free spin a day, and a stock of spins that cost a video each.
class WheelOfFortune : public Component {
 public:
  static constexpr int kFullStock = 5;
  // By sector. The hero stands for one of five or six stars, drawn when the wheel stops.
  static constexpr std::array kPrizes{Reward::Hero(30), Reward::Gems(75),  Reward::Item(2), Reward::EventTickets(100),
                                      Reward::Item(1),  Reward::Gems(150), Reward::Item(3), Reward::EventTickets(50)};

  static inline int gvSpinsCount = kFullStock;
  static inline bool gvIsDailySpin = false;  // Today's free spin is used.

  void PressWheelSpin();
  bool StartWheelSpin();  // Whether a spin started.
  void WheelSpinFinished(int sector);
  void GetRouletteReward();
  void SetSpinCounterText();
  void Settle();  // For an event's end: pays a prize that is won, and calls off a spin that is still running.

  REF(Node, WheelReadyToSpinSign);
  REF(Button, SpinBtn);
  REF(Button, closeBtn);
  REF(Node, freeSpinTxtObj);
  REF(Node, videoSpinObj);
  enum Counter { kOnButton, kOnStock, kCounters };
  REFS(Text, spinsCounterText, kCounters);
  REF(Node, rouletteFocus);
  REF(WheelSpinRotation, wheelSpinRotation);
  REF(Node, GetRewardsMask);
  REF(Text, rewardText);
  std::function<void(const Reward&)> showPrize;

 private:
  void OnEnable() override { SetSpinCounterText(); }

  static bool HasSpin() { return !gvIsDailySpin || gvSpinsCount > 0; }
  void ShowReward();

  bool isSpinning = false;  // Until the prize is collected.
  int rewardNr = 0;
};
