/*
 * Creates one hidden canvas node with the HeroFunctions component and empty widgets for the hero
 * fields of PlayerStats, so that code writing to those fields has something to write to.
 * PlayerStats must exist first. BuildSummon assigns the same fields, so whichever of the two runs
 * later decides what they refer to.
 */
#include "heroes/HeroFunctions.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildHeroScreens(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<HeroFunctions>();
  stats.dailyHeroBtn = later.AddChild("dailyHeroBtn");
  stats.lowHeroCostIcon = later.AddChild("lowHeroCostIcon");
  stats.LowHeroBtnAnimObj = later.AddChild("LowHeroBtnAnimObj");
  stats.heropool_supercash_text = kit::Label(later, "", {}, {}, {});
  stats.herotickets_text = kit::Label(later, "", {}, {}, {});
  stats.lowHeroBtn_text = kit::Label(later, "", {}, {}, {});
  stats.btnNewLowHero = kit::Touchable(later, "btnNewLowHero", {}, {});
  stats.btnNewMidHero = kit::Touchable(later, "btnNewMidHero", {}, {});
  stats.btnNewTopHero = kit::Touchable(later, "btnNewTopHero", {}, {});
  stats.btnNewLowHeroX9 = kit::Touchable(later, "btnNewLowHeroX9", {}, {});
  stats.btnNewMidHeroX9 = kit::Touchable(later, "btnNewMidHeroX9", {}, {});
  stats.btnNewTopHeroX9 = kit::Touchable(later, "btnNewTopHeroX9", {}, {});
}
