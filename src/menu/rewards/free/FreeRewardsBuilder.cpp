/*
 * Builds the free rewards panel: the gift tile on the left, the chain beside it and a footer with
 * timer, hint and reset button. AddFreeReward, AddChain and AddFooter each add their nodes and put
 * the references into one shared View. FreeRewardUIManager is attached last, because its
 * constructor copies the View and at once listens to the buttons and the chain in it.
 */
#include "menu/rewards/free/FreeRewardUIManager.h"
#include "menu/rewards/free/RewardChain.h"
#include "ui/effects/LightChain.h"
#include "ui/theme/Kit.h"

namespace {

using View = FreeRewardUIManager::View;

constexpr Vec2 kPanelSize{1140, 560};
constexpr float kOfferY = 4, kOfferHeight = 336, kFooterY = -218;
constexpr int kBulbs = 27;

// They hang in three swags below the ribbon.
std::vector<Vec2> BulbSpots() {
  // kBulbs must stay a multiple of 3, or the last bulbs would begin a fourth swag.
  constexpr int kPerSwag = kBulbs / 3;
  std::vector<Vec2> spots;
  for (int i = 0; i < kBulbs; ++i) {
    // Runs from -8/9 at a swag's first bulb through 0 at its fifth to 8/9 at its ninth. The square
    // below lifts the ends by about 19, from 202 in the middle to 221.
    const float across = (i % kPerSwag + 0.5f) / kPerSwag * 2 - 1;
    // The integer half is 13, so the middle bulb hangs at 0 and the row spans -507 to 507.
    spots.push_back({(i - kBulbs / 2) * 39.f, 202 + 24 * across * across});
  }
  return spots;
}

void AddFreeReward(Node& body, View& view) {
  // The tile spans -530 to -282 and the chain's well -258 to 530, which leaves a gap of 24 and
  // equal margins. Change a width and the centres must move too.
  Node& tile = body.Add("FreeReward", {-406, kOfferY}, {248, kOfferHeight});
  tile.Attach<Box>(Theme::kWell);
  view.FreeRewardTile = tile;

  // ShowState shows either this glow or the lock mask below, never both.
  Node& sparkle = tile.Add("BtnFreeRewardParticle").Stretch();
  sparkle.Attach<Box>(Theme::kChosen);
  sparkle.Add("Rays", {0, 38}, {200, 200})
      .Attach<Image>("effects/rays")
      .SetTint(Theme::kAccent.WithAlpha(0.7f));
  view.BtnFreeRewardParticle = sparkle;

  tile.Add("Caption", {0, 138}).Attach<Label>("Free gift", Theme::kText);
  view.ImgFreeRewardCurrency = tile.Add("ImgFreeRewardCurrency", {0, 42}, {120, 120}).Attach<Image>();
  view.TxtFreeRewardValue = tile.Add("TxtFreeRewardValue", {0, -44}, {220, 0})
                                .Attach<Label>("", Theme::Sized(Theme::kHeadline, 42));

  Node& mask = tile.Add("FreeRewardBtnLockMask").Stretch();
  mask.Attach<Box>(BoxStyle{Theme::kNightDeep.WithAlpha(0.55f), Theme::kWell.radius});
  Node& check = mask.Add("Check", {0, 40}, {72, 72});
  check.Attach<Box>(BoxStyle{Theme::kGreen, Theme::kRound, kWhite.WithAlpha(0.4f), 1.5f, Theme::kSoftShadow});
  check.Add("Glyph").Stretch(Insets::All(14)).Attach<Image>("icons/check");
  view.FreeRewardBtnLockMask = mask;

  view.BtnFreeReward = Kit::TextButton(tile.Add("BtnFreeReward", {0, -116}, {208, 68}), "Collect");
  // The button's own label, which ShowState switches between "Collect" and "Collected".
  view.TxtCollectFreeReward = Kit::LabelOf(*view.BtnFreeReward);
}

void AddChain(Node& body, View& view) {
  Node& well = body.Add("Chain", {136, kOfferY}, {788, kOfferHeight});
  well.Attach<Box>(BoxStyle{Theme::kNightDeep.WithAlpha(0.25f), Theme::kWell.radius, Theme::kHairline, 1.5f});
  well.Add("Caption", {0, 138}).Attach<Label>("Bonus rewards", Theme::kText);
  Node& note = well.Add("EmptyNote", {0, -16});
  note.Attach<Label>("More rewards are on their way.", Theme::Colored(Theme::kText, Theme::kMuted));
  view.Chain = well.Add("ScrollRectFreeRewards", {0, -22}, {784, 280}).Attach<RewardChain>(note);
}

void AddFooter(Node& body, View& view) {
  // Has the same centre and width as the gift tile above it.
  Node& pill = body.Add("TimerPanel", {-406, kFooterY}, {248, 56});
  pill.Attach<Box>(Theme::kPill);
  pill.Add("Caption", {-58, 0}).Attach<Label>("Resets in", Theme::kCaption);
  view.TxtTimerLong = pill.Add("TxtTimerLong", {52, 0}, {112, 0})
                          .Attach<Label>("", Theme::Aligned(Theme::Sized(Theme::kAmount, 26), Align::Left));
  view.TimerPanel = pill;

  view.BtnResetWithAd = Kit::TextButton(body.Add("BtnResetWithAd", {400, kFooterY}, {260, 64}), "Reset now",
                                        Kit::Tone::Blue, "icons/ad");
  // Centred under the chain. It need not clear the reset button, as the two take turns.
  view.Hint = body.Add("Hint", {136, kFooterY});
  view.Hint->Attach<Label>("Each bonus that you claim unlocks the next.", Theme::Sized(Theme::kCaption, 24));
}

}  // namespace

FreeRewardUIManager& BuildFreeRewardsPanel(Node& parent, FreeRewardsHandler& rewardsHandler) {
  const auto panel = Kit::PopUp(parent, "PanelFreeRewards", {.title = "Free Rewards", .size = kPanelSize});
  View view;
  view.LightsOnImage = panel.body.Add("Lights").Attach<LightChain>(BulbSpots(), 12);
  AddFreeReward(panel.body, view);
  AddChain(panel.body, view);
  AddFooter(panel.body, view);
  return panel.root.Attach<FreeRewardUIManager>(view, rewardsHandler);
}
