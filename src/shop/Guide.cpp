#include "shop/Guide.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {

// The first one of that name, whatever its argument, that can be pressed.
Node* FindButton(Node& screen, const std::string& name) {
  Node* found = nullptr;
  screen.Visit([&](Node& node) {
    if (found || (node.name != name && !node.name.starts_with(name + ":"))) return;
    if (const Button* button = node.Find<Button>(); button && button->interactable) found = &node;
  });
  return found;
}

Node& FindNamed(Node& screen, const std::string& name) {
  Node* found = &screen;
  screen.Visit([&](Node& node) {
    if (node.name == name) found = &node;
  });
  return *found;
}

bool HasOwnButton(const Lesson::Step& step) { return step.button == "Next" || step.onNext; }

void Place(Node& node, const Rect& box) {
  node.position = box.Centre();
  node.size = box.Size();
}

}  // namespace

bool Guide::IsOpen(std::string_view screen) { return ScreenNamed(screen).IsActive(); }

Lesson::Step Guide::Explaining(std::string words, std::string screen, std::string control) {
  return {
      .words = words, .screen = screen, .subject = [=]() -> Node& { return FindNamed(ScreenNamed(screen), control); }};
}

void Guide::Teach(Lesson lesson) {
  if (std::ranges::count(lessons_, lesson.name, &Lesson::name) == 0) lessons_.push_back(std::move(lesson));
}

void Guide::Next() {
  if (!step_) return;
  Lesson& lesson = lessons_.front();
  lesson.firstStep = step_ - lesson.steps.data() + 1;
  if (step_->onNext) step_->onNext();
}

void Guide::OnAnimate() {
  if (!step_) {
    const auto ready = std::ranges::find_if(lessons_, [this](const Lesson& lesson) { return MayBegin(lesson); });
    if (ready == lessons_.end()) return;
    std::rotate(lessons_.begin(), ready, ready + 1);
  }
  const Lesson::Step* step = PresentStep();
  if (std::exchange(step_, step) != step && step && step->onBegin) step->onBegin();
  overlay->SetActive(step != nullptr);
  if (step) return Show(*step);

  const Action onFinish = std::move(lessons_.front().onFinish);
  lessons_.pop_front();
  if (onFinish) onFinish();
}

bool Guide::MayBegin(const Lesson& lesson) const {
  if (lesson.needsMap && GameState::IsEventArea()) return false;
  return std::ranges::count(lesson.steps, TopScreen().name, &Lesson::Step::screen) > 0;
}

const Lesson::Step* Guide::PresentStep() {
  const Lesson& lesson = lessons_.front();
  const auto step = std::find_if(lesson.steps.begin() + lesson.firstStep, lesson.steps.end(),
                                 [](const Lesson::Step& step) { return !step.isDone || !step.isDone(); });
  return step == lesson.steps.end() ? nullptr : &*step;
}

Node& Guide::TopScreen() const {
  Node* top = nullptr;
  for (Node* node : scene().canvas().DrawOrder()) {
    if (node != &*overlay && node->Find<Screen>()) top = node;
  }
  return *top;
}

void Guide::Show(const Lesson::Step& step) {
  Node& top = TopScreen();
  const bool isAstray = top.name != step.screen && IsOpen(step.screen);
  const bool hasOwnButton = HasOwnButton(step) && !isAstray;
  const std::string name = isAstray ? "Close" : hasOwnButton ? "" : step.button;
  Node* button = name.empty() ? nullptr : FindButton(top, name);

  // Should the button be missing, the whole screen is left to the player, who must never be stuck.
  const bool isLost = !name.empty() && !button;
  blocker->openings.clear();
  if (!name.empty()) blocker->openings.emplace_back(button ? *button : top);

  Say(isLost ? "" : isAstray ? "tutorialClose" : step.words);
  next->node().SetActive(hasOwnButton).name = step.button;
  next_text->Set(Key(step.onNext ? step.words + "Button" : "tutorialNext"));
  Node* subject = step.subject && !isAstray ? &step.subject() : nullptr;
  PointAt(button ? button : subject, (button || hasOwnButton) && step.dimsTheRest, !hasOwnButton);
}

// New words make the bubble pop open anew.
void Guide::Say(const std::string& words) {
  if (std::exchange(said_, words) == words) return;
  speaker->Hide();
  if (words.empty()) return;
  tutorial_text->Set(Key(words));
  speaker->Show();
}

void Guide::PointAt(Node* target, bool dimTheRest, bool withHand) {
  for (const Node* node = target; node; node = node->ParentOrNull()) {
    if (ScrollView* view = node->Find<ScrollView>()) view->ScrollTo(*target);
  }
  const Rect all = overlay->Box(), hole = target ? target->CanvasBox().Grown(3) : Rect{};
  const Rect around[] = {{all.min, {all.max.x, hole.min.y}},
                         {{all.min.x, hole.max.y}, all.max},
                         {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                         {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}};
  for (size_t side = 0; side < shades.size(); ++side) Place(shades[side]->SetActive(dimTheRest), around[side]);
  Place(highlight->SetActive(target && dimTheRest), hole.Grown(12));

  const bool fromBelow = hole.max.y > all.max.y - 140;
  pointer->SetActive(target && withHand).rotation = fromBelow ? 180 : 0;
  pointer->position = {hole.Centre().x, fromBelow ? hole.min.y + 10 : hole.max.y - 10};

  // He stands at the bottom, unless that is where he points.
  const float half = speaker->size.y / 2;
  const bool isInTheWay = target && hole.min.y < all.min.y + 2 * half + 20;
  speaker->position.y = isInTheWay ? all.max.y - half : all.min.y + half + 10;
}
