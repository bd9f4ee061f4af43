// The game's colours, type sizes and surfaces. Screens take their look from here and from Kit.h.
#pragma once

#include "engine/draw/Box.h"
#include "engine/draw/Label.h"

namespace Theme {

inline constexpr Color kNightLight = Color::Hex(0x2b4a7d), kNight = Color::Hex(0x16264a),
                       kNightDeep = Color::Hex(0x0b1329);
inline constexpr Color kAccent = Color::Hex(0xffd75e), kOnGold = Color::Hex(0x4a2c00);
inline constexpr Color kMuted = Color::Hex(0xb9c7e6);
inline constexpr Color kGood = Color::Hex(0x5fdc86), kBad = Color::Hex(0xff7b84);
inline constexpr Color kCardRed = Color::Hex(0xd4303c), kCardInk = Color::Hex(0x1b2233);
inline constexpr Color kHairline = kWhite.WithAlpha(0.18f);
inline constexpr Color kOverlay = Color::Hex(0x050a18, 0.74f);

inline constexpr Gradient kGold{Color::Hex(0xffe08a), Color::Hex(0xf0a52b)};
inline constexpr Gradient kGreen{Color::Hex(0x5fdc86), Color::Hex(0x1f9e55)};
inline constexpr Gradient kBlue{Color::Hex(0x3c5f9e), Color::Hex(0x243d70)};
inline constexpr Gradient kRed{Color::Hex(0xf0585e), Color::Hex(0xd4303c)};
inline constexpr Gradient kPanelFill{Color::Hex(0x27427a), Color::Hex(0x172a52)};
inline constexpr Gradient kFelt{Color::Hex(0x1f9a74), Color::Hex(0x0c5443), true};
inline constexpr Gradient kWood{Color::Hex(0x8a5630), Color::Hex(0x472812)};

inline constexpr float kTouchSize = 64;  // The least that a finger can hit.
inline constexpr float kRound = 9999;    // The radius of a pill or a disc.

inline constexpr Shadow kSoftShadow{kBlack.WithAlpha(0.35f), 8, {0, -3}};
inline constexpr Shadow kDeepShadow{kBlack.WithAlpha(0.45f), 24, {0, -8}};
inline constexpr Shadow kGoldGlow{kAccent.WithAlpha(0.8f), 16};

inline constexpr BoxStyle kPanel{kPanelFill, 34, kGold, 4, kDeepShadow};
inline constexpr BoxStyle kWell{kNightDeep.WithAlpha(0.42f), 18, kHairline, 1.5f};  // A tile inside a panel.
inline constexpr BoxStyle kChosen{kBlue, 18, kAccent, 3, kGoldGlow};  // The tile that matters now.
inline constexpr BoxStyle kPill{kNightDeep.WithAlpha(0.8f), kRound, kHairline, 1.5f};
inline constexpr BoxStyle kGoldPill{kGold, kRound, {}, 0, kSoftShadow};
inline constexpr BoxStyle kTrack{kNightDeep.WithAlpha(0.9f), kRound};

inline constexpr TextStyle kHeadline{.size = 52, .color = kAccent, .shadow = kBlack.WithAlpha(0.35f)};
inline constexpr TextStyle kTitle{.size = 34};
inline constexpr TextStyle kText{.size = 26};
inline constexpr TextStyle kParagraph{.size = 26, .wraps = true};
inline constexpr TextStyle kAmount{.size = 28, .color = kAccent};
inline constexpr TextStyle kCaption{.size = 20, .color = kMuted};

// Draw orders. The first ones rank the layers of a scene; the others, what lies on the canvas above scenes.
inline constexpr int kPanelOrder = 100, kRewardOrder = 200, kDialogueOrder = 300, kToastOrder = 400;
inline constexpr int kFadeOrder = 500, kLoadingOrder = 600, kAdOrder = 700;

constexpr TextStyle Aligned(TextStyle style, Align align) {
  style.align = align;
  return style;
}
constexpr TextStyle Colored(TextStyle style, Color color) {
  style.color = color;
  return style;
}
constexpr TextStyle Sized(TextStyle style, float size) {
  style.size = size;
  return style;
}

}  // namespace Theme
