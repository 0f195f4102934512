#include <gmock/gmock.h>

#include "platform/engine/Fault.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "shop/effects/Pulse.h"
#include "shop/effects/ScaleEffect.h"
#include "shop/effects/UIZoomImage.h"
#include "support/Game.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Probe : Component {
  Probe(std::string& log, char name) : log(log), name(name) {}

  std::string& log;
  char name;
  int frames = 0, steps = 0;
  Action onEnable = [] {}, onFrame = [] {};

  void Note(const char* what) { log += name + std::string(what) + " "; }
  void OnCreate() override { Note(".create"); }
  void OnEnable() override { Note(".enable"), onEnable(); }
  void OnStart() override { Note(".start"); }
  void OnDisable() override { Note(".disable"); }
  void OnStep() override { ++steps; }
  void OnFrame() override { ++frames, onFrame(); }
  Routine Count(int& ticks) {
    for (++ticks;; ++ticks) co_await Seconds{0.5f};
  }
};

struct Engine : testing::Test {
  Game game;
  Player& host = game.Open();
  Scene scene{{800, 1423}};
  Node& canvas = scene.canvas();
  std::string log;

  Probe& AddProbe(Node& parent, char name) { return parent.AddChild({name}).Add<Probe>(log, name); }
  std::string TakeLog() { return std::exchange(log, {}); }
  void Play(int frames) {
    while (frames--) scene.Frame();
  }
  void Post(InputEvent::Kind kind, Vec2 point, int finger = 0) {
    scene.input().Post({kind, point, finger});
    Play(1);
  }
  void Click(Vec2 point) { Post(InputEvent::Press, point), Post(InputEvent::Release, point); }
  Button& AddButton(Node& parent, Vec2 at, const char* name) {
    return parent.AddChild(name, at, {100, 100}).Add<Button>().Then([this, name] { log += name; });
  }
};

TEST_F(Engine, CallbacksComeInTheirOrder) {
  Probe &a = AddProbe(canvas, 'a'), &b = AddProbe(canvas, 'b'), &c = AddProbe(canvas, 'c');
  Probe& inner = AddProbe(c.node().Hide(), 'i');
  c.SetEnabled(false);
  scene.createdFirst = scene.startedFirst = {&b};
  EXPECT_EQ(TakeLog(), "");

  scene.Begin();
  EXPECT_EQ(TakeLog(), "b.create b.enable a.create a.enable ");
  Play(61);
  EXPECT_EQ(TakeLog(), "b.start a.start ");
  EXPECT_EQ(a.frames, 61);
  EXPECT_EQ(a.steps, 2);

  c.node().Show();
  EXPECT_EQ(TakeLog(), "c.create i.create i.enable ");
  c.node().Hide().Show();
  Play(1);
  EXPECT_EQ(TakeLog(), "i.disable i.enable i.start ");
  EXPECT_EQ(inner.frames, 1);
  EXPECT_EQ(c.frames, 0);
}

TEST_F(Engine, CallbacksMayChangeTheTree) {
  Probe &a = AddProbe(canvas, 'a'), &b = AddProbe(canvas, 'b'), &shy = AddProbe(canvas, 's');
  AddProbe(shy.node(), 'x');
  shy.onEnable = [&] { shy.node().Hide(); };
  const Ref<Probe> doomed = b;
  a.onFrame = [&] {
    b.node().Destroy();
    EXPECT_EQ(b.node().Index(), 1);
    AddProbe(canvas, 'n');
    a.node().Discard();
  };
  scene.Begin();
  EXPECT_THAT(TakeLog(), testing::EndsWith("s.create s.enable s.disable "));
  Play(2);
  EXPECT_EQ(TakeLog(), "a.start b.start a.disable n.create n.enable n.start b.disable ");
  EXPECT_FALSE(doomed);
  EXPECT_EQ(canvas.ChildCount(), 2);
}

TEST_F(Engine, WaitsEndWithHidingAndDelayedCallsWithTheirOwner) {
  Probe& probe = AddProbe(canvas, 'p');
  scene.Begin();
  int ticks = 0, calls = 0;
  probe.Run(probe.Count(ticks));
  probe.After(2, [&] { ++calls; });
  probe.After(4, [&] { ++calls; });
  EXPECT_EQ(ticks, 1);

  probe.SetEnabled(false);
  Play(60);
  EXPECT_EQ(ticks, 3);
  probe.node().Hide().Show().Hide();
  Play(120);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(calls, 1);
  probe.node().Destroy();
  Play(120);
  EXPECT_EQ(calls, 1);
}

TEST_F(Engine, ThePauseStopsFramesAndStepsButNotWaits) {
  bool paused = true;
  scene.pauseSwitch = &paused;
  Probe& probe = AddProbe(canvas, 'p');
  scene.Begin();
  int ticks = 0;
  probe.Run(probe.Count(ticks));
  Play(300);
  EXPECT_EQ(probe.frames + probe.steps, 0);
  EXPECT_EQ(ticks, 11);
  paused = false;
  Play(60);
  EXPECT_EQ(probe.steps, 1);
}

TEST_F(Engine, MistakesAreNamed) {
  REF(Node, cash_text);
  EXPECT_THAT([&] { cash_text->Show(); }, ThrowsMessage<Fault>(HasSubstr("cash_text")));
  EXPECT_THAT([&] { canvas.AddChild("cave").Child(3); }, ThrowsMessage<Fault>(HasSubstr("cave has no child 3")));
}

TEST_F(Engine, WhatLiesOnTopTakesTheTap) {
  Button &a = AddButton(canvas, {0, 0}, "a"), &b = AddButton(canvas, {60, 0}, "b");
  Blocker& blocker = canvas.AddChild("blocker", {}, canvas.size).Hide().Add<Blocker>();
  scene.Begin();
  const auto tapsReach = [&] {
    for (const float x : {-30, 30, 90, 200}) Click({x, 0});
    return TakeLog();
  };
  EXPECT_EQ(tapsReach(), "abb");
  b.interactable = false;
  EXPECT_EQ(tapsReach(), "a");
  b.interactable = true;
  a.node().layer = -1, b.node().layer = -2;
  EXPECT_EQ(tapsReach(), "aab");
  blocker.node().Show();
  EXPECT_EQ(tapsReach(), "");
  blocker.openings = {b.node()};
  EXPECT_EQ(tapsReach(), "b");
}

TEST_F(Engine, ADragFromAButtonScrollsAndPressesNothing) {
  Node& window = canvas.AddChild("view", {}, {300, 400});
  Node& content = window.AddChild("content", {}, {300, 2000});
  window.Add<ScrollView>(content).ScrollToTop();
  AddButton(content, {0, 800}, "seen");
  AddButton(content, {0, 540}, "clipped");
  scene.Begin();
  Click({0, 0}), Click({0, -260});
  EXPECT_EQ(TakeLog(), "seen");

  Post(InputEvent::Press, {0, 0});
  for (const float y : {30, 60, 90}) Post(InputEvent::Move, {0, y});
  EXPECT_EQ(content.position.y, -800 + 90);
  Post(InputEvent::Release, {0, 90});
  Play(200);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_GT(content.position.y, -500);

  scene.input().Post({.kind = InputEvent::Wheel, .notches = 50});
  Play(200);
  EXPECT_EQ(content.position.y, -800);
}

TEST_F(Engine, TextWrapsShrinksAndKnowsItsLinks) {
  Text& text = canvas.AddChild("label", {}, {200, 100}).Add<Text>("one two three four five six", TextStyle{40});
  EXPECT_FALSE(text.Overflows());
  text.node().size = {100, 20};
  EXPECT_TRUE(text.Overflows());

  text.node().size = {600, 50};
  text.Set("<link=\"1\"><color=green>left<color=white></link> the middle <link=\"2\">last</link>");
  EXPECT_EQ(text.LinkAt({-140, 0}), "1");
  EXPECT_EQ(text.LinkAt({0, 0}), std::nullopt);
  EXPECT_EQ(text.LinkAt({140, 0}), "2");
}

TEST_F(Engine, EffectsSwingPopAndZoomWithinTheirBounds) {
  Node& pulsing = canvas.AddChild("pulsing").Add<ScaleUI>().node();
  Node& window = canvas.AddChild("window").Add<ScaleEffect>().node();
  UIZoomImage& zoom = canvas.AddChild("map", {}, canvas.size).Add<UIZoomImage>();
  zoom.zoomSpeed = 1;
  scene.Begin();
  EXPECT_FLOAT_EQ(window.scale.x, 0.7f);
  Play(50);
  EXPECT_EQ(window.scale.x, 1);
  EXPECT_NEAR(pulsing.scale.x, 0.9, 1e-4);
  Play(50);
  EXPECT_NEAR(pulsing.scale.x, 1, 1e-4);

  Post(InputEvent::Press, {0, 0}, 1), Post(InputEvent::Press, {100, 0}, 2);
  for (const auto& [x, scale] : {std::pair{140.f, 2}, {390, 4}, {10, 1}}) {
    Post(InputEvent::Move, {x, 0}, 2);
    EXPECT_FLOAT_EQ(zoom.node().scale.x, scale);
  }
  Post(InputEvent::Press, {0, 100}, 3), Post(InputEvent::Move, {300, 0}, 2);
  EXPECT_EQ(zoom.node().scale.x, 1);
}

TEST(DateText, IsReadInTheUsualForms) {
  for (const char* text :
       {"2027-03-02 13:04:05", "3/2/2027 1:04:05 PM", "03/02/2027 13:04:05", "02.03.2027 13:04:05"}) {
    EXPECT_EQ(ToDateText(ParseDateText(text).value_or(0)), "2027-03-02 13:04:05") << text;
  }
  for (const char* text : {"", "soon", "2027-02-30 12:00:00", "2027-03-02 25:00:00", "-1/-1/-1 1:1:1"}) {
    EXPECT_FALSE(ParseDateText(text)) << text;
  }
}

}  // namespace
