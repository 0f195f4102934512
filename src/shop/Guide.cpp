#include "shop/Guide.h"

#include "platform/engine/Scene.h"
#include "platform/figures/Figure.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pictures.h"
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

float Area(const Rect& box) { return box.IsEmpty() ? 0 : box.Size().x * box.Size().y; }

Rect Offset(const Rect& box, Vec2 by) { return {box.min + by, box.max + by}; }

// A box on the canvas, in the space of that object: the canvas is drawn smaller while a notice stands above it.
Rect Within(const Node& node, const Rect& canvasBox) {
  const Transform toCanvas = node.ToCanvas();
  return {toCanvas.Undo(canvasBox.min), toCanvas.Undo(canvasBox.max)};
}

struct Sight {
  Rect box;
  float weight;
};

// What a player reads and looks at on the screen: each text, round its letters, and each figure. A caption of a button
// that is not to be pressed now says less than the rest, and a heading, in large letters, much more.
std::vector<Sight> SightsOf(Node& screen, const Node& space) {
  constexpr float kCaption = 1, kPicture = 0.5f, kSaying = 4, kHeading = 400, kHeadingSize = 40;
  std::vector<Sight> sights;
  screen.Visit([&](Node& node) {
    // A curtain hides what lies beneath it.
    if (const Shade* shade = node.Find<Shade>();
        shade && node.IsShown() && node.Find<Blocker>() && shade->color.a > 128) {
      const Rect curtain = Within(space, node.CanvasBox());
      std::erase_if(sights, [&](const Sight& sight) { return curtain.Within(sight.box) == sight.box; });
    }
    if (const Text* text = node.Find<Text>(); text && text->IsLive()) {
      const Node* button = &node;
      while (button && !button->Find<Button>()) button = button->ParentOrNull();
      sights.push_back({Within(space, text->InkBox()), button                               ? kCaption
                                                       : text->LetterSize() >= kHeadingSize ? kHeading
                                                                                            : kSaying});
    }
    if (const Figure* figure = node.Find<Figure>(); figure && figure->IsLive()) {
      sights.push_back({Within(space, figure->CanvasBox()), kSaying});
    }
    // A painting or a picture that stands still, not the panels, buttons and pills of the kit, which their words
    // stand for, nor a sparkle.
    const Image* image = node.Find<Image>();
    const std::string_view picture =
        image && image->IsLive() && image->picture() ? std::string_view(image->picture()->name) : std::string_view();
    if (!picture.empty() && !picture.starts_with("kit/") && !picture.starts_with("fx/") &&
        node.ToCanvas().xAxis.y == 0) {
      sights.push_back({Within(space, node.CanvasBox()), kPicture});
    }
  });
  return sights;
}

Rect Union(const Rect& one, const Rect& other) {
  return {{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)},
          {std::max(one.max.x, other.max.x), std::max(one.max.y, other.max.y)}};
}

// The hole round what is pointed at takes in its own words that stick out of it, with what they are written on, as a
// room's name plate below it.
Rect Opening(Node& target, const Node& space) {
  constexpr float kMargin = 3;
  Rect hole = Within(space, target.CanvasBox()).Grown(kMargin);
  target.Visit([&](Node& node) {
    if (const Text* text = node.Find<Text>(); text && text->IsLive() && !text->text().empty()) {
      hole = Union(hole, Within(space, text->InkBox()).Grown(kMargin));
      if (&node != &target && &node.Parent() != &target) hole = Union(hole, Within(space, node.Parent().CanvasBox()));
    }
  });
  return hole;
}

// The frame round the hole stands off it by as much as it can without lying across the words beside it.
Rect Frame(const Rect& hole, const std::vector<Rect>& words) {
  constexpr float kWidth = 15, kMost = 12;
  for (float off = kMost; off >= 0; off -= 2) {
    const Rect frame = hole.Grown(off), inside = frame.Grown(-kWidth);
    if (std::ranges::none_of(words, [&](const Rect& ink) { return ink.Touches(frame) && inside.Within(ink) != ink; }))
      return frame;
  }
  return hole.Grown(kMost);
}

constexpr float kOtherControl = 8;  // For the hand, a unit of another control hidden costs as much as this.

float Covered(const Rect& box, const std::vector<Sight>& sights) {
  float area = 0;
  for (const Sight& sight : sights) area += sight.weight * Area(box.Within(sight.box));
  return area;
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
  const Rect all = overlay->Box(), hole = target ? Opening(*target, *overlay) : Rect{};
  const Rect around[] = {{all.min, {all.max.x, hole.min.y}},
                         {{all.min.x, hole.max.y}, all.max},
                         {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                         {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}};
  for (size_t side = 0; side < shades.size(); ++side) Place(shades[side]->SetActive(dimTheRest), around[side]);
  std::vector<Rect> words;
  std::vector<Sight> others;  // Controls that the hand must not seem to point at.
  TopScreen().Visit([&](Node& node) {
    if (const Text* text = node.Find<Text>(); text && text->IsLive() && !text->text().empty())
      words.push_back(Within(*overlay, text->InkBox()));
    if (const Button* button = node.Find<Button>(); button && button->IsLive() && target && !target->IsWithin(node))
      others.push_back({Within(*overlay, node.CanvasBox()), kOtherControl});
  });
  Place(highlight->SetActive(target && dimTheRest), Frame(hole, words));

  // Neither the hand nor the foreman covers what is pointed at, and as little as they can of the texts and figures.
  const std::vector<Sight> sights = SightsOf(TopScreen(), *overlay);
  const auto cost = [&](const Rect& box, const std::vector<Rect>& keepClear) {
    const float outside = Area(box) - Area(box.Within(all));
    float hidden = 0;
    for (const Rect& clear : keepClear) hidden += Area(box.Within(clear));
    return 1e4f * (outside + hidden) + Covered(box, sights);
  };

  // The hand points up from below, or else in from a side. It keeps its side while that stays about as good.
  pointer->SetActive(target && withHand);
  std::vector<Rect> keepClear{hole};
  if (target && withHand) {
    // The picture reaches a little past the fingertip, which stands off the edge by as much.
    const Node& hand = pointer->Child(0).Child(0);
    const float off = std::max(0.f, hand.size.y / 2 - hand.position.y) + 2;
    const Vec2 middle = hole.Centre();
    constexpr float kSmall = 0.6f;
    const Aim aims[] = {{{middle.x, hole.min.y - off}, 180},
                        {{hole.max.x + off, middle.y}, -90},
                        {{hole.min.x - off, middle.y}, 90},
                        {{hole.max.x + off * kSmall, middle.y}, -90, kSmall},
                        {{hole.min.x - off * kSmall, middle.y}, 90, kSmall}};
    size_t best = 0;
    float prices[std::size(aims)], lowest = 0;
    for (size_t aim = 0; aim < std::size(aims); ++aim) {
      prices[aim] = cost(HandBox(aims[aim]), {hole}) + Covered(HandBox(aims[aim]), others);
      if (aim == 0 || prices[aim] < lowest) best = aim, lowest = prices[aim];
    }
    if (aim_ < std::size(aims) && prices[aim_] <= lowest + kSteadiness) best = aim_;
    aim_ = best;
    pointer->position = aims[best].tip;
    pointer->rotation = aims[best].degrees;
    pointer->scale = {aims[best].scale, aims[best].scale};
    keepClear.push_back(HandBox(aims[best]));
  }

  // He stands at the bottom, unless he would be in the way there; then where he is least in the way, and he would
  // rather hide a button's caption or two than climb far.
  constexpr float kClimbing = 20;  // As many units of text hidden as a unit risen.
  const float half = speaker->size.y / 2, lowestY = all.min.y + half + 10;
  const auto price = [&](float y) {
    float price = kClimbing * (y - lowestY);
    for (const Rect& part : SpeakerParts()) price += cost(Offset(part, {0, y}), keepClear);
    return price;
  };
  float bestY = lowestY, lowest = 0;
  for (float y = lowestY; y <= all.max.y - half + 0.5f; y += 30) {
    const float at = price(y);
    if (y == lowestY || at < lowest) bestY = y, lowest = at;
  }
  // What moves about him does not make him hop to and fro.
  const float now = speaker->position.y;
  if (now < lowestY || now > all.max.y - half + 0.5f || price(now) > lowest + kSteadiness) speaker->position.y = bestY;
}

// Where the hand can reach as it bobs, with its tip at the aim.
Rect Guide::HandBox(const Aim& aim) const {
  const Node& hand = pointer->Child(0).Child(0);
  const Transform turned = Transform::Of(aim.tip, {aim.scale, aim.scale}, aim.degrees);
  const Rect still = turned.Bounds(Rect::Around(hand.position, hand.size));
  const Vec2 away = turned.Turn({0, kBob});
  const Rect bobbed = Offset(still, away);
  return {{std::min(still.min.x, bobbed.min.x), std::min(still.min.y, bobbed.min.y)},
          {std::max(still.max.x, bobbed.max.x), std::max(still.max.y, bobbed.max.y)}};
}

// The foreman and his bubble, round the speaker's middle.
std::vector<Rect> Guide::SpeakerParts() const {
  const Rect bubble = Rect::Around(speaker->Child(0).position, speaker->Child(0).size);
  const Rect foreman = Within(*speaker, speaker->Child("foreman").Get<Figure>().CanvasBox());
  std::vector<Rect> parts{bubble, foreman};
  if (next->node().IsShown()) parts.push_back(Rect::Around(next->node().position, next->node().size));
  return parts;
}
