// Whether the main menu would open with the rate prompt. It is asked from other scenes, so the app supplies
// the menu's rule at start-up; until then the prompt is never due.
#pragma once

#include <functional>

namespace RatePromptRule {

inline std::function<bool()> CanShowRatePanel = [] { return false; };

}  // namespace RatePromptRule
