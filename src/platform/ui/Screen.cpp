/*
 * Registers hidden screens by name with their scene, stacks each one above the others as it is
 * shown, and finds them again in the running scene. A duplicate name and an unknown one both end
 * in Fail.
 */
#include "platform/ui/Screen.h"

#include "platform/Platform.h"
#include "platform/engine/Fault.h"
#include "platform/engine/Stage.h"

Node& Screen::Add(Scene& scene, std::string name) {
  if (scene.screens.contains(name)) Fail("there are two screens named " + name);
  Node& root = scene.canvas().AddChild(name, {}, scene.canvas().size).Hide();
  scene.screens[name] = root.Add<Screen>();
  return root;
}

void Screen::OnEnable() {
  if (node().layer >= kFixedLayer) return;
  // It starts again from 0, so layers do not creep up with each showing: above live screens at 0
  // and 3 it gets 4, alone it gets 0.
  node().layer = 0;
  for (const Node& other : node().Parent().Children()) {
    const Screen* screen = other.Find<Screen>();
    if (screen && screen != this && screen->IsLive() && other.layer < kFixedLayer) {
      node().layer = std::max(node().layer, other.layer + 1);
    }
  }
}

Node& ScreenNamed(std::string_view name) {
  const auto& screens = Host().stage->scene().screens;
  const auto found = screens.find(name);
  if (found == screens.end()) Fail("there is no screen named " + std::string(name));
  return found->second->node();
}
