/*
 * Assembles the nodes for collecting rewards: a full-size root with an overlay, the collect panel
 * and three counters along the top. Each builder fills a View with the nodes it makes and attaches
 * the component last, because its constructor takes the finished View. Panel, overlay and counters
 * all start inactive and are switched on when a reward needs them. The cell for a list of rewards
 * has a builder of its own.
 */
#include "engine/scene/Layout.h"
#include "menu/rewards/collect/CollectPanel.h"
#include "menu/rewards/collect/RewardCollectingScript.h"
#include "player/PlayerViews.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Vec2 kPicturePosition{0, 70};

// Callers add the sparks before the picture and at the same position, so that they burst from
// behind its centre. Speed is the one thing that varies: 380 for the large picture, 160 inside a
// cell.
ParticleEmitter& AddSparks(Node& parent, Vec2 position, float speed) {
  return parent.Add("Sparks", position, {80, 80})
      .Attach<ParticleEmitter>(ParticleStyle{.sprites = {"effects/spark"},
                                             .colors = {Theme::kAccent, kWhite},
                                             .burst = 24,
                                             .size = 34,
                                             .speed = speed});
}

void AddLight(Node& parent, const Sprite& sprite, float size, float strength) {
  parent.Add("Light", kPicturePosition, {size, size})
      .Attach<Image>(sprite)
      .SetTint(Theme::kAccent.WithAlpha(strength));
}

// Sprites and texts stay empty here and are filled in for each reward. The rows touch without
// overlapping: the picture ends at 70 - 115 = -45, where the value begins (-90 + 45), and the
// value ends at -135, where the message begins.
void BuildSingleReward(Node& body, CollectPanel::View& view) {
  AddSparks(body, kPicturePosition, 380);
  view.RewardItemImage = body.Add("RewardItemImage", kPicturePosition, {230, 230}).Attach<Image>();
  view.TitleImage = body.Add("TitleImage", {0, 275}, {560, 120}).Attach<Image>();
  view.rewardValueText =
      body.Add("RewardValue", {0, -90}, {520, 90}).Attach<Label>("", Theme::Sized(Theme::kHeadline, 76));
  view.RewardMessageText =
      body.Add("RewardMessage", {0, -160}, {820, 50}).Attach<Label>("", Theme::kParagraph);
}

CollectPanel& BuildPanel(Node& parent) {
  Node& root = parent.Add("RewardCollectingPanel").SetActive(false).Stretch();
  root.Attach<Box>(BoxStyle{{Theme::kNight, Theme::kOverlay.WithAlpha(0.94f), true}});
  root.Attach<Touchable>();

  CollectPanel::View view;
  view.content = root.Add("Content");
  // The lights hang on the content and not on the single reward, so they shine behind a list as
  // well.
  AddLight(*view.content, "effects/rays", 560, 0.45f);
  AddLight(*view.content, "effects/glow", 420, 0.55f);
  view.singleReward = view.content->Add("SingleReward");
  BuildSingleReward(*view.singleReward, view);
  view.multipleRewards = view.content->Add("MultipleRewards", {0, 70});
  view.multipleRewards->Attach<Layout>(Layout::Grid(4, {20, 20}));

  // The buttons stay out of the entrance, so that they are never a moving target.
  Node& buttons = root.Add("Buttons", {0, -245});
  buttons.Attach<Layout>(Layout::Row(36));
  view.BtnRewardMultiplierWithAd = BuildRewardMultiplierWithAd(buttons, {});
  Node& collect = buttons.Add("CollectButton", {}, {280, 80});
  Kit::TextButton(collect, "Collect", Kit::Tone::Green);
  view.collectButton = collect.Attach<ButtonAdvance>();
  view.collectButton->DelayVisibility = view.collectButton->ResetOnEnabled = true;

  // Hangs on the root, so that neither the entrance of the content nor the row layout of the
  // buttons moves it.
  view.rewardMultiplierText =
      root.Add("MultipliedValue", {}, {520, 90})
          .Attach<Label>("", Theme::Colored(Theme::Sized(Theme::kHeadline, 76), Theme::kGood));
  return root.Attach<CollectPanel>(view);
}

// Opaque, because it lies over the scene's own counter.
Node& AddBacking(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  Node& node = parent.Add(std::move(name), position, size).SetAnchor(anchor).SetActive(false);
  node.Attach<Box>(BoxStyle{Theme::kNightDeep, Theme::kRound});
  return node;
}

RewardCollectingScript::Display BuildCurrencyDisplay(Node& node, ECurrency currency, std::string covers) {
  BuildCurrencyCounter(node, currency);
  // The lookup has to follow BuildCurrencyCounter, which adds the icon. Particles fly to that icon
  // and not to the middle of the counter.
  return {node, node.Find("Icon"), std::move(covers)};
}

RewardCollectingScript::Display BuildXpDisplay(Node& node) {
  const float height = node.Size().y;
  // Shifted right by half the height to make room for the star. At a height of 48 and a node 66
  // wider than the bar, the star takes the first 48 units, the bar starts at 33 + 24 = 57, and 9
  // units remain on either side of it.
  BuildXpBar(node.Add("Bar", {height / 2, 0}, kXpBarSize));
  Node& star = node.Add("Icon", {height / 2, 0}, {height, height}).SetAnchor(Anchor::Left);
  star.Attach<Image>("icons/xp");
  // With no counter name to cover, this display stays where it was built.
  return {node, star, {}};
}

}  // namespace

RewardSingleItem& BuildRewardSingleItem(Node& parent) {
  Node& cell = parent.Add("RewardCell", {}, {200, 240}).SetActive(false);
  cell.Attach<Box>(Theme::kChosen);
  RewardSingleItem::View view;
  view.rewardColours = AddSparks(cell, {0, 44}, 160);
  view.image = cell.Add("Picture", {0, 44}, {116, 116}).Attach<Image>();
  view.rewardAmountText =
      cell.Add("Amount", {0, -46}, {176, 48}).Attach<Label>("", Theme::Sized(Theme::kAmount, 40));
  view.rewardNameText = cell.Add("Name", {0, -88}, {176, 30}).Attach<Label>("", Theme::kCaption);
  return cell.Attach<RewardSingleItem>(view);
}

RewardCollectingScript& BuildRewardCollecting(Node& sceneRoot) {
  Node& root = sceneRoot.Add("RewardCollecting").Stretch().SetOrder(Theme::kRewardOrder);
  RewardCollectingScript::View view;
  view.OverlayPanel = root.Add("OverlayPanel").Stretch().SetActive(false);
  // The overlay has nothing to draw; it only keeps touches from the scene while particles fly.
  view.OverlayPanel->Attach<Touchable>();
  view.RewardCollectingPanel = BuildPanel(root);

  Node& top = Kit::SafeArea(root);
  Node& coins = AddBacking(top, "CoinDisplay", Anchor::TopRight, {-380, -46}, kCoinCounterSize);
  Node& gems = AddBacking(top, "GemDisplay", Anchor::TopRight, {-190, -46}, kGemCounterSize);
  Node& xp = AddBacking(top, "XpDisplay", Anchor::Top, {-120, -46}, {kXpBarSize.x + 66, 48});
  // Order matters: the script picks a display by casting RewardKind to an index, so coin, gem and
  // XP must stand in the order of that enum.
  view.displays = {BuildCurrencyDisplay(coins, ECurrency::coin, "CoinBalance"),
                   BuildCurrencyDisplay(gems, ECurrency::gem, "GemBalance"), BuildXpDisplay(xp)};
  return root.Attach<RewardCollectingScript>(std::move(view));
}
