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
  Overlay,    // Points a newcomer at an empty cave; before a gate, the ledge that the gate is set under.
};

// A lock gate lies below caves 4, 9, 14, 19, 24 and 29.
constexpr bool IsBeforeGate(int cave) { return cave % 5 == 4; }

enum class StandChild { Button, EmptySign, Hero };
enum class SpawnChild { Health, Monster };
