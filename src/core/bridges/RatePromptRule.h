// Whether the main menu would open with the rate prompt. It is asked from other scenes, so the app supplies
// the menu's rule at start-up; until then the prompt is never due.
#pragma once

#include <functional>
#include <vector>

namespace RatePromptRule {

inline std::function<bool()> CanShowRatePanel = [] { return false; };

// The rule's settings, which follow the remote values: games won between prompts, and the least gap in days.
inline std::vector<int> RateFrequencyList;
inline int DaysBeforeDisplayingRatePanel = 10;

}  // namespace RatePromptRule
