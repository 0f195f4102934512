// Renders the recipes of a folder as WAV files: synth RECIPE_FOLDER OUTPUT_FOLDER

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Render.h"

namespace {

// Writes 16-bit mono.
void WriteWav(const std::filesystem::path& path, const Samples& samples) {
  std::ofstream file(path, std::ios::binary);
  const auto put = [&file](int bytes, uint64_t value) {
    // Low byte first, as RIFF requires, whatever the host's byte order: 44100 (0xAC44) in four
    // bytes goes out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  constexpr int sampleBytes = 2;
  const size_t dataBytes = samples.size() * sampleBytes;

  file << "RIFF";
  // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples.
  put(4, 36 + dataBytes);
  file << "WAVEfmt ";
  put(4, 16);  // the size of the six fields below
  put(2, 1);   // uncompressed
  put(2, 1);   // channels
  put(4, sampleRate);
  put(4, sampleRate * sampleBytes);
  put(2, sampleBytes);
  put(2, 8 * sampleBytes);
  file << "data";
  put(4, dataBytes);
  // Negative values wrap modulo 2^64, which keeps their low two bytes right: -1.0 gives -32767,
  // written as 01 80.
  for (const double sample : samples) put(sampleBytes, static_cast<uint64_t>(std::lround(sample * INT16_MAX)));
  // Stream errors stick, so this one check also catches a failed open or an earlier failed write.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synth RECIPE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path output = argv[2];
    std::filesystem::create_directories(output);
    // A throw ends the loop, but files already written stay.
    for (const Recipe& recipe : ReadRecipes(argv[1])) WriteWav(output / (recipe.name + ".wav"), Render(recipe));
  } catch (const std::exception& error) {
    std::cerr << "synth: " << error.what() << '\n';
    return 1;
  }
}
