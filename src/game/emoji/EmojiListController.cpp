/*
 * Fills the picker each time it opens or a new list arrives, and handles a tap by checking the
 * balance, charging and sending through the hub. The receiver is read from the hub during Load, so
 * it must be set before the panel opens. Balances are refreshed separately, without rebuilding the
 * tiles.
 */
#include "game/emoji/EmojiListController.h"

#include "core/analytics/AnalyticsData.h"
#include "core/format/NumberFormatter.h"
#include "core/log/PrintLog.h"
#include "core/state/TavrinConstants.h"
#include "engine/widgets/ScrollView.h"
#include "game/emoji/EmojiController.h"
#include "player/currency/Currency.h"
#include "ui/dialogue/MessagePanelsHandler.h"

namespace {

int Balance(ECurrency currency) { return Currency::GetCurrencyValue(currency, true); }

void ShowLowCurrency() {
  PrintLog::Warning("Low currency so can't play the emoji");
  AdConfirmativePanelMessage message;
  message.title = "Low Currency";
  message.message = "You only have sufficient coin for the current game.";
  message.AnalyticsLogMsg = AnalyticsData::FROM_EMOJI;
  message.canCloseWithOverlayPanel = true;
  ShowMessage(message);
}

}  // namespace

EmojiListController::EmojiListController(View view)
    : ItemListController(view.list->Content(), view.tile), _view(std::move(view)) {
  ListenWhileActive(EmojiController::GetInstance().OnEmojiDownloaded, &EmojiListController::Load);
  ListenWhileActive(Currency::OnCurrencyUpdated, &EmojiListController::ShowBalances);
}

void EmojiListController::OnEnable() {
  ItemListController::OnEnable();
  ShowBalances();
  Load();
}

void EmojiListController::Load() {
  PrintLog::Log("_emoji asked.");
  const auto& hub = EmojiController::GetInstance();
  ManageTheList(OfferedEmoji(hub.EmojiData(), hub.PanelIsOpenForSelf()));
  // An empty hub list counts as still loading. The other message needs a list that has entries but
  // none for this seat, as when all of them are for the human only and a bot was tapped.
  _view.LoadingPanel->SetActive(hub.EmojiData().empty());
  _view.NoResultPanel->SetActive(!hub.EmojiData().empty() && DataList.empty());

  for (std::size_t i = 0; i < ViewItemList.size(); ++i) {
    EmojiItemView& tile = *ViewItemList[i];
    tile.OnClickedAction = [this](const EmojiDataGameObject& emoji) { OnClicked(emoji); };
    // There may be more tiles than emoji, left from a longer list, and the surplus is hidden. The
    // rest pop in one after another: the third waits 0.1 + 2 * 0.03 = 0.16 s.
    i < DataList.size() ? tile.Show(DataList[i], Delay + Interval * i) : tile.SetActive(false);
  }
  // The panel gets its new height before the list is scrolled back to the top.
  _view.fitTo(std::ssize(DataList));
  _view.list->ScrollToStart();
}

void EmojiListController::ShowBalances() {
  _view.coins->SetText(NumberFormatter::FormatNumberToMillion(Balance(ECurrency::coin), 99999));
  _view.gems->SetText(NumberFormatter::FormatNumberToMillion(Balance(ECurrency::gem), 99999));
}

void EmojiListController::OnClicked(const EmojiDataGameObject& emoji) {
  if (!CanAfford(emoji, Balance(emoji.PaidIn()), TavrinConstants::CoinsPerPoint)) return ShowLowCurrency();
  Currency::DecreaseCurrency(emoji.PaidIn(), emoji.Price);
  EmojiController::GetInstance().SendEmoji(emoji);
}
