#pragma once

#include "platform/figures/Figure.h"

// The values of the figures' parameter "State".
enum FigureState { kIdle = 0, kWalk = 2, kDeath = 9 };

const std::vector<Clip>& HeroClips();     // Triggers "Slash" and "SimpleBowShot" raise "AttackAfterAnim".
const std::vector<Clip>& MonsterClips();  // Triggers "Attack" and "Spring"; death ends in "AfterMonsterDeath".
const std::vector<Clip>& PorterClips();
