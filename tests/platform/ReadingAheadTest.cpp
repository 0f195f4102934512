// What the hidden screens will show is read ahead while the game stands still: it must be what they do show, with the
// very pixels of a picture read when it is drawn, and the memory it took must go again.

#include <gmock/gmock.h>

#include <thread>

#include "platform/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/PictureReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "scenes/kit/HeroPictures.h"
#include "support/Game.h"

namespace {

using testing::ElementsAreArray;

// Notes each picture painted, and where on the canvas.
struct Notes : Painter {
  struct Note {
    std::string picture;
    Rect place;
    bool grey;
    bool operator==(const Note&) const = default;
  };
  std::vector<Note> notes;

  void Paint(const Brush& brush, const Picture& picture, Rect place, Color, Rect) override {
    if (!brush.transform.Bounds(place).Touches(brush.clip)) return;
    const Rect onCanvas = brush.transform.Bounds(place);
    notes.push_back({picture.name, {Rounded(onCanvas.min), Rounded(onCanvas.max)}, brush.grey});
  }
  void PaintSector(const Brush& brush, const Picture& picture, Rect place, Color tint, float) override {
    Paint(brush, picture, place, tint, kWhole);
  }
  void PaintLetter(const Brush&, char32_t, Vec2, float, float, Color) override {}
  void Fill(const Brush&, Rect, Color) override {}

  static Vec2 Rounded(Vec2 at) { return {std::round(at.x * 100) / 100, std::round(at.y * 100) / 100}; }
};

const Picture& PictureNamed(std::string_view name) { return *Host().pictures->Find(name); }

struct ReadingAhead : testing::Test {
  Game game;
  Platform& platform = game.Open().platform();
};

TEST_F(ReadingAhead, AHiddenScreenIsForeseenAsItIsFirstDrawn) {
  Scene scene({800, 1423});
  Node& shown = Screen::Add(scene, "Shown");
  shown.AddChild("face", {-200, 300}, {64, 64}).Add<Image>("faces/1");
  Node& hidden = Screen::Add(scene, "Hidden");
  Node& panel = hidden.AddChild("panel", {0, -12}, {600, 900});
  panel.scale = {0.5f, 0.5f};
  panel.Add<Image>("kit/popup");
  panel.AddChild("hero", {100, 50}, {188, 184}).Add<Image>("heroes/3").grey = true;
  panel.AddChild("closed", {}, {64, 64}).Hide().Add<Image>("faces/2");
  // What lies outside a scrolling view is not seen.
  Node& view = panel.AddChild("view", {0, -300}, {400, 200});
  view.Add<ScrollView>(view.AddChild("content", {}, {400, 200}));
  view.Child(0).AddChild("inside", {0, 0}, {80, 80}).Add<Image>("icons/gold");
  view.Child(0).AddChild("outside", {0, 400}, {80, 80}).Add<Image>("icons/gem");
  // A row of stars that has shown no count yet, as a hero's large view has before a hero is chosen: its star is
  // foreseen as the row shows it.
  kit::Stars& stars = kit::StarRow(panel, {0, 300}, 68);
  scene.Begin();
  shown.Show();
  scene.Frame();

  Notes foreseen;
  scene.Foresee(foreseen);
  stars.Show(1);
  hidden.Show();
  shown.Hide();
  scene.Frame();
  Notes drawn;
  scene.Draw(drawn);

  EXPECT_THAT(foreseen.notes, ElementsAreArray(drawn.notes));
  EXPECT_EQ(foreseen.notes.size(), 9 + 3);  // The popup in its nine slices, the hero, the gold and the star.
  // What is shown already is not foreseen.
  Notes none;
  scene.Foresee(none);
  EXPECT_THAT(none.notes, testing::Contains(testing::Field(&Notes::Note::picture, "faces/1")));
  EXPECT_THAT(none.notes, testing::Not(testing::Contains(testing::Field(&Notes::Note::picture, "kit/popup"))));
}

// Waits for the reading thread to read all that it was asked to.
void AwaitReading(PictureReader& reader) {
  for (int tries = 0; tries < 4000 && reader.Kept().second > 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST_F(ReadingAhead, APictureReadAheadHasThePixelsOfOneReadAtOnceAndItsMemoryGoes) {
  // Pictures with see-through margins, with flat colour and with fine detail, the nine-slice popup and a large scene.
  const PictureReader::Wanted kCases[] = {
      {&PictureNamed("heroes/3"), 1, false, true},     {&PictureNamed("heroes/3"), 2, true, true},
      {&PictureNamed("kit/popup"), 0, false, false},   {&PictureNamed("icons/gold"), 0, true, true},
      {&PictureNamed("map/barrack"), 1, false, true},  {&PictureNamed("events/picture-1"), 0, false, true},
      {&PictureNamed("kit/backdrop"), 2, false, true},
  };
  PictureReader ahead(*platform.pictures, true), atOnce(*platform.pictures, true);
  ahead.ReadAhead({std::begin(kCases), std::end(kCases)});
  AwaitReading(ahead);
  ASSERT_GT(ahead.Kept().first, 0);

  for (const PictureReader::Wanted& wanted : kCases) {
    SCOPED_TRACE(wanted.picture->name + " halved " + std::to_string(wanted.halvings));
    const Bitmap read = ahead.Read(wanted), expected = atOnce.Read(wanted);
    EXPECT_EQ(read.width, expected.width);
    EXPECT_EQ(read.height, expected.height);
    EXPECT_TRUE(read.pixels == expected.pixels);
  }
  // The first hero was taken for a smaller look too: both have gone now.
  EXPECT_EQ(ahead.Kept().first, 0);
}

// A picture read ahead is read a row at a time and framed for the atlas as it is read: what a frame takes of it must be
// what framing it read at once makes, halved, greyed, trimmed or not, with colours weighted by cover or not.
TEST_F(ReadingAhead, APictureReadAheadIsFramedAsOneReadAtOnce) {
  // The castle's cutaway is large and opaque, with an odd number of rows; the hero has see-through margins.
  const PictureReader::Wanted kCases[] = {
      {&PictureNamed("castle/cutaway"), 0, false, true}, {&PictureNamed("castle/cutaway"), 1, true, true},
      {&PictureNamed("heroes/3"), 2, true, true},        {&PictureNamed("kit/popup"), 0, false, false},
      {&PictureNamed("icons/gold"), 1, false, true},     {&PictureNamed("summon/hall"), 0, false, true},
  };
  for (const bool premultiplied : {true, false}) {
    PictureReader ahead(*platform.pictures, premultiplied), atOnce(*platform.pictures, premultiplied);
    ahead.ReadAhead({std::begin(kCases), std::end(kCases)});
    AwaitReading(ahead);
    for (const PictureReader::Wanted& wanted : kCases) {
      SCOPED_TRACE(wanted.picture->name + " halved " + std::to_string(wanted.halvings) +
                   (premultiplied ? " premultiplied" : ""));
      const size_t kept = ahead.Kept().first;
      const Atlas::Framed read = ahead.ReadFramed(wanted);
      EXPECT_LT(ahead.Kept().first, kept);  // It was taken from what was read ahead.
      const Atlas::Framed expected = Atlas::Frame(atOnce.Read(wanted), wanted.trim, premultiplied);
      EXPECT_EQ(read.bitmap.width, expected.bitmap.width);
      EXPECT_EQ(read.bitmap.height, expected.bitmap.height);
      EXPECT_TRUE(read.bitmap.pixels == expected.bitmap.pixels);
      EXPECT_EQ(read.kept, expected.kept);
      EXPECT_EQ(read.opaque, expected.opaque);
      EXPECT_TRUE(SDL_RectEquals(&read.solid, &expected.solid));
    }
    EXPECT_EQ(ahead.Kept().first, 0);
  }
}

// When the screens that a control in sight opens change, what they show is wanted first: room is made for it by
// letting go of what is wanted later, and what is kept stays within bounds.
TEST_F(ReadingAhead, RoomIsMadeForWhatIsWantedFirst) {
  const Picture& cutaway = PictureNamed("castle/cutaway");
  std::vector<PictureReader::Wanted> wanted;
  for (const Picture* picture : platform.pictures->Larger(PictureReader::kManyPixels)) {
    if (picture != &cutaway) wanted.push_back({picture, 0, false, true});
  }
  PictureReader reader(*platform.pictures, true);
  reader.ReadAhead(wanted);
  AwaitReading(reader);
  // Full, or as nearly as the next picture allows.
  ASSERT_GT(reader.Kept().first, PictureReader::kMostKeptBytes - (2 << 20));
  ASSERT_LE(reader.Kept().first, PictureReader::kMostKeptBytes);

  wanted.insert(wanted.begin(), {&cutaway, 0, false, true});
  reader.ReadAhead(wanted);
  AwaitReading(reader);
  const size_t kept = reader.Kept().first;
  EXPECT_LE(kept, PictureReader::kMostKeptBytes);
  reader.ReadFramed(wanted.front());
  EXPECT_LT(reader.Kept().first, kept);
}

TEST_F(ReadingAhead, WhatIsNoLongerWantedIsLetGoAndALargerLookFollowsASmallerOne) {
  const Picture& hero = PictureNamed("heroes/5");
  const Picture& frame = PictureNamed("kit/frame-1");
  PictureReader reader(*platform.pictures, true), atOnce(*platform.pictures, true);
  reader.ReadAhead({{&hero, 1, false, true}, {&frame, 0, false, true}});
  AwaitReading(reader);
  const size_t both = reader.Kept().first;

  // The frame is no longer wanted; the hero is.
  reader.ReadAhead({{&hero, 1, false, true}});
  const size_t heroAlone = reader.Kept().first;
  EXPECT_GT(heroAlone, 0);
  EXPECT_LT(heroAlone, both);

  // As a popup grows: first smaller, then at the size foreseen, which takes it.
  EXPECT_TRUE(reader.Read({&hero, 2, false, true}).pixels == atOnce.Read({&hero, 2, false, true}).pixels);
  EXPECT_EQ(reader.Kept().first, heroAlone);
  EXPECT_TRUE(reader.Read({&hero, 1, false, true}).pixels == atOnce.Read({&hero, 1, false, true}).pixels);
  EXPECT_EQ(reader.Kept().first, 0);

  // Nothing wanted, nothing kept.
  reader.ReadAhead({{&frame, 0, false, true}});
  AwaitReading(reader);
  EXPECT_GT(reader.Kept().first, 0);
  reader.ReadAhead({});
  EXPECT_EQ(reader.Kept().first, 0);
}

}  // namespace
