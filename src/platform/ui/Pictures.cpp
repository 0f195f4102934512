/*
 * Loads the index of pictures into a map and hands out pointers to its entries. The parts of a
 * picture are linked by such pointers too, so entries must stay in place while the map grows.
 */
#include "platform/ui/Pictures.h"

#include <fstream>

#include "platform/Platform.h"

Pictures::Pictures(const std::filesystem::path& folder) {
  std::ifstream index(folder / "index.txt");
  if (!index) throw std::runtime_error("the game's pictures are missing from " + folder.string());
  Picture picture;
  Picture* whole = nullptr;
  std::string file;
  bool isPart;
  Vec2 corner, size, joint;
  Picture::Borders& borders = picture.borders;
  // Reading ends at the first entry that does not parse.
  while (index >> picture.name >> file >> isPart >> picture.pixels.x >> picture.pixels.y >> corner.x >> corner.y >>
         size.x >> size.y >> joint.x >> joint.y >> borders.left >> borders.top >> borders.right >> borders.bottom) {
    picture.file = folder / file;
    // The index measures downwards and boxes upwards: a corner y of 20 with a height of 40 spans
    // -60 to -20.
    picture.box = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
    picture.joint = {joint.x, -joint.y};
    Picture& stored = pictures_[picture.name] = picture;
    // A part belongs to the last whole picture before it, so the index must begin with a whole
    // one.
    if (isPart) {
      whole->parts.push_back(&stored);
    } else {
      whole = &stored;
    }
  }
}

const Picture* Pictures::Find(std::string_view name) const {
  if (const auto found = pictures_.find(name); found != pictures_.end()) return &found->second;
  if (!name.empty()) Host().reportMissing(name);
  return nullptr;
}

std::vector<const Picture*> Pictures::Larger(float pixels) const {
  std::vector<const Picture*> larger;
  for (const auto& [name, picture] : pictures_) {
    if (picture.pixels.x * picture.pixels.y >= pixels) larger.push_back(&picture);
  }
  std::ranges::sort(larger, std::greater{},
                    [](const Picture* picture) { return picture->pixels.x * picture->pixels.y; });
  return larger;
}
