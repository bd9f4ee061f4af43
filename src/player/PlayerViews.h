// The player's data on screen. Each dresses the node that it is given and keeps itself up to date:
//
//   BuildProfileHeader(bar.Add("Profile", {174, -56}, kProfileHeaderSize).SetAnchor(Anchor::TopLeft));
#pragma once

#include "core/state/ECurrency.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"
#include "player/profile/EPlayerStats.h"
#include "ui/theme/Theme.h"

inline constexpr Vec2 kCoinCounterSize{180, 46}, kGemCounterSize{142, 46};
inline constexpr Vec2 kProfileHeaderSize{300, 76}, kXpBarSize{210, 36}, kAvatarPickerSize{950, 330};

// With `offersAd`, a tap opens the offer of free coins or gems. The main menu names these nodes
// "CoinBalance" and "GemBalance".
void BuildCurrencyCounter(Node& node, ECurrency currency, bool offersAd = false);

Image& BuildPlayerAvatar(Node& node);
Label& BuildPlayerName(Node& node, TextStyle style = Theme::kText);
Label& BuildPlayerStat(Node& node, EPlayerStats stat, TextStyle style = Theme::kAmount);
void BuildXpBar(Node& node);  // With the level on a badge at its right end, as high as the node.

// Avatar, name and XP bar together, as one button.
Button& BuildProfileHeader(Node& node);

// The grid of avatars, for the body of a panel. It reveals its tiles each time it becomes active.
void BuildAvatarPicker(Node& node);

// The developer's panel for XP, coins and level, hidden at first. Activate the result to open it.
Node& BuildPlayerDeveloperPanel(Node& parent);
