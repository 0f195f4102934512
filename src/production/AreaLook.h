#pragma once

#include <string>

#include "state/GameState.h"

// The pictures of the area on screen. An event area is its main area on a festival night.
namespace area_look {

inline std::string Theme() {
  constexpr const char* kThemes[] = {"forest", "ice", "swamp", "desert", "fire"};
  return kThemes[(GameState::gvAreaNumber - 1) % kMainAreas];
}
inline std::string OfSide(const std::string& picture) {
  return GameState::IsEventArea() ? picture + "-event" : picture;
}
inline std::string World(const std::string& piece) { return OfSide("world/" + Theme()) + "/" + piece; }
inline std::string Monster(int kind) { return "monsters/" + Theme() + "-" + std::to_string(kind); }

}  // namespace area_look
