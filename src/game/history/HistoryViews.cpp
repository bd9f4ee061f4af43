/*
 * Keeps the remaining views and the size of a refill in the preferences, with the remote total
 * standing in for whichever has not been stored yet.
 */
#include "game/history/HistoryViews.h"

#include <algorithm>

#include "core/remote/RemoteConfigHelper.h"
#include "platform/Prefs.h"

namespace {

int Stored(const char* key) { return Prefs::GetInt(key, RemoteConfigHelper::ThrownCardViewTotalCount); }

}  // namespace

int HistoryViews::Remaining() { return std::max(0, Stored(KEY_REMAINING_HISTORY_VIEW_COUNT)); }

int HistoryViews::Total() { return std::max(1, Stored(KEY_TOTAL_HISTORY_VIEW_COUNT)); }

void HistoryViews::Spend() {
  if (Remaining() > 0) Prefs::SetInt(KEY_REMAINING_HISTORY_VIEW_COUNT, Remaining() - 1);
}

void HistoryViews::Refill() { Prefs::SetInt(KEY_REMAINING_HISTORY_VIEW_COUNT, Total()); }
