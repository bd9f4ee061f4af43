// What lies over what on the table. Notices lie with the win panels, and the exit confirmation over all.
#pragma once

#include "ui/theme/Theme.h"

namespace PanelOrder {

inline constexpr int kBidDialog = Theme::kPanelOrder - 50, kFlyingBid = kBidDialog + 1;
inline constexpr int kSettings = Theme::kPanelOrder - 30;
inline constexpr int kScoreBoard = Theme::kPanelOrder - 20;
inline constexpr int kWin = Theme::kPanelOrder - 10;
inline constexpr int kEntry = Theme::kPanelOrder + 50;

}  // namespace PanelOrder
