// Reads one command a line and answers each with one line of JSON; README.md lists them.

#include <iostream>
#include <sstream>

#include "platform/engine/Fault.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "playtest/Player.h"

namespace {

// Takes one word or number off the line; `what` completes the message when it is missing or
// malformed.
template <class T>
T Read(std::istream& words, const char* what) {
  T value;
  if (!(words >> value)) throw Refusal(std::string("expected ") + what);
  return value;
}

// The braces guarantee that x is read before y; the arguments of an ordinary call could be read in
// either order.
Vec2 ReadPoint(std::istream& words) { return {Read<float>(words, "a point"), Read<float>(words, "a point")}; }

std::string Rest(std::istream& words) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  // Drops trailing blanks and the carriage return of a Windows line end. With nothing left, npos +
  // 1 is 0 and the result is empty.
  return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

void Box(JsonWriter& answer, const Rect& box) {
  // Each number is rounded by itself, so x + w can miss the rounded right edge by one: from 0.4 to
  // 1.6 gives x 0 and w 1.
  answer.Key("x").Value(std::lround(box.min.x)).Key("y").Value(std::lround(box.min.y));
  answer.Key("w").Value(std::lround(box.Size().x)).Key("h").Value(std::lround(box.Size().y));
}

// Adds its keys to the object the caller has open, and leaves that object open.
void Look(Player& player, JsonWriter& answer) {
  answer.Key("screens").Value(player.Screens());
  answer.Key("buttons").BeginArray();
  for (const auto& [name, enabled, box] : player.Buttons()) {
    answer.BeginObject().Key("name").Value(name).Key("enabled").Value(enabled);
    Box(answer, box);
    answer.EndObject();
  }
  answer.EndArray().Key("texts").BeginArray();
  for (const auto& [name, text, overflow, box] : player.Texts()) {
    answer.BeginObject().Key("name").Value(name).Key("text").Value(text).Key("overflow").Value(overflow);
    Box(answer, box);
    answer.EndObject();
  }
  answer.EndArray();
}

void TellJournal(const Player::Journal& journal, JsonWriter& answer) {
  answer.Key("sounds").Value(journal.sounds).Key("events").BeginArray();
  for (const auto& [name, values] : journal.events) {
    answer.BeginObject().Key("name").Value(name).Key("values").BeginObject();
    for (const auto& [key, value] : values) answer.Key(key).Value(value);
    answer.EndObject().EndObject();
  }
  answer.EndArray().Key("urls").Value(journal.urls).Key("missing").Value(journal.missing);
}

// Carries out one command. The answer already says ok; only get, look and log add to it, and a
// Refusal makes main start it afresh.
void Obey(Player& player, std::istream& words, JsonWriter& answer) {
  Preferences& preferences = *player.platform().preferences;
  const auto command = Read<std::string>(words, "a command");
  if (command == "set") {
    const auto key = Read<std::string>(words, "a key");
    // The value is the rest of the line and must be a quoted JSON string: "1" in quotes is stored,
    // a bare 1 is refused.
    const std::optional<Json> value = Json::Parse(Rest(words));
    if (!value || !value->As<std::string>()) throw Refusal("expected a JSON string");
    preferences.Set(key, *value->As<std::string>());
    // Written out at once, so a failure is reported in the answer to this very command.
    if (!preferences.Flush()) throw Refusal("the preference could not be stored");
  } else if (command == "get") {
    const Preferences::Value* value = preferences.Find(Read<std::string>(words, "a key"));
    answer.Key("value");
    // A key that is not there answers null. The lambda names its return type because visit needs
    // the same one for every kind of value.
    value ? std::visit([&](const auto& held) -> JsonWriter& { return answer.Value(held); }, *value) : answer.Null();
  } else if (command == "start") {
    player.Start();
  } else if (command == "wait") {
    player.Wait(Read<double>(words, "seconds"));
  } else if (command == "clock") {
    player.MoveClock(Read<double>(words, "seconds"));
  } else if (command == "look") {
    Look(player, answer);
  } else if (command == "tap") {
    // A letter first means a button's name, spaces included; anything else must be two numbers, as
    // in "tap 450 1100".
    std::isalpha((words >> std::ws).peek()) ? player.Tap(Rest(words)) : player.Tap(ReadPoint(words));
  } else if (command == "drag") {
    // Read in a statement of its own, since the order in which a call's arguments are read is not
    // fixed.
    const Vec2 from = ReadPoint(words);
    player.Drag(from, ReadPoint(words));
  } else if (command == "key") {
    if (Rest(words) != "back") throw Refusal("the only key is back");
    player.PressBackKey();
  } else if (command == "shot") {
    player.Shot(Rest(words));
  } else if (command == "log") {
    // Taking the journal empties it, so each log tells only what happened since the last.
    TellJournal(player.TakeJournal(), answer);
  } else {
    throw Refusal("unknown command " + command);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  std::string seed = "1", clock = "2027-03-02T12:00:00Z";
  const std::optional<Options> options = ParseOptions(
      argc, argv, {{"--seed", "Seeds the random numbers", seed}, {"--clock", "The time at the start, in UTC", clock}});
  if (!options) return 0;
  const std::optional<DateTime> startTime = ParseDateText(clock);
  if (!startTime) throw std::runtime_error("--clock takes a time such as 2027-03-02T12:00:00Z");
  if (options->data.empty()) throw std::runtime_error("--data is required");
  std::istringstream seedText(seed);

  // A seed that is no number throws here, outside the loop, and so ends the program with status 1.
  Player player(*options, *startTime, Read<uint64_t>(seedText, "a number after --seed"));
  for (std::string line; std::getline(std::cin, line);) {
    JsonWriter answer;
    try {
      std::istringstream words(line);
      Obey(player, words, answer.BeginObject().Key("ok").Value(true));
    } catch (const Refusal& refusal) {
      // Drops the ok and whatever the command had written before it failed.
      answer.Clear();
      answer.BeginObject().Key("ok").Value(false).Key("error").Value(refusal.what());
    }
    // endl flushes, so a program at the other end of a pipe has its answer before it sends the
    // next command. A blank line is answered too, with an error.
    std::cout << answer.EndObject().Text() << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  Log(std::string("playtest: ") + error.what());
  return 1;
}
