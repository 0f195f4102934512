#pragma once

struct Lesson;

// The training tutorial's own steps: picking a hero from the album.
struct HeroTrainingTutorial {
  static inline bool gvIsHeroTrainingTutorialDone = false;

  static void AddPickingSteps(Lesson& lesson);
};
