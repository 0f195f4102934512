#pragma once

#include "platform/engine/Component.h"

class AudioManager;
class CardManager;
class Image;
class NaviIconBounce;
class Particles;
class ProgressQuestManager;
class Text;

// Opens a chest: draws its cards, adds them to the collection and shows them off.
class ChestOpening : public Component {
 public:
  static constexpr float kRattleSeconds = 0.8f;  // Until the lid flies up.

  struct Slot {
    Ref<Node> node;
    Ref<Image> card;
    Ref<Image> shine;
    Ref<Text> name;
    Ref<Node> newSign;
  };
  std::array<Slot, 7> CardSlots;

  REF(Text, txtChestTitle);
  REF(Image, chestImage);
  REF(NaviIconBounce, naviIconBounce);
  std::vector<Ref<Particles>> fireworks;

  void OpenChest(int chest);

 private:
  void GetRandomCards(int chest);
  Routine LiftLid(int chest);

  The<AudioManager> audioManager;
  The<CardManager> cardManager;
  The<ProgressQuestManager> progressQuestManager;
};
