#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

// One rasterised picture of assets/art. Lengths are canvas units, y up.
struct Picture {
  struct Borders {
    float left, top, right, bottom;
  };

  std::string name;
  std::filesystem::path file;
  Vec2 pixels;
  Rect box;  // Round the drawing's own origin.
  Borders borders;
  Vec2 joint;                         // Of a rig's part.
  std::vector<const Picture*> parts;  // Of a rig, back to front.

  bool IsSliced() const { return borders.left + borders.top + borders.right + borders.bottom > 0; }
  std::string_view ShortName() const { return std::string_view(name).substr(name.rfind('/') + 1); }
};

// The index of all pictures. Their pixels are read only when they are first drawn.
class Pictures {
 public:
  explicit Pictures(const std::filesystem::path& folder);

  // Nothing for an empty name; nothing and a report for an unknown one.
  const Picture* Find(std::string_view name) const;
  // Those of at least so many pixels, largest first.
  std::vector<const Picture*> Larger(float pixels) const;

 private:
  std::map<std::string, Picture, std::less<>> pictures_;
};
