// A disc of equal sectors that fills its node. The first is centred at the top and the others follow
// clockwise, each shaded from the centre to the rim. It is one picture, so turning it is cheap.
#pragma once

#include "engine/draw/Box.h"
#include "platform/graphics/Bitmap.h"

class Pie : public Graphic {
 public:
  Pie(Color spoke, float spokeWidth) : _spoke(spoke), _spokeWidth(spokeWidth) {}

  void SetSectors(const std::vector<Gradient>& sectors) { Change(_sectors, sectors); }

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  Bitmap Rasterize(int size, float spokeWidth) const;

  std::vector<Gradient> _sectors;
  Color _spoke;
  float _spokeWidth;
};
