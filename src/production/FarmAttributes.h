#pragma once

#include "platform/engine/Component.h"

class Image;
class Text;

// The panel that all caves share to tell about themselves.
struct FarmInfoPanel : Component {
  REF(Text, farm_health);
  REF(Text, base_reward);
  REF(Text, farm_store);
  REF(Text, farm_multiplier);
  REF(Text, farm_name);
  REF(Text, farm_selection_name);
  REF(Text, enemy_counter);
  REF(Node, Enemies);  // Five ledges, each with a "figure".
  REF(Image, scenery);
};

// Remembers which monsters a cave was given, and shows the cave in the panel.
class FarmAttributes : public Component {
 public:
  void NewEnemyIndex(int newIndex, int enemyNumber) { enemyIndex[enemyNumber - 1] = newIndex; }
  void ShowFarmStats(int cave);

 private:
  void ShowEnemies();

  The<FarmInfoPanel> panel;
  std::array<int, 5> enemyIndex{};
};
