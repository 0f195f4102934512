#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "shop/OfferButton.h"

class AudioManager;
class ChestOpening;
class PlayerStats;
class ScrollView;

// The stock of chests, and their buttons in both shops.
class ChestManager : public Component {
 public:
  static inline bool gvIsChestVideoAvailable = true;

  // The chests of one shop.
  struct Shelf {
    std::array<OfferButton, 4> buttons;
    OfferButton VideoButton;  // Takes the common chest's place while its video is to be had.
    Ref<ScrollView> shopScroll;
  };
  std::vector<Shelf> shelves;

  static OfferButton::Terms TermsOf(int chest);

  void OpenChest(int chest);  // One that is held, or else one for gems or a video.
  void SetChestOpening(int chest);
  void GetVideoChest();  // The video's reward.
  void SetChests(int chest);
  void SetAllChests();
  void ShowTerms();  // After the gems have changed.

 private:
  The<AudioManager> audioManager;
  The<ChestOpening> chestOpening;
  The<PlayerStats> playerStats;
};
