#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Guide;
class PlayerStats;

// A newcomer's first minutes, from the first cave to the first hero level. Showing its object starts or resumes them.
class TutorialManager : public Component {
 public:
  std::vector<Ref<Node>> hiddenControls;  // Until the end, so that the main screen starts out simple.
  REF(Node, HeroesBtn);                   // Comes when it is needed.

 private:
  void OnEnable() override;
  void StartTutorial(int tutorialStep);
  void FinishTutorial();
  void LockControls(bool locked);

  The<Guide> guide;
  The<PlayerStats> playerStats;
};
