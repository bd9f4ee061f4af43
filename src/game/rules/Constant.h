// Values that the table's features share: the XP and coins that grow with the player's level, preference
// keys, and the few flags that outlive a scene.
#pragma once

#include <algorithm>

#include "core/state/TavrinConstants.h"
#include "game/rules/Score.h"
#include "platform/Prefs.h"

namespace Constant {

constexpr int RoundCompleteXpValue(int level) { return std::max(1, level / 3) * 2; }
constexpr int RoundCompleteCoinValue(int level) { return std::max(1, level / 5) * 5; }
constexpr int GameCompleteXpValue(int level) { return std::max(1, level / 3) * 10; }
constexpr int GameWinXpValue(int level) { return std::max(1, level / 3) * 20; }
constexpr int GameLossXpValue(int level) { return std::max(1, level / 5) * 5; }
constexpr int Win8BidXpValue(int level) { return std::max(1, level / 3) * 25; }
constexpr int GamePtsXpFactor(int level) { return std::max(0, level / 3) + 1; }

// The XP for the whole points of the human's final total.
constexpr int GamePtsXpValue(int level, Score total) {
  return GamePtsXpFactor(level) * std::max(0, total.Whole());
}

inline constexpr char TrumpForMorvath[] = "Trump card for morvath";
inline constexpr char Key_AutoPlayMorvath[] = "Morvathautoplay";
inline constexpr char Key_TouchToThrow[] = "touchtothrowinmorvath";
inline constexpr char MorvathGameSpeed[] = "morvathspeed";
inline constexpr char KEY_BACKGROUND_COLOR[] = "bgcolormaainmenu";

inline constexpr float DefaultGameSpeed = 1.2f;
inline constexpr float CardYOffsetForInvalidCard = -0.6f;

inline int CardFrontSelectedInt() { return Prefs::GetInt(TavrinConstants::Key::KEY_FROMT_CARD_NUM); }
inline int CardBackSelectedInt() { return Prefs::GetInt(TavrinConstants::Key::KEY_BACK_CARD_NUM); }

inline bool TestMode = false;  // Set by the splash.

}  // namespace Constant
