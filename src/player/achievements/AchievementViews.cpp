/*
 * Builds the achievement panels, their rows and tiles, and the dot, and finds the picture of a
 * record. The builders only lay out nodes and hand references to the components, which fill in
 * texts and pictures later. BuildRow and BuildTile are passed on as functions, so that the lists
 * can make entries when records call for them.
 */
#include "player/achievements/AchievementViews.h"

#include <map>

#include "core/storage/Json.h"
#include "player/achievements/AchievementNotificationDotController.h"
#include "player/achievements/AchievementPanelComponents.h"
#include "player/achievements/CompletedAchievementDisplayer.h"
#include "ui/theme/Kit.h"

namespace {

// The ribbon stays below the counters that rewards fly to, and a cut-off row shows that the list scrolls.
constexpr Vec2 kPanelSize{1040, 524}, kRowSize{964, 92}, kTileSize{230, 192};
constexpr TextStyle kDetail{.size = 21, .color = Theme::kMuted};
constexpr TextStyle kCount{.size = 18, .shadow = kBlack.WithAlpha(0.55f)};

// The picture stays empty until a record is shown.
Image& AddBadge(Node& parent, Vec2 position, float size) {
  return Kit::Portrait(parent.Add("Badge", position, {size, size}), {}, Theme::kAccent);
}

// The disc and the label hang under one node, so a single SetActive switches both.
Node& AddClaimedMark(Node& row, Vec2 position) {
  Node& mark = row.Add("Claimed", position);
  Node& disc = mark.Add("Disc", {0, 14}, {44, 44});
  disc.Attach<Box>(BoxStyle{Theme::kGreen, Theme::kRound, {}, 0, Theme::kSoftShadow});
  disc.Add("Check", {}, {28, 28}).Attach<Image>("icons/check");
  mark.Add("TxtClaimed", {0, -25}).Attach<Label>("Claimed", Theme::Colored(Theme::kCaption, Theme::kGood));
  return mark;
}

// The columns share a width of 964, counted from the middle: the badge spans -468 to -396, the
// texts -376 to -16, the bar 0 to 300 and the button 324 to 464. Widening one means moving its
// neighbours.
AchievementDetailsItem& BuildRow(Node& list) {
  Node& row = list.Add("Achievement", {}, kRowSize);
  row.Attach<Box>(Theme::kWell);
  Node& completed = row.Add("BgCompletedIndicator").Stretch();
  completed.Attach<Box>(BoxStyle{Theme::kBlue, 18, Theme::kAccent, 2.5f});

  const auto addText = [&](const char* name, float y, TextStyle style) -> Label& {
    return row.Add(name, {-196, y}, {360, 36}).Attach<Label>("", Theme::Aligned(style, Align::Left));
  };
  // The two buttons and the claimed mark share this place, since SetUnlockState shows exactly one
  // of them at a time.
  constexpr Vec2 kAction{394, 0}, kActionSize{140, 60};
  constexpr float kMiddle = 150;
  Node& track = row.Add("Progress", {kMiddle, -20}, {300, 26});
  Box& bar = Kit::ProgressBar(track);
  track.Add("Slash").Attach<Label>("/", kCount);
  // The boxes are 130 wide and centred 75 from the slash. The achieved value is right-aligned and
  // ends at -10, the target is left-aligned and starts at 10, so the gap around the slash stays
  // the same however many digits there are.
  const auto addCount = [&](const char* name, float x, Align align) -> Label& {
    return track.Add(name, {x, 0}, {130, 26}).Attach<Label>("", Theme::Aligned(kCount, align));
  };

  return row.Attach<AchievementDetailsItem>(AchievementDetailsItem::View{
      .picture = AddBadge(row, {-432, 0}, 72),
      .heading = addText("Heading", 17, Theme::Sized(Theme::kText, 28)),
      .TxtTitle = addText("TxtTitle", -18, kDetail),
      .SliderProgress = bar,
      .TxtAchievedValue = addCount("TxtAchievedValue", -75, Align::Right),
      .TxtTargetValue = addCount("TxtTargetValue", 75, Align::Left),
      .amounts = RewardAmounts(row.Add("Rewards", {kMiddle, 18})),
      .BtnClaim = Kit::TextButton(row.Add("BtnClaim", kAction, kActionSize), "Claim"),
      .BtnGo = Kit::TextButton(row.Add("BtnGo", kAction, kActionSize), "Go", Kit::Tone::Blue),
      .BgCompletedIndicator = completed,
      .TxtClaimed = AddClaimedMark(row, kAction)});
}

CompletedAchievementDisplayer::Tile BuildTile(Node& list) {
  Node& tile = list.Add("Tile", {}, kTileSize);
  tile.Attach<Box>(Theme::kWell);
  TextStyle detail = Theme::kCaption;
  // Starting from the top keeps a short text right under the heading, whose box ends at -36, where
  // this one begins. Longer texts wrap downwards within the 52 units.
  detail.wraps = detail.fromTop = true;
  return {tile, AddBadge(tile, {0, 42}, 84),
          tile.Add("Heading", {0, -20}, {210, 32}).Attach<Label>("", Theme::Sized(Theme::kAmount, 24)),
          tile.Add("Detail", {0, -62}, {206, 52}).Attach<Label>("", detail)};
}

Node& AddListArea(Node& body) { return body.Add("List").Stretch({20, 40, 20, 14}); }

// Hidden at first, because only the panel's component knows whether its list is empty.
Node& AddNotice(Node& body, const Sprite& picture, std::string headline, std::string hint) {
  Node& notice = body.Add("NoDataInfo").SetActive(false);
  notice.Add("Picture", {0, 80}, {130, 130}).Attach<Image>(picture);
  notice.Add("Headline", {0, -36}).Attach<Label>(std::move(headline), Theme::kTitle);
  notice.Add("Hint", {0, -88}).Attach<Label>(std::move(hint), Theme::Colored(Theme::kText, Theme::kMuted));
  return notice;
}

}  // namespace

AchievementPanelComponents& BuildAchievementsPanel(Node& parent) {
  const Kit::Panel panel = Kit::PopUp(parent, "PanelAchievement", {"Achievements", kPanelSize});
  // Attached to the root of the pop-up, so that ClosePanelAchievement hides the whole panel and
  // not just its list.
  return panel.root.Attach<AchievementPanelComponents>(AchievementPanelComponents::View{
      .Container = Kit::ScrollList(AddListArea(panel.body), 1, {0, 10}),
      .AchievementItemPrefab = BuildRow,
      .NoDataInfoObject = AddNotice(panel.body, "🏆", "No goals right now", "Look in again another day."),
      .LoadingPanelScript = BuildLoadingPanel(panel.root)});
}

Node& BuildCompletedAchievementsPanel(Node& parent) {
  const Kit::Panel panel =
      Kit::PopUp(parent, "PanelCompletedAchievements", {"Earned Achievements", kPanelSize});
  // Four tiles of 230 and three gaps of 14 take 962, about the 964 of a row in the other panel. A
  // wider tile needs fewer columns.
  panel.root.Attach<CompletedAchievementDisplayer>(CompletedAchievementDisplayer::View{
      .TransformAchievementListContainer = Kit::ScrollList(AddListArea(panel.body), 4, {14, 14}),
      .PrefAchievementTile = BuildTile,
      .NoDataInfoObject = AddNotice(panel.body, "🏅", "Nothing earned yet",
                                    "Finish a game to earn your first achievement.")});
  return panel.root;
}

void BuildAchievementDot(Node& button) {
  // The controller sits on the button and switches only the dot, which is hidden until the first
  // check.
  button.Attach<AchievementNotificationDotController>(Kit::Dot(button).SetActive(false));
}

Sprite PictureOf(const AchievementData& achievement) {
  // Loaded on the first call and kept for the rest of the run, because each row asks for its
  // picture whenever it is filled.
  static const auto pictures =
      Json::LoadAsset<std::map<std::string, Sprite>>("data/achievement_pictures.json");
  const auto found = pictures.find(achievement.unlockCondition.identifier);
  return found == pictures.end() ? "🏆" : found->second;
}
