/*
 * Builds the level-up and compensation pop-ups out of shared pieces: a frame with confetti, a row
 * of reward tiles and a collect button. The helpers create nodes under the panel body and put
 * references to them into a View, which is handed to the panel's component at the end. The
 * level-up panel also gets an opening animation, whose end event is what sets its handler going.
 */
#include "engine/scene/Layout.h"
#include "menu/levelup/LevelUpUIHandler.h"
#include "menu/levelup/UpdateCompensationRewardHandler.h"
#include "ui/theme/Kit.h"

namespace {

// The XP bar and the level-up rewards are both placed by kRewardsY, since one takes the other's
// place on the screen.
constexpr float kBadgeY = 112, kRewardsY = -58;

// Spins the rays in and pops the badge each time the screen opens.
class Opening : public AnimationTriggerHandler {
 public:
  Opening(Node& rays, Node& badge) : _rays(rays), _badge(badge) {}

 private:
  // The start pose is set on each activation, because the level-up panel is switched off and on
  // again between two levels.
  void OnEnable() override {
    _rays->SetScale(0).SetRotation(60);
    _badge->SetScale(0);
    Tween(_rays).WhileActive().ScaleTo(1, 0.6f).RotateTo(0, 1.6f);
    // The end is reported when the badge is up, after 0.5 s. The rays go on turning until 1.6 s,
    // so the XP bar begins to fill during their last second.
    Tween(_badge).WhileActive().ScaleTo(1, 0.5f).With(Ease::OutBack).OnComplete([this] {
      TriggerAnimationEnd();
    });
  }

  Ref<Node> _rays, _badge;
};

// References into the node tree. The nodes belong to the row, so a tile must not be used after its
// node has been destroyed.
struct RewardTile {
  Node& node;
  Image& image;
  Label &amount, &name;
};

// The amount starts out blank and is filled in when the values are known. Picture and name can be
// fixed here, as for the compensation, or left empty for RewardIconUI to set.
RewardTile AddRewardTile(Node& row, std::string nodeName, const Sprite& picture = {}, std::string name = {}) {
  Node& node = row.Add(std::move(nodeName), {}, {230, 116});
  node.Attach<Box>(Theme::kWell);
  return {node, node.Add("Picture", {-62, 0}, {80, 80}).Attach<Image>(picture),
          node.Add("Amount", {44, 14}, {120, 48}).Attach<Label>("", Theme::Sized(Theme::kAmount, 38)),
          node.Add("Name", {44, -24}, {120, 28}).Attach<Label>(std::move(name), Theme::kCaption)};
}

Node& AddRewardRow(Node& body, float y) {
  Node& row = body.Add("Rewards", {0, y});
  row.Attach<Layout>(Layout::Row(24));
  return row;
}

Kit::Panel AddFrame(Node& parent, std::string name, std::string title, Vec2 size) {
  const Kit::Panel panel = Kit::PopUp(parent, std::move(name), {std::move(title), size, false});
  // Escape must not close these panels: the reward is paid from the collect button, and whoever
  // waits for the handler's event would wait on.
  panel.tween.CanCloseWithEscapeButton = false;
  panel.root.Add("Confetti", {0, 200}, {500, 40})
      .Attach<ParticleEmitter>(
          ParticleStyle{.sprites = {"effects/confetti"},
                        .colors = {Theme::kAccent, Theme::kGood, Theme::kBad, Color::Hex(0x7cc4ff)},
                        .burst = 70,
                        .lifetime = 1.8f,
                        .speed = 620,
                        .spread = 170,
                        .gravity = 700,
                        .spin = 500});
  return panel;
}

// Anchored to the bottom, so the same offset serves frames of different heights, 520 and 440 here.
Button& AddCollectButton(Node& body) {
  return Kit::TextButton(body.Add("CollectButton", {0, 74}, {260, 72}).SetAnchor(Anchor::Bottom), "Collect");
}

void AddLevels(Node& body, LevelUpUIHandler::View& view) {
  // The rays share their centre with the badge, and the lower order keeps them behind it.
  Node& rays = body.Add("Rays", {0, kBadgeY}, {330, 330}).SetOrder(-1);
  rays.Attach<Image>("effects/rays").SetTint(Theme::kAccent.WithAlpha(0.55f));

  Node& last = body.Add("LastLevel", {-210, kBadgeY}, {84, 84});
  last.Attach<Box>(BoxStyle{Theme::kBlue, Theme::kRound, Theme::kMuted, 3, Theme::kSoftShadow});
  view.lastLevelText = last.Attach<Label>("", Theme::Sized(Theme::kText, 38));
  body.Add("Arrow", {-126, kBadgeY}, {44, 44}).Attach<Image>("icons/next").SetTint(Theme::kAccent);
  body.Add("Party", {190, kBadgeY}, {96, 96}).Attach<Image>("🎉");

  Node& badge = body.Add("Badge", {0, kBadgeY}, {156, 156});
  badge.Attach<Box>(BoxStyle{Theme::kGold, Theme::kRound, kWhite, 5, Theme::kGoldGlow});
  // The number is a child of the badge with a scale of its own: Opening scales the badge, while
  // LevelUpUIHandler scales only the number.
  view.newLevelText = badge.Add("NewLevel").Attach<Label>("", TextStyle{.size = 50, .color = Theme::kOnGold});
  view.opening = body.Attach<Opening>(rays, badge);
}

void AddXpBar(Node& body, LevelUpUIHandler::View& view) {
  Node& xp = body.Add("Xp", {0, kRewardsY - 20});
  view.XPSlider = Kit::ProgressBar(xp.Add("Track", {}, {460, 30}));
  xp.Add("Icon", {-236, 0}, {64, 64}).Attach<Image>("icons/xp");
  view.XPPointsText = xp.Add("XPPointsText", {0, -48}).Attach<Label>("", Theme::Sized(Theme::kAmount, 34));
  // Bar, icon and text hang under one node, so a single switch clears the space for the rewards.
  view.ItemsToHideOnSliderUpdated = xp;
}

}  // namespace

RewardIconUI& BuildRewardIcon(Node& row) {
  const RewardTile tile = AddRewardTile(row, "RewardIcon");
  // The sparks start from the centre of the picture, and the order of -1 puts them behind it.
  auto& sparks = tile.node.Add("Sparks", tile.image.GetNode().Position())
                     .SetOrder(-1)
                     .Attach<ParticleEmitter>(ParticleStyle{.sprites = {"effects/spark"}, .speed = 160});
  return tile.node.Attach<RewardIconUI>(RewardCell::View{tile.image, sparks, tile.amount, tile.name});
}

LevelUpUIHandler& BuildLevelUpPanel(Node& parent) {
  const Kit::Panel panel = AddFrame(parent, "PanelLevelUp", "Level Up!", {680, 520});
  // The view must be complete before the handler is attached, because its constructor already
  // listens to the opening and to both buttons.
  LevelUpUIHandler::View view;
  AddLevels(panel.body, view);
  AddXpBar(panel.body, view);
  view.rewardIconLayoutGroup = AddRewardRow(panel.body, kRewardsY);
  view.BtnCollect = AddCollectButton(panel.body);
  view.BtnSkip = Kit::TextButton(panel.body.Add("BtnSkip", {234, -186}, {140, 64}), "Skip", Kit::Tone::Red);
  return panel.root.Attach<LevelUpUIHandler>(view);
}

UpdateCompensationRewardHandler& BuildCompensationPanel(Node& parent) {
  const Kit::Panel panel = AddFrame(parent, "PanelCompensationReward", "A Gift for You", {680, 440});
  auto& message =
      panel.body.Add("TxtMsg", {0, 112}, {520, 84}).Attach<Label>("", Theme::Sized(Theme::kParagraph, 28));
  Node& row = AddRewardRow(panel.body, -10);
  // Both tiles exist from the start with their pictures and names; SetValues fills in the amounts
  // and hides a tile whose amount is not above zero.
  const RewardTile coins = AddRewardTile(row, "CoinItem", "icons/coin_multiple", "Coins");
  const RewardTile gems = AddRewardTile(row, "GemItem", "icons/gem_heap", "Gems");
  return panel.root.Attach<UpdateCompensationRewardHandler>(UpdateCompensationRewardHandler::View{
      message, coins.amount, gems.amount, coins.node, gems.node, AddCollectButton(panel.body)});
}
