#pragma once

#include "production/CaveLayout.h"
#include "state/GameState.h"

// Keeps the buttons that buy caves and remove gates, which are its children, below the last cave, where the shaft
// ends and the rock begins.
class FarmList : public Component {
 public:
  REF(Node, shaft);
  REF(Node, rock);

  void SetNewObjectLocation() {
    const float dug = GameState::CavesBought() * kCaveSpacing;
    node().position.y = initialY - dug;
    Span(*shaft, 0, -dug);
    Span(*rock, -dug, -(kCavesPerArea + 1) * kCaveSpacing);
  }

 private:
  void OnStart() override { initialY = node().position.y; }

  static void Span(Node& node, float top, float bottom) {
    node.position.y = (top + bottom) / 2;
    node.size.y = top - bottom;
  }

  float initialY = 0;
};
