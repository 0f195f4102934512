/*
 * Keeps a component's live flag in step with its own switch and its node's visibility, and fires
 * the matching callback when the flag flips. Sync does nothing when nothing changed, so callers
 * may repeat it freely.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Fault.h"
#include "platform/engine/Scene.h"

void FailUnsetReference(const char* name) { Fail(std::string("unset reference: ") + name); }

Scene& Component::scene() const { return node_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Sync();
}

void Component::Run(Routine routine) {
  if (node_->IsShown()) scene().Run(*this, std::move(routine));
}

void Component::After(float seconds, Action action) { scene().Delay(*this, seconds, std::move(action)); }

void Component::Sync() {
  if (node_->IsShown() && !std::exchange(created_, true)) OnCreate();
  // Worked out after OnCreate, which may itself have disabled the component or hidden its node.
  const bool live = enabled_ && node_->IsShown();
  if (std::exchange(live_, live) == live) return;
  if (live) {
    scene().arrivals_.push_back(this);
    OnEnable();
  } else {
    OnDisable();
  }
}
