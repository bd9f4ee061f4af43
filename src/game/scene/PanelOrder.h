// What lies over what on the table.
#pragma once

#include "ui/theme/Theme.h"

namespace PanelOrder {

inline constexpr int kBidDialog = Theme::kPanelOrder - 50, kFlyingBid = kBidDialog + 1;
// The steps matter from here on: settings at -30, the score board at -20 and win or notice at -10,
// so each covers the one before.
inline constexpr int kSettings = Theme::kPanelOrder - 30;
inline constexpr int kScoreBoard = Theme::kPanelOrder - 20;
inline constexpr int kWin = Theme::kPanelOrder - 10, kNotice = kWin;
inline constexpr int kEntry = Theme::kPanelOrder + 50;
inline constexpr int kExit = Theme::kRewardOrder - 10;

}  // namespace PanelOrder
