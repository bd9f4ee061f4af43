/*
 * Shows a fill level or an alternating pattern by giving each bulb's box the lit or the unlit
 * style.
 */
#include "ui/effects/LightChain.h"

#include "ui/theme/Theme.h"

namespace {

constexpr BoxStyle kOn{{kWhite, Color::Hex(0xffe9a0), true}, Theme::kRound, {}, 0, {Theme::kAccent, 8}};
constexpr BoxStyle kOff{{Color::Hex(0xb98a3a), Color::Hex(0x7a5220), true}, Theme::kRound};

}  // namespace

LightChain::LightChain(const std::vector<Vec2>& spots, float bulbSize) {
  for (const Vec2 spot : spots)
    _bulbs.push_back(GetNode().Add("Bulb", spot, {bulbSize, bulbSize}).Attach<Box>(kOn));
}

void LightChain::SetFill(float share) {
  // A bulb lights once the fill passes its middle: of 10 bulbs, a share of 0.25 reaches 2.5, which
  // lights bulbs 0 and 1 but not bulb 2.
  for (std::size_t i = 0; i < _bulbs.size(); ++i) Switch(i, i + 0.5f < share * _bulbs.size());
}

void LightChain::LightEveryOther(bool odd) {
  for (std::size_t i = 0; i < _bulbs.size(); ++i) Switch(i, i % 2 == odd);
}

void LightChain::Switch(std::size_t index, bool on) { _bulbs[index]->SetStyle(on ? kOn : kOff); }
