/*
 * Drives the node tree: Frame admits new components, hands out input, calls the step, frame and
 * animation rounds with the timers between the last two, and finally frees what was discarded.
 * Components reach the rounds through the newborn and arrival queues, which Admit empties, so
 * callbacks can add things without disturbing a list being walked. Drawing is a separate walk that
 * passes a Brush down by value. Foresee walks hidden screens in a similar way, in the order in
 * which they are likely to be needed.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <functional>
#include <map>

#include "platform/ui/Painter.h"
#include "platform/ui/Screen.h"

Scene::Scene(Vec2 canvasSize) : canvas_(*this, "canvas") { canvas_.size = canvasSize; }

Scene::~Scene() = default;

void Scene::Begin() {
  // Components listed first are synced first. Spread adds them again, but a second Sync finds
  // nothing to change.
  std::vector<Component*> all = createdFirst;
  canvas_.Spread(true, all);
  for (Component* component : all) component->Sync();
  // Put ahead of the other arrivals to start before them; the started and listed flags make their
  // second entry harmless.
  arrivals_.insert(arrivals_.begin(), startedFirst.begin(), startedFirst.end());
}

// The canvas has no parent, so hiding it hides the whole tree and disables each live component.
void Scene::End() { canvas_.Hide(); }

void Scene::Frame() {
  // Tests the count before raising it, so steps fall on counts 0, 60, 120 and so on.
  const bool stepIsDue = frame_++ % kFramesPerStep == 0;
  Admit();
  input_.Dispatch();
  if (stepIsDue) Call(stepped_, Component::kSteps, &Component::OnStep);
  Call(framed_, Component::kFrames, &Component::OnFrame);
  RunTimers();
  Call(animated_, Component::kAnimation, &Component::OnAnimate);
  Admit();
  Sweep();
}

// Wakes what was added, starts what became live, and enters it in the rounds that it takes part in.
void Scene::Admit() {
  // Loops because OnCreate, OnEnable and OnStart may add more; each exchange leaves an empty queue
  // for them to fill.
  while (!newborn_.empty() || !arrivals_.empty()) {
    for (Component* component : std::exchange(newborn_, {})) component->Sync();
    for (Component* component : std::exchange(arrivals_, {})) {
      // It may have been disabled or hidden since it was queued, and then starts at a later
      // arrival.
      if (!component->live_) continue;
      if (!std::exchange(component->started_, true)) component->OnStart();
      // Rounds it is already listed in are left out, so turning a component off and on within a
      // frame does not list it twice. With rounds 7 and listed 1, missing is 6: frames and
      // animation.
      const int missing = component->rounds_ & ~component->listed_;
      if (missing & Component::kSteps) stepped_.push_back(component);
      if (missing & Component::kFrames) framed_.push_back(component);
      if (missing & Component::kAnimation) animated_.push_back(component);
      component->listed_ |= missing;
    }
  }
}

void Scene::Call(std::vector<Component*>& list, Component::Round round, void (Component::*callback)()) {
  // Whatever the previous round woke gets its OnStart before this round can call it.
  Admit();
  const bool* paused = round == Component::kAnimation ? nullptr : pauseSwitch;
  auto kept = list.begin();
  for (Component* component : list) {
    if (component->live_ && !(paused && *paused)) (component->*callback)();
    // Tested after the call, since the default callbacks clear their bit in rounds_. Kept entries
    // move forward in place; what a callback makes live waits in arrivals_, so the list does not
    // grow under the loop.
    if (component->live_ && (component->rounds_ & round)) {
      *kept++ = component;
    } else {
      // Clearing the bit lets Admit list the component again when it next becomes live.
      component->listed_ &= ~round;
    }
  }
  list.erase(kept, list.end());
}

int64_t Scene::FrameAfter(float seconds) const {
  // The small allowance absorbs float error: 0.1f times 60 is slightly above 6 and would otherwise
  // round up to 7. The result is at least one frame ahead, and the cap keeps the cast in range.
  const double frames = std::ceil(static_cast<double>(seconds) * kFramesPerStep - 1e-3);
  return frame_ + (frames > 1 ? static_cast<int64_t>(std::min(frames, 1e12)) : 1);
}

void Scene::Run(Component& owner, Routine routine) {
  // Read before the first resume, so if the routine hides its own node or stops its routines, the
  // stored epoch is already out of date and it ends.
  const uint32_t epoch = owner.routineEpoch_;
  const Routine::Handle handle = routine.handle();
  handle.resume();
  // A routine that ran to its end without waiting is not stored and is freed on return.
  if (!handle.done()) routines_.push_back({owner, epoch, FrameAfter(handle.promise().wait), std::move(routine)});
}

void Scene::Delay(Component& owner, float seconds, Action action) {
  calls_.push_back({owner, owner.callEpoch_, FrameAfter(seconds), std::move(action)});
}

// By index, as the work may add timers.
void Scene::RunTimers() {
  const auto routineIsOver = [](const Timer<Routine>& timer) {
    return !timer.owner || timer.owner->routineEpoch_ != timer.epoch || timer.work.handle().done();
  };
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].due > frame_ || routineIsOver(routines_[i])) continue;
    // The handle is copied out because resuming may add routines and move the vector's elements;
    // the coroutine frame itself stays where it is.
    const Routine::Handle handle = routines_[i].work.handle();
    handle.resume();
    // Counted from the current frame, so a wait of zero resumes in the next frame, not again in
    // this pass.
    routines_[i].due = FrameAfter(handle.promise().wait);
  }
  std::erase_if(routines_, routineIsOver);

  for (size_t i = 0; i < calls_.size(); ++i) {
    Timer<Action>& call = calls_[i];
    // The action is moved into a temporary before it runs, as it may add calls and so move the
    // element; `call` must not be used after it.
    if (call.due <= frame_ && call.owner && call.owner->callEpoch_ == call.epoch) std::exchange(call.work, {})();
  }
  // Drops cancelled calls too, once they are due. Calls added during the loop are due later and
  // stay.
  std::erase_if(calls_, [this](const Timer<Action>& call) { return call.due <= frame_; });
}

void Scene::Sweep() {
  for (const Ref<Node>& node : std::exchange(doomed_, {})) {
    if (node) node->Discard();
  }
  if (discarded_.empty()) return;
  // Empties the queues, which may still point at components of discarded nodes.
  Admit();
  for (auto* list : {&stepped_, &framed_, &animated_}) {
    // Discarded nodes are no longer within the canvas, so their components leave the rounds here,
    // before the nodes are freed below. Others that are not live are dropped by Call.
    std::erase_if(*list,
                  [this](Component* component) { return !component->live_ && !component->node().IsWithin(canvas_); });
  }
  discarded_.clear();
}

void Scene::Draw(Painter& painter) { Draw(canvas_, painter, {.transform = {}, .clip = canvas_.Box()}); }

void Scene::Draw(const Node& node, Painter& painter, Brush brush) {
  if (!DrawOwn(node, painter, brush)) return;
  const std::vector<Node*> children = node.DrawOrder();
  auto first = children.begin(), dimmer = children.end();
  if (&node == &canvas_) {
    for (auto child = first; child != children.end(); ++child) {
      const Screen* screen = (*child)->Find<Screen>();
      // Going back to front, the highest covering screen becomes the first one drawn, and any
      // dimmer below it is forgotten. A screen that both covers and dims becomes first and dimmer
      // at once.
      if (screen && screen->coversAll) first = child, dimmer = children.end();
      if (screen && screen->dimsBelow) dimmer = child;
    }
  }
  if (dimmer != children.end()) {
    // Mixes the addresses of the children from the first drawn to the dimmer, in order, into a key
    // that changes when they or their order do.
    uint64_t screens = 0;
    for (auto child = first; child <= dimmer; ++child)
      screens = screens * 1'000'003 ^ reinterpret_cast<uintptr_t>(*child);
    painter.BeginBeneath(screens);
    for (; first != dimmer; ++first) Draw(**first, painter, brush);
    // DrawOwn alters the brush it is given, and the siblings above the dimmer still need the plain
    // one.
    Brush dimmerBrush = brush;
    painter.BeginBackdrop();
    const bool shown = DrawOwn(**dimmer, painter, dimmerBrush);
    painter.EndBeneath();
    if (shown) {
      // The dimmer's children are drawn after EndBeneath, apart from its own backdrop.
      for (Node* child : (*dimmer)->DrawOrder()) Draw(*child, painter, dimmerBrush);
    }
    ++first;
  }
  for (; first != children.end(); ++first) Draw(**first, painter, brush);
}

// Paints the object's own components, and leaves the brush as its children take it; false if they are not seen.
bool Scene::DrawOwn(const Node& node, Painter& painter, Brush& brush) {
  brush.transform = brush.transform * node.ToParent();
  brush.alpha *= node.alpha;
  if (brush.alpha <= 0) return false;
  // A node of zero size has no box to judge by, so it is not skipped, whatever its position.
  if (node.size != Vec2{} && !brush.transform.Bounds(node.Box()).Grown(kOverhang).Touches(brush.clip)) return false;

  // Styles run before any drawing, so a style also affects components that come before it in the
  // list.
  for (const auto& component : node.components_) {
    if (component->live_) component->Style(brush);
  }
  for (const auto& component : node.components_) {
    if (component->live_) component->Draw(painter, brush);
  }
  return true;
}

void Scene::Foresee(Painter& painter) {
  // First what a screen that covers all hides, as its closing shows that again, what it shows at once first; then those
  // that a control in sight opens, going by its name or by what its screen says, those of the screen on top first;
  // then the others.
  std::vector<const Node*> hidden;
  const std::vector<Node*> children = canvas_.DrawOrder();
  // Searched from the top, so this finds the screen that hides the others.
  const auto cover = std::ranges::find_if(children.rbegin(), children.rend(), [](const Node* child) {
    const Screen* screen = child->Find<Screen>();
    return screen && screen->coversAll;
  });
  if (cover != children.rend()) {
    // base() lies one past the cover in forward order, so the range ends just below the cover.
    std::copy_if(children.begin(), cover.base() - 1, std::back_inserter(hidden),
                 [](const Node* child) { return child->IsShown() && child->Find<Screen>(); });
  }
  // Those from the highest that covers all up to the cover on top show when that closes.
  const auto next = std::ranges::find_if(hidden.rbegin(), hidden.rend(),
                                         [](const Node* node) { return node->Find<Screen>()->coversAll; });
  const auto shownNext = static_cast<std::ptrdiff_t>(next == hidden.rend() ? 0 : hidden.rend() - next - 1);
  // With A, B, C hidden and B covering all, shownNext is 1: the order becomes B, C, A, and
  // showingNext is 2. If none covers all, everything hidden shows next and nothing moves.
  std::rotate(hidden.begin(), hidden.begin() + shownNext, hidden.end());
  const size_t covered = hidden.size(), showingNext = covered - static_cast<size_t>(shownNext);
  std::map<std::string_view, size_t, std::less<>> opened;  // Each with its place in turn.
  // emplace keeps an existing entry, so a screen opened from several places holds its earliest
  // turn.
  const auto opens = [&opened](std::string_view screen) { opened.emplace(screen, opened.size()); };
  const std::function<void(const Node&)> inSight = [&](const Node& node) {
    if (!node.IsShown()) return;
    if (node.name.starts_with(kOpening)) opens(std::string_view(node.name).substr(kOpening.size()));
    if (const Screen* screen = node.Find<Screen>()) std::ranges::for_each(screen->opensToo, opens);
    for (const Node* child : node.DrawOrder()) inSight(*child);
  };
  for (auto child = children.rbegin(); child != children.rend(); ++child) inSight(**child);
  for (const auto& [name, screen] : screens) {
    // Covered screens are shown in the node's sense, so this test keeps them from being listed
    // twice.
    if (!screen->node().IsShown()) hidden.push_back(&screen->node());
  }
  const auto turn = [&opened](const Node* node) {
    const auto found = opened.find(node->name);
    // A place after all the known ones, so screens that nothing in sight opens come last.
    return found == opened.end() ? opened.size() : found->second;
  };
  // Sorts only the part after the covered screens, whose order is already settled.
  std::ranges::stable_sort(hidden.begin() + static_cast<std::ptrdiff_t>(covered), hidden.end(), {}, turn);
  const auto foresee = [&](const Node* node) {
    // The walk starts at the screen rather than the canvas, so the canvas's own transform is
    // supplied here.
    Foresee(*node, painter, {.transform = canvas_.ToParent(), .clip = canvas_.Box()});
  };
  const auto first = hidden.begin() + static_cast<std::ptrdiff_t>(showingNext);
  const auto later = hidden.begin() + static_cast<std::ptrdiff_t>(covered);
  std::for_each(hidden.begin(), first, foresee);
  painter.EndShownNext();
  std::for_each(first, later, foresee);
  painter.EndCovered();
  std::for_each(later, hidden.end(), foresee);
}

// As the object will be drawn when it is shown: its hidden children stay hidden.
void Scene::Foresee(const Node& node, Painter& painter, Brush brush) {
  brush.transform = brush.transform * node.ToParent();
  brush.alpha *= node.alpha;
  if (brush.alpha <= 0) return;
  if (node.size != Vec2{} && !brush.transform.Bounds(node.Box()).Grown(kOverhang).Touches(brush.clip)) return;
  for (const auto& component : node.components_) {
    // Asks for enabled_, not live_, as components of a hidden node are not live.
    if (component->enabled_) component->Style(brush);
  }
  for (const auto& component : node.components_) {
    if (component->enabled_) component->Foresee(painter, brush);
  }
  for (Node* child : node.DrawOrder()) Foresee(*child, painter, brush);
}

void Scene::AnnounceLanguage(Node& node) {
  for (const auto& component : node.components_) component->OnLanguageChanged();
  // Goes by index over every child, since DrawOrder would leave out the inactive ones.
  for (int child = 0; child < node.ChildCount(); ++child) AnnounceLanguage(node.Child(child));
}
