/*
 * Draws the house ads from a fixed table of campaigns. The campaign number picks the words,
 * pictures and colours, and the format picks the layout: a poster over the whole screen, a banner
 * or a rectangle. The small helpers for card, mark, text and illustration are shared by the
 * layouts. Apart from the Continue button, the views come without behaviour: they return their
 * touch area and close button for the presenter to connect.
 */
#include "ads/house/HouseAdViews.h"

#include "ads/AdsController.h"
#include "ui/theme/Kit.h"

namespace {

// The picture and the props hold either the path of an image or an emoji, and both go to Image in
// the same way.
struct Campaign {
  const char *headline, *slogan, *pitch;
  const char *picture, *leftProp, *rightProp;
  Gradient colors;
};

constexpr Gradient Shades(std::uint32_t top, std::uint32_t bottom) {
  return {Color::Hex(top), Color::Hex(bottom)};
}

// The campaign number selects by position, so reordering or inserting entries changes which
// campaign a given number shows.
constexpr std::array kCampaigns{
    Campaign{"Lucky Wheel", "A free spin every two hours",
             "Give it a whirl: there are coins or gems on every slice.", "🎡", "icons/coin_multiple",
             "icons/gem_heap", Shades(0xe8684f, 0x8f2a58)},
    Campaign{"Daily Rewards", "Keep your streak alive",
             "Drop in each day for a gift, and keep your streak going for bigger ones.", "🎁", "🔥",
             "icons/coin_multiple", Shades(0x9d6bf0, 0x47248f)},
    Campaign{"Grander Tables", "Level up for higher stakes",
             "Open new tables as you play, from the Harbour to the Royal Court.", "🏰", "⛵", "👑",
             Shades(0x4fa3ee, 0x1c4a94)},
    Campaign{"Achievements", "Bold bids pay off",
             "Bold bids and clever tricks earn trophies, and every trophy pays.", "🏆", "🏅", "icons/xp",
             Shades(0x2bb88a, 0x0c5443)},
};

constexpr Vec2 kPosterSize{1060, 470}, kBannerSize{520, 72};
constexpr Color kTextShadow = kBlack.WithAlpha(0.3f);

// The border follows the corner radius: a poster with radius 40 gets 5, a rectangle with 24 gets
// 3. The Touchable is what the presenter listens to for clicks on the ad.
Node& AddCard(Node& parent, std::string name, Vec2 size, const Campaign& campaign, float radius) {
  Node& card = parent.Add(std::move(name), {}, size);
  card.Attach<Box>(BoxStyle{campaign.colors, radius, Theme::kGold, radius / 8, Theme::kSoftShadow});
  card.Attach<Touchable>();
  return card;
}

// Everything scales with the height: at 36 the mark is 61.2 wide, with corners of 10.8 and text of
// 23.76.
void AddAdMark(Node& card, Vec2 corner, Vec2 position, float height) {
  Node& mark = card.Add("AdMark", position, {height * 1.7f, height}).SetAnchor(corner);
  mark.Attach<Box>(BoxStyle{Theme::kGold, height * 0.3f});
  mark.Attach<Label>("Ad", TextStyle{.size = height * 0.66f, .color = Theme::kOnGold});
}

// The style is taken by value, so adding the shadow does not touch the caller's style.
void AddText(Node& card, std::string name, const char* text, Vec2 position, Vec2 size, TextStyle style) {
  style.shadow = kTextShadow;
  card.Add(std::move(name), position, size).Attach<Label>(text, style);
}

// The parts are shares of one size, so the drawing keeps its proportions. At 290 the rays span
// 420.5, the disc 290 and the picture 191.4, and the props of 95.7 sit 121.8 to either side and
// 104.4 below the middle.
void AddIllustration(Node& card, const Campaign& campaign, Vec2 position, float size) {
  Node& art = card.Add("Illustration", position);
  const auto square = [size](float share) { return Vec2{size, size} * share; };
  art.Add("Rays", {}, square(1.45f)).Attach<Image>("effects/rays").SetTint(kWhite.WithAlpha(0.35f));
  art.Add("Disc", {}, square(1))
      .Attach<Box>(BoxStyle{kWhite.WithAlpha(0.18f), Theme::kRound, Theme::kHairline, 2});
  art.Add("Picture", {}, square(0.66f)).Attach<Image>(campaign.picture);
  art.Add("Prop", Vec2{-0.42f, -0.36f} * size, square(0.33f))
      .SetRotation(10)
      .Attach<Image>(campaign.leftProp);
  art.Add("Prop", Vec2{0.42f, -0.36f} * size, square(0.33f))
      .SetRotation(-10)
      .Attach<Image>(campaign.rightProp);
}

HouseAdView BuildPoster(Node& parent, AdFormat format, const Campaign& campaign) {
  const char* name = format == AdFormat::Rewarded  ? "RewardedAd"
                     : format == AdFormat::AppOpen ? "AppOpenAd"
                                                   : "InterstitialAd";
  Node& root = parent.Add(name).Stretch().SetOrder(2);
  // Spans the whole parent, so touches beside the poster land here. This area is not returned, so
  // they do not count as clicks on the ad.
  root.Attach<Touchable>();
  Kit::Background(root);

  // Raised by 40, the poster reaches down to -195. That leaves a strip below for the Continue
  // button or for the reward's progress.
  Node& card = AddCard(root, "Poster", kPosterSize, campaign, 40).SetPosition({0, 40});
  AddAdMark(card, Anchor::TopLeft, {58, -42}, 36);
  AddIllustration(card, campaign, {-270, 0}, 290);
  const auto left = [](TextStyle style, float size) {
    return Theme::Aligned(Theme::Sized(style, size), Align::Left);
  };
  // The text column is 510 wide around 230, from -25 to 485. It clears the disc on the left, which
  // ends at -125, and stays inside the poster's edge at 530.
  AddText(card, "Slogan", campaign.slogan, {230, 118}, {510, 40}, left(Theme::kAmount, 28));
  AddText(card, "Headline", campaign.headline, {230, 56}, {510, 84}, left(Theme::kTitle, 64));
  AddText(card, "Pitch", campaign.pitch, {230, -42}, {510, 110}, left(Theme::kParagraph, 28));
  card.Add("Logo", {15, -148}, {80, 68}).Attach<Image>("logo");
  AddText(card, "Brand", "Only in Morvath", {275, -148}, {420, 40}, left(Theme::kText, 26));

  // A rewarded ad gets no Continue button, since BuildRewardProgress uses that strip.
  if (format != AdFormat::Rewarded) {
    const char* text = format == AdFormat::AppOpen ? "Back to the game" : "Continue";
    Button& go = Kit::TextButton(root.Add("ContinueButton", {0, -270}, {320, 72}), text);
    Button& close = Kit::CloseButton(card);
    // Passes the tap on to the close button, so a single listener there serves both. The captured
    // reference holds because both buttons belong to the same root.
    go.Listen(go.OnClick, [&close] { close.OnClick.Raise(); });
    return {root, card.Get<Touchable>(), close};
  }
  return {root, card.Get<Touchable>(), Kit::CloseButton(card)};
}

Node& BuildRectangle(Node& parent, const Campaign& campaign) {
  // The size comes from the controller, so the card follows the space it announces for this
  // format.
  Node& card = AddCard(parent, "RectangleAd", AdsController::kRecBannerSize, campaign, 24);
  AddAdMark(card, Anchor::TopLeft, {40, -30}, 28);
  AddIllustration(card, campaign, {0, 52}, 170);
  AddText(card, "Headline", campaign.headline, {0, -92}, {390, 52}, Theme::Sized(Theme::kTitle, 40));
  AddText(card, "Slogan", campaign.slogan, {0, -138}, {390, 34}, Theme::Sized(Theme::kAmount, 24));
  return card;
}

Node& BuildBanner(Node& parent, const Campaign& campaign) {
  Node& card = AddCard(parent, "BannerAd", kBannerSize, campaign, 18);
  AddAdMark(card, Anchor::Right, {-38, 0}, 26);
  card.Add("Picture", {-214, 0}, {54, 54}).Attach<Image>(campaign.picture);
  // The text runs from -174 to 186, to the right of the picture, which ends at -187.
  AddText(card, "Headline", campaign.headline, {6, 13}, {360, 34}, Theme::Aligned(Theme::kText, Align::Left));
  AddText(card, "Slogan", campaign.slogan, {6, -16}, {360, 26},
          Theme::Aligned(Theme::Sized(Theme::kAmount, 19), Align::Left));
  return card;
}

// The entries must stand in the order of the AdPosition values, because the value is used as the
// index without a check.
Vec2 AnchorOf(AdPosition position) {
  constexpr std::array kAnchors{Anchor::Top,    Anchor::TopRight,    Anchor::TopLeft,   Anchor::Center,
                                Anchor::Bottom, Anchor::BottomRight, Anchor::BottomLeft};
  return kAnchors[static_cast<int>(position)];
}

}  // namespace

HouseAdView BuildHouseAd(Node& parent, AdFormat format, int campaign, AdPosition position) {
  // The remainder keeps the index within the table: with four campaigns, number 5 shows the entry
  // at 1. It is taken unsigned, so a negative number stays in range too.
  const Campaign& chosen = kCampaigns[campaign % kCampaigns.size()];
  if (IsFullScreen(format)) return BuildPoster(parent, format, chosen);

  Node& card = format == AdFormat::Banner ? BuildBanner(parent, chosen) : BuildRectangle(parent, chosen);
  const Vec2 anchor = AnchorOf(position);
  // The negated anchor moves the card inward from its edge. If the anchor lies half a unit up, a
  // banner 72 high moves down by (72 + 12) / 2 = 42, which leaves a gap of 6.
  card.SetAnchor(anchor).SetPosition(-anchor * (card.Size() + Vec2{12, 12}));
  // The close button stays empty, as these formats have none.
  return {card, card.Get<Touchable>()};
}

// Adds the progress to the poster's own root, so it goes when the ad is destroyed. The status ends
// at 310 and the skip button starts at 330, so they do not overlap. The ad's close button is
// passed along for the countdown to hide and later reveal.
RewardedAdView BuildRewardProgress(const HouseAdView& ad) {
  Node& root = *ad.root;
  auto& status = root.Add("RewardStatus", {0, -252}, {620, 40}).Attach<Label>("", Theme::kAmount);
  Box& bar = Kit::ProgressBar(root.Add("RewardProgress", {0, -294}, {560, 18}));
  Button& skip = Kit::TextButton(root.Add("SkipButton", {430, -262}, {200, 56}), "Skip", Kit::Tone::Blue);
  skip.GetNode().Add("Warning", {0, -48}, {220, 26}).Attach<Label>("and lose the reward", Theme::kCaption);
  return {bar, status, skip, ad.close};
}
