#include "player/PlayerViews.h"
#include "player/currency/CurrencyUI.h"
#include "ui/images/Images.h"
#include "ui/theme/Kit.h"

namespace {

// Says that the counter can be tapped for more.
void AddPlusMark(Node& pill) {
  const float height = pill.Size().y, size = height * 0.62f;
  Node& mark = pill.Add("Plus", {-height / 2, 0}, {size, size}).SetAnchor(Anchor::Right);
  mark.Attach<Box>(BoxStyle{Theme::kGreen, Theme::kRound});
  mark.Add("Icon").Stretch(Insets::All(size * 0.18f)).Attach<Image>("icons/plus");
}

}  // namespace

void BuildCurrencyCounter(Node& node, ECurrency currency, bool offersAd) {
  // The pill punches on a node of its own, apart from the button's squash.
  Node& pill = node.Add("Pill").Stretch();
  Label& amount = Kit::AmountPill(pill, Images::GetImage(ToString(currency)));
  if (currency == ECurrency::gem) pill.Find("Icon")->SetScale(0.78f);  // Its corners would stick out.
  auto& counter = pill.Attach<CurrencyUI>(currency, amount);
  if (!offersAd) return;

  const float height = node.Size().y;
  AddPlusMark(pill);
  amount.GetNode().Stretch({height + 2, 0, height - 4, 0});
  Button& button = Kit::BareButton(node);
  button.touchMargin = std::max(0.f, (Theme::kTouchSize - height) / 2);
  counter.Listen(button.OnClick, &CurrencyUI::ShowPanelToWatchAds);
}
