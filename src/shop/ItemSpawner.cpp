/*
 * Pairs a sound with a burst of figures, which are the spawner's own child nodes, so it needs at
 * least kFigures of them.
 */
#include "shop/ItemSpawner.h"

#include "platform/engine/Node.h"
#include "shop/AudioManager.h"

void ItemSpawner::StartCoinAnimation() { SetOff(Sound::Coins, 0); }

void ItemSpawner::GetUpgrdDiamondsAnimation() { SetOff(Sound::Gems, 0); }

// Starts halfway through the figures, for a smaller burst.
void ItemSpawner::SellHeroDiamondsAnimation() { SetOff(Sound::Gems, kFigures / 2); }

void ItemSpawner::StartDiamondAnimation() {
  // While AchieveDiamonds is hidden, the sound is skipped too.
  if (AchieveDiamonds->IsShown()) SetOff(Sound::Gems, 0);
}

void ItemSpawner::GetEventTicketsAnimation() { StartDiamondAnimation(); }

void ItemSpawner::SetOff(Sound sound, int firstFigure) {
  audioManager->PlaySound(sound);
  Burst(firstFigure);
}

void ItemSpawner::Burst(int firstFigure) {
  for (int figure = firstFigure; figure < kFigures; ++figure) node().Child(figure).Show();
}
