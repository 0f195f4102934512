#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include "platform/sdl/Display.h"
#include "platform/storage/Database.h"
#include "state/PlayerStats.h"
#include "state/SaveData.h"
#include "support/Game.h"

namespace {

Save WithHeroes(int count) {
  Save save;
  for (int hero = 0; hero < count; ++hero) save.Hero(hero % kHeroKinds + 1);
  return save;
}

Save FifthArea(int caves) {
  Save save = Save().Area(5).Caves(caves).Levels(300, 300);
  for (int cave = 1; cave <= caves; ++cave) save.Hero(30 + cave % 11, 2900, cave);
  return save;
}

void SaveOfOneStep(benchmark::State& state) {
  Game game;
  game.Start(WithHeroes(state.range()));
  for (auto _ : state) {
    ++GameState::gvPlayTimeSeconds;
    The<PlayerStats>()->ManageDataSave();
  }
}
BENCHMARK(SaveOfOneStep)->ArgName("heroes")->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

// What that cannot do without: RapidJSON writes the same tables and record, and SQLite commits the text.
void BareSave(benchmark::State& state) {
  Game game;
  game.Start(WithHeroes(state.range()));
  rapidjson::Document record;
  record.Parse(std::string(SaveData::Write()).c_str());
  std::vector<rapidjson::Document> tables(record.MemberCount());
  for (size_t i = 0; i < tables.size(); ++i) {
    if (const auto& value = record.MemberBegin()[i].value; value.IsString()) tables[i].Parse(value.GetString());
  }
  Database database(game.options.data / "bare.db");
  database.Run("CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)");
  rapidjson::StringBuffer text, tableText;
  for (auto _ : state) {
    record["playTimeSeconds"] = record["playTimeSeconds"].GetInt() + 1;
    text.Clear();
    rapidjson::Writer writer(text);
    writer.StartObject();
    for (size_t i = 0; i < tables.size(); ++i) {
      record.MemberBegin()[i].name.Accept(writer);
      if (!tables[i].IsArray()) {
        record.MemberBegin()[i].value.Accept(writer);
        continue;
      }
      tableText.Clear();
      rapidjson::PrettyWriter<rapidjson::StringBuffer> tableWriter(tableText);
      tables[i].Accept(tableWriter.SetIndent(' ', 2));
      writer.String(tableText.GetString(), tableText.GetSize());
    }
    writer.EndObject();
    database.Run("INSERT OR REPLACE INTO store VALUES ('GameData', ?)", {{text.GetString(), text.GetSize()}});
  }
}
BENCHMARK(BareSave)->ArgName("heroes")->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

#if defined(__GLIBC__)  // The heap's figures are the C library's.
// Thirty caves with their heroes and 150 monsters, saving each second.
void AnHourOfAFullArea(benchmark::State& state) {
  Game game;
  game.Start(FifthArea(30));
  const auto heapAfter = [&](double seconds) {
    game->Wait(seconds);
    game->TakeJournal();
    return mallinfo2().uordblks / 1024.0;
  };
  const double settled = heapAfter(400);
  for (auto _ : state) state.counters["KiB grown"] = heapAfter(kHour) - settled;
  state.counters["seconds played"] = {kHour, benchmark::Counter::kIsRate};
}
BENCHMARK(AnHourOfAFullArea)->Iterations(1)->Unit(benchmark::kSecond);
#endif

// A frame of the fifth area as the game draws it while nothing is touched, every other frame of play, with the
// offline popup open or not; or afresh, whole, each time. Counted over the frames: the share of them that were drawn,
// drawn over the still picture, and that remade it, the screens that they covered, opaque and blended apart, and
// their draw calls.
void DrawTheFifthArea(benchmark::State& state) {
  Game game;
  game.Start(FifthArea(state.range(0)));
  if (state.range(1)) game.Restart(5 * kHour);
  const bool afresh = state.range(2);
  Display& display = game->display();
  const auto drawing = [&] {
    game->Wait(2 * kDeltaTime);
    if (afresh) display.DrawWhole();
    return display.Draw(game->scene());
  };
  for (int frame = 0; frame < 300; ++frame) drawing();  // Until what stands still is in its picture.
  double frames = 0, drawn = 0, overStill = 0, remade = 0, opaque = 0, blended = 0, calls = 0;
  for (auto _ : state) {
    const Display::Figures figures = drawing();
    display.Finish();
    ++frames, drawn += figures.drawn, overStill += figures.overStill, remade += figures.remade;
    opaque += figures.opaque, blended += figures.blended;
    calls += figures.drawCalls;
  }
  state.counters["frames drawn"] = drawn / frames;
  state.counters["over the still picture"] = overStill / frames;
  state.counters["still picture remade"] = remade / frames;
  state.counters["screens opaque"] = opaque / frames;
  state.counters["screens blended"] = blended / frames;
  state.counters["draw calls"] = calls / frames;
}
BENCHMARK(DrawTheFifthArea)
    ->ArgNames({"caves", "popup", "afresh"})
    ->ArgsProduct({{5, 30}, {0, 1}, {0, 1}})
    ->MinTime(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
