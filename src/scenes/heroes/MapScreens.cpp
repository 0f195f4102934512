/*
 * Gives several map fields of PlayerStats empty nodes to refer to, and HeroAttributes a place to
 * live, all under one hidden canvas node. PlayerStats must already exist.
 */
#include "heroes/HeroAttributes.h"
#include "scenes/MainScreen.h"
#include "scenes/Screens.h"
#include "state/PlayerStats.h"

void BuildMapScreens(Scene& scene) {
  PlayerStats& stats = *The<PlayerStats>();
  Node& later = scene.canvas().AddChild("later").Hide();
  later.AddThe<HeroAttributes>();
  stats.LockedBarrack = later.AddChild("LockedBarrack");
  stats.LockedCastle = later.AddChild("LockedCastle");
  stats.LockedLibrary = later.AddChild("LockedLibrary");
  stats.LockedResetTower = later.AddChild("LockedResetTower");
  stats.CastleActionSign = later.AddChild("CastleActionSign");
}
