/*
 * Stages a summon in three phases: SpinUp locks the screen and speeds up the wheel, a reveal shows
 * one hero or nine, and CloseHeroDisplay restores the idle screen. The reveals run partly as
 * routines that wait between steps. Disabling the component also closes the display, so no lock or
 * fast wheel is left for the next opening.
 */
#include "heroes/SummonShow.h"

#include "heroes/HeroFunctions.h"
#include "heroes/HeroPoolRotation.h"
#include "heroes/HeroPortrait.h"
#include "platform/figures/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/AudioManager.h"
#include "state/PlayerStats.h"

void SummonShow::OnEnable() {
  PlayerStats& stats = *The<PlayerStats>();
  stats.SetHeroBtnSighn();
  // BySide picks the claim flag of the main game or the event, so the two daily heroes are claimed
  // separately.
  stats.dailyHeroBtn->SetActive(
      GameState::gvIsTutorialDone &&
      !GameState::BySide(HeroFunctions::gvClaimedDailyHero, HeroFunctions::gvEventClaimedDailyHero));
}

// The lock covers the spin and the start of a single reveal, the display of nine covers the rest.
bool SummonShow::IsRunning() const { return LockedScreen->IsActive() || HeroX9Display->IsActive(); }

void SummonShow::SpinUp() {
  node().Show();  // An event's end may have closed the screen while the daily hero's video ran.
  buttons->Hide();
  LockedScreen->Show();
  heroPoolRotation->fastRotation = true;
  audioManager->PlaySound(Sound::SkillStarted);
}

void SummonShow::Reveal(int hero, int castleKeys) {
  heroPoolRotation->fastRotation = false;
  HeroDisplay->Show();
  portrait->Show(heroID = hero);
  buyHeroEffect2->Play();
  audioManager->PlaySound(Sound::HeroSummoned);
  ShowNewCastleKeys(castleKeys);
  // Started last, so the lock lifts half a second after the hero appears.
  Run(SetLockedScreen());
}

// A tap that was meant for the wheel must not send her away unseen.
Routine SummonShow::SetLockedScreen() {
  co_await Seconds{0.5f};
  LockedScreen->Hide();
}

void SummonShow::RevealNine(std::array<int, 9> heroes, int castleKeysEach) { Run(ShowX9(heroes, castleKeysEach)); }

// Each card, as it turns, shows the keys that its hero brought.
Routine SummonShow::ShowX9(std::array<int, 9> heroes, int castleKeysEach) {
  for (const Slot& slot : slots) {
    slot.back->Show();
    slot.front->Hide();
  }
  buttons->Hide();
  HeroX9Display->Show();
  // It stays off until the ninth card has turned, about 9.9 seconds at 1.1 each.
  ShowX9Heroes->interactable = false;
  // There must be a slot for each of the nine heroes, as the index isn't checked.
  for (size_t i = 0; i < heroes.size(); ++i) {
    co_await Seconds{1.1f};
    slots[i].back->Hide();
    slots[i].front->Show();
    slots[i].show(heroes[i]);
    audioManager->PlaySound(Sound::HeroSummoned);
    ShowNewCastleKeys(castleKeysEach);
  }
  ShowX9Heroes->interactable = true;
}

void SummonShow::ShowNewCastleKeys(int value) {
  newcastlekeys_text->Set("+" + std::to_string(value));
  // Hiding first switches the display on afresh for each card, even if the last one's keys still
  // show. With 0 keys it stays hidden.
  NewCastleKeys->Hide().SetActive(value > 0);
}

void SummonShow::CloseHeroDisplay() {
  for (const Ref<Node>& part : {HeroDisplay, HeroX9Display, LockedScreen, NewCastleKeys}) part->Hide();
  heroPoolRotation->fastRotation = false;
  buttons->Show();
}
