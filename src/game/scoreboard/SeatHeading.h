// A seat's face and name on a result panel, and its coin change below them.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"

struct SeatHeading {
  void Show(int seat) const;

  Ref<Image> face;
  Ref<Label> name;
};

// The portrait is centred on `position`, with the name under it.
SeatHeading AddSeatHeading(Node& parent, int seat, Vec2 position, float portraitSize);

// Writes an amount in short form, green for a gain and red for a loss. With `ownSign` the sign is
// written first, so that gains get a plus and losses are shortened too.
void ShowCoinChange(Label& label, int change, bool ownSign);
