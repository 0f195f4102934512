/*
 * Turns the text of instruments, effects and music into Recipe values. One reader goes through all
 * the files and keeps what it has gathered, so a voice can name an instrument from an earlier
 * file. Each word takes its own arguments from the same line, while the instrument, sound or voice
 * it belongs to stays open across lines. Whatever cannot be understood throws, and ReadFile puts
 * the file and line in front of the message.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

template <class... Values>
void Take(std::istream& words, Values&... values) {
  // Reads from left to right. After one failure the later reads fail as well, so a single test at
  // the end is enough.
  if (!(words >> ... >> values)) throw std::runtime_error("a value is missing or is not a number");
}

double Hertz(const std::string& pitch) {
  static const std::regex form("([A-G])([#b]?)([0-9])");
  // A letter's place is its distance in semitones from C, the blanks being the black keys: E is 4,
  // F is 5, A is 9.
  static constexpr std::string_view octave = "C D EF G A B";
  std::smatch match;
  if (!std::regex_match(pitch, match, form)) throw std::runtime_error("'" + pitch + "' is not a note");
  const int accidental = match[2] == "#" ? 1 : match[2] == "b" ? -1 : 0;
  const int semitone = static_cast<int>(octave.find(match.str(1))) + accidental;
  // Counted from A4: there the exponent is 0 and the result 440, while C4 gives -9/12 and about
  // 261.6. Cb4 comes to -1 semitone and so equals B3.
  return 440 * std::exp2(std::stoi(match[3]) - 4 + (semitone - 9) / 12.0);
}

// Collects instruments and sounds line by line; a line adds to the instrument, sound or voice opened last.
class RecipeReader {
 public:
  void ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      try {
        std::istringstream words(line.substr(0, line.find("//")));
        // ReadWord takes a word's arguments from the same stream, so the loop goes on behind them.
        for (std::string word; words >> word;) ReadWord(word, words);
      } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
      }
    }
  }

  const std::vector<Recipe>& Recipes() const { return recipes_; }

 private:
  void ReadWord(const std::string& word, std::istream& words) {
    if (word == "instrument") {
      std::string name;
      Take(words, name);
      // Makes the instrument or reopens one of that name. The pointer stays good because a map
      // does not move its elements when it grows.
      openInstrument_ = &instruments_[name];
    } else if (word == "sound") {
      Take(words, recipes_.emplace_back().name);
      // Sends the words that follow to the sound just added.
      openInstrument_ = nullptr;
    } else if (openInstrument_) {
      ReadInstrumentWord(*openInstrument_, word, words);
    } else if (!recipes_.empty()) {
      ReadSoundWord(recipes_.back(), word, words);
    } else {
      throw std::runtime_error("'" + word + "' belongs to no instrument or sound");
    }
  }

  static void ReadInstrumentWord(Instrument& instrument, const std::string& word, std::istream& words) {
    if (word == "sine" || word == "noise") {
      // Each sine or noise adds a partial, whereas the other words overwrite a setting. A sine
      // leaves noiseWidth at 0, which is what marks it as one.
      Partial& partial = instrument.partials.emplace_back();
      Take(words, partial.ratio, partial.level, partial.fadeSeconds);
      if (word == "noise") Take(words, partial.noiseWidth);
    } else if (word == "envelope") {
      Take(words, instrument.attackSeconds, instrument.releaseSeconds);
    } else if (word == "glide") {
      Take(words, instrument.glideSemitones, instrument.glideSeconds);
    } else if (word == "vibrato") {
      Take(words, instrument.vibratoSemitones, instrument.vibratoHertz);
    } else {
      throw std::runtime_error("an instrument has no '" + word + "'");
    }
  }

  void ReadSoundWord(Recipe& recipe, const std::string& word, std::istream& words) const {
    if (word == "step") {
      Take(words, recipe.stepSeconds);
    } else if (word == "bar") {
      Take(words, recipe.stepsPerBar);
    } else if (word == "loudness") {
      Take(words, recipe.loudnessDecibels);
    } else if (word == "reverb") {
      Take(words, recipe.reverbLevel, recipe.reverbSeconds);
    } else if (word == "loop") {
      recipe.loops = true;
    } else if (word == "voice") {
      std::string name;
      Voice& voice = recipe.voices.emplace_back();
      Take(words, name, voice.level);
      if (!instruments_.contains(name)) throw std::runtime_error("there is no instrument '" + name + "'");
      // A copy: lines that change the instrument later do not reach this voice.
      voice.instrument = instruments_.at(name);
    } else if (recipe.voices.empty()) {
      throw std::runtime_error("a sound has no '" + word + "'");
    } else if (word == "|") {
      // The steps are counted from the voice's start and must be a multiple of the bar, which has
      // to be set beforehand. With bars of 4, 8 steps pass and 7 leave -1. The remainder is taken
      // to the nearest multiple, so a sum a hair under 8 passes too.
      if (std::abs(std::remainder(recipe.voices.back().steps, recipe.stepsPerBar)) > 1e-6) {
        throw std::runtime_error("a bar is too long or too short");
      }
    } else {
      ReadChord(recipe.voices.back(), word);
    }
  }

  // "C4+E4:2" adds two notes that start together and last 2 steps; "-:2" is a rest of 2 steps.
  // Without a colon the length is 1.
  static void ReadChord(Voice& voice, const std::string& word) {
    const size_t colon = word.find(':');
    double steps = 1;
    if (colon != std::string::npos) {
      std::istringstream length(word.substr(colon + 1));
      Take(length, steps);
      if (steps <= 0) throw std::runtime_error("'" + word + "' has no length");
    }
    std::istringstream pitches(word.substr(0, colon));
    for (std::string pitch; std::getline(pitches, pitch, '+');) {
      if (pitch != "-") voice.notes.push_back({Hertz(pitch), voice.steps, steps});
    }
    // Moved on only after the loop, so that all notes of a chord get the same start; a rest moves
    // it too.
    voice.steps += steps;
  }

  std::map<std::string, Instrument> instruments_;
  std::vector<Recipe> recipes_;
  // Points into instruments_; null while a sound is open or nothing has been opened yet.
  Instrument* openInstrument_ = nullptr;
};

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder) {
  RecipeReader reader;
  // The order matters: a voice looks its instrument up the moment it is read.
  for (const char* file : {"instruments.txt", "effects.txt", "music.txt"}) reader.ReadFile(folder / file);
  return reader.Recipes();
}
