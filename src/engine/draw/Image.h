// A picture, centred in its node's rectangle.
#pragma once

#include <string>

#include "engine/draw/Graphic.h"

// The name of a piece of art ("icons/coin" is art/icons/coin.svg), or an emoji. Empty draws nothing.
using Sprite = std::string;

// Followed by a file's name, it names a picture in the data directory.
inline constexpr std::string_view kStoredSprite = "stored:";

class Image : public Graphic {
 public:
  enum class Fit { Contain, Stretch, Cover, Tile, Sliced };

  explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain) : _sprite(std::move(sprite)), _fit(fit) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { Change(_sprite, sprite); }
  void SetSliceBorder(float border) { Change(_border, border); }  // The edge that Fit::Sliced keeps.

  static bool Exists(const Sprite& sprite);

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  Sprite _sprite;
  Fit _fit;
  float _border = 0;
};
