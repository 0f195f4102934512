#pragma once

struct Lesson;

// The training tutorial's own steps. After the way to the barrack, it has a hero chosen from the album, explains the
// merge as she is picked and praises the first merge. It is done once the album, as the barrack's picker, is put away.
struct HeroTrainingTutorial {
  static inline bool gvIsHeroTrainingTutorialDone = false;
  static inline bool isTutorialStep4Ready = false;  // Until a hero is picked.
  static inline int openStep = 0;                   // Of its five steps, the last one opened.

  static void AddOwnSteps(Lesson& lesson);
  static void OpenTrainingTutorialStep4();
  static void OpenTrainingTutorialStep5();
  static void PutAwayAlbum();
};
