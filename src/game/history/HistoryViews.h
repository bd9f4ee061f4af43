// The stored allowance of the card history. One view covers one round.
#pragma once

namespace HistoryViews {

inline constexpr char KEY_REMAINING_HISTORY_VIEW_COUNT[] = "thrown_card_history_view_available_count";
inline constexpr char KEY_TOTAL_HISTORY_VIEW_COUNT[] = "thrown_card_history_view_total_count";

int Remaining();
int Total();  // Per refill; at least one, so that an ad is never watched for nothing.
void Spend();
void Refill();

}  // namespace HistoryViews
