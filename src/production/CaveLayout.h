#pragma once

#include "platform/engine/Node.h"

inline constexpr float kCaveSpacing = 250;

// The children of a cave object, which is 650 by 250 and carries the cave's FarmHeroDisplay.
enum class CaveChild {
  HeroStand,   // Carries HeroEffect.
  Spawns,      // Five spawn points, in the order in which the hero turns to them.
  Store,       // The heap of gold and its label.
  Skill,       // The skill button's place.
  SkillTimer,  // Carries HeroEffectTimer.
  Number,
  Attributes,  // Carries FarmAttributes.
  Decor,
  HeroLevel,  // Carries ShowHeroLevel; shown while a hero stands in the cave.
  End,        // Shown below the last cave.
  Overlay,    // Points a newcomer at an empty cave.
};

enum class StandChild { Button, EmptySign, Hero };
enum class SpawnChild { Health, Monster };
