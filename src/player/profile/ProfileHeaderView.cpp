/*
 * Builds the pieces of the profile header: portrait, name, single statistics and the XP bar with
 * its level badge. Each builder creates the visible element and attaches a component that fills it
 * from the profile and follows later changes. Sizes are worked out from the node's height during
 * the call, so the node needs its size beforehand.
 */
#include "player/PlayerViews.h"
#include "player/avatars/Avatars.h"
#include "player/profile/ProfileUpdaters.h"
#include "ui/theme/Kit.h"

Image& BuildPlayerAvatar(Node& node) {
  Image& picture = Kit::Portrait(node, {}, Theme::kAccent);
  node.Attach<ProfileImageScript>(picture, Avatars::GetPortrait());
  return picture;
}

Label& BuildPlayerName(Node& node, TextStyle style) {
  Label& label = node.Attach<Label>("", style);
  node.Attach<ProfileNameScript>(label);
  return label;
}

Label& BuildPlayerStat(Node& node, EPlayerStats stat, TextStyle style) {
  // The "0" stays for a statistic that PlayerStatsUpdater does not show, such as `games_lost`.
  Label& label = node.Attach<Label>("0", style);
  node.Attach<PlayerStatsUpdater>(stat, label);
  return label;
}

void BuildXpBar(Node& node) {
  // At a height of 40 the track is 18 high and stops 32 short of the right edge, where the badge
  // takes up 40.
  const float height = node.Size().y;
  // The track ends just under the badge, so that the last of a level's progress still shows.
  Box& bar = Kit::ProgressBar(node.Add("Track", {}, {0, height * 0.45f}).StretchX(0, height * 0.8f));
  // Stays empty if the profile has no statistics, because the updater then sets nothing.
  bar.SetFill(0);
  node.Attach<PlayerStatsProgressUpdater>(bar);

  Node& badge = node.Add("LevelBadge", {-height / 2, 0}, {height, height}).SetAnchor(Anchor::Right);
  badge.Attach<Box>(Theme::kGoldPill);
  BuildPlayerStat(badge.Add("Level").Stretch({3, 0, 3, 0}), EPlayerStats::level,
                  {.size = height * 0.58f, .color = Theme::kOnGold});
}

Button& BuildProfileHeader(Node& node) {
  // A header 60 high gets a portrait 60 wide and starts its text at 74.
  const float height = node.Size().y, textLeft = height + 14;
  BuildPlayerAvatar(node.Add("Avatar", {height / 2, 0}, {height, height}).SetAnchor(Anchor::Left));
  BuildPlayerName(
      node.Add("PlayerName", {0, height * 0.23f}, {0, height * 0.42f}).StretchX(textLeft, height * 0.4f),
      {.size = height * 0.3f, .align = Align::Left});
  BuildXpBar(node.Add("XpBar", {0, -height * 0.19f}, {0, height * 0.48f}).StretchX(textLeft));
  return Kit::BareButton(node);
}
