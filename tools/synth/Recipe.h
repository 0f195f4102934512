#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One ingredient of an instrument's tone: a sine, or a band of noise, at a multiple of the note's frequency.
struct Partial {
  double ratio = 1;
  double level = 1;
  double fadeSeconds = 1;  // to fall to about a third
  double noiseWidth = 0;   // of the band, relative to its centre; 0 for a sine
};

// How a note sounds, whatever its pitch.
struct Instrument {
  std::vector<Partial> partials;
  double attackSeconds = 0.003;
  double releaseSeconds = 0.1;
  double glideSemitones = 0;
  double glideSeconds = 1;
  double vibratoSemitones = 0;
  double vibratoHertz = 0;
};

struct Note {
  double hertz = 0;
  double startStep = 0;
  double steps = 1;
};

// The notes that one instrument plays in a sound.
struct Voice {
  Instrument instrument;
  double level = 1;
  std::vector<Note> notes;
  double steps = 0;  // written so far, rests included
};

// Everything needed to render one clip.
struct Recipe {
  std::string name;
  double stepSeconds = 0.1;
  double stepsPerBar = 1;
  double loudnessDecibels = -22;
  double reverbLevel = 0;
  double reverbSeconds = 0;
  bool loops = false;
  std::vector<Voice> voices;
};

// Reads the folder's instruments, effects and music. A mistake throws, naming its file and line.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);
