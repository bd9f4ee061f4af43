/*
 * Holds the tutorial's seven pages as a constant table of title, text and a function that draws
 * the picture, and hands it out as a span. The draw functions hold only data: they pass literal
 * cards or tiles to AddTrick for cards played in turn, AddHand for an overlapping row, or AddTiles
 * for boxes with an icon and a value. Both card builders place their cards through AddCard. The
 * builders add children and clear nothing, so the caller must supply an empty node.
 */
#include "menu/tutorial/TutorialPages.h"

#include <fmt/core.h>

#include "engine/scene/Layout.h"
#include "ui/theme/Kit.h"

namespace {

constexpr Vec2 kCardSize{100, 140};
constexpr TextStyle kNote{.size = 22, .shadow = kBlack.WithAlpha(0.3f)};

// The order counts: AddCard multiplies the suit by 13 to find the face image, so moving a suit
// would show the wrong cards.
enum Suit { Spades, Hearts, Clubs, Diamonds };
// The ace is 1 because each suit's face images start with it, although it is the highest card in
// play. Ranks 2 to 10 are written as plain numbers.
enum Rank { Ace = 1, Jack = 11, Queen, King };

struct Example {
  int rank;
  Suit suit;
  bool marked = false;
  const char* note = "";
};

struct Tile {
  const char *picture, *value, *note;
  Color color = Theme::kAccent;
};

Node& AddCard(Node& parent, const Example& card, Vec2 position) {
  Node& node = parent.Add("Example", position, kCardSize);
  if (card.marked)
    node.Add("Glow", {}, kCardSize * Vec2{1.3f, 1.22f})
        .Attach<Image>("Images/CardsBack/Card-Glow", Image::Fit::Stretch);
  // Face images are numbered from 0, 13 to a suit: the ace of spades is 0, the queen of hearts 1 *
  // 13 + 12 - 1 = 24, the king of diamonds 51.
  node.Add("Face").Stretch().Attach<Image>(fmt::format("Images/cards/0/{}", card.suit * 13 + card.rank - 1));
  return node;
}

void AddTrick(Node& picture, std::initializer_list<Example> cards) {
  // Made for four cards, at x = -300, -100, 100 and 300. A fifth would sit at 500, beyond the
  // picture's half width of 440.
  for (float x = -300; const Example& card : cards) {
    AddCard(picture, card, {x, 30});
    picture.Add("Note", {x, -82}, {190, 60})
        .Attach<Label>(card.note, Theme::Colored(kNote, card.marked ? Theme::kAccent : kWhite));
    // The arrow stands halfway to the next card, so the last card, at 300, gets none.
    if (x < 300) picture.Add("Arrow", {x + 100, 30}, {36, 36}).SetAlpha(0.6f).Attach<Image>("icons/next");
    x += 200;
  }
}

// Marked cards stand out of the hand.
void AddHand(Node& picture, std::initializer_list<Example> cards, const char* note) {
  // Centers the row: 13 cards run from -28 * 12 = -336 to 336. The step of 56 is less than the
  // card width of 100, so neighbors overlap.
  for (float x = -28.f * (cards.size() - 1); const Example& card : cards) {
    AddCard(picture, card, {x, card.marked ? 38.f : 14.f});
    x += 56;
  }
  picture.Add("Note", {0, -90}).Attach<Label>(note, kNote);
}

void AddTiles(Node& picture, std::initializer_list<Tile> tiles) {
  picture.Attach<Layout>(Layout::Row(16));
  // Four tiles get (880 - 36) / 4 - 16 = 195 each; with three gaps of 16 they take 828 of the 880.
  const float width = (TutorialPage::kPictureSize.x - 36) / tiles.size() - 16;
  for (const Tile& tile : tiles) {
    Node& node = picture.Add("Tile", {}, {width, 200});
    node.Attach<Box>(Theme::kWell);
    node.Add("Picture", {0, 50}, {68, 68}).Attach<Image>(tile.picture);
    node.Add("Value", {0, -16}, {width - 20, 48}).Attach<Label>(tile.value, TextStyle{34, tile.color});
    node.Add("Note", {0, -64}, {width - 20, 40}).Attach<Label>(tile.note, kNote);
  }
}

void DrawRanks(Node& picture) {
  AddHand(picture,
          {{2, Hearts},
           {3, Hearts},
           {4, Hearts},
           {5, Hearts},
           {6, Hearts},
           {7, Hearts},
           {8, Hearts},
           {9, Hearts},
           {10, Hearts},
           {Jack, Hearts},
           {Queen, Hearts},
           {King, Hearts},
           {Ace, Hearts, true}},
          "In every suit the 2 is the lowest card and the ace the highest");
}

void DrawTrick(Node& picture) {
  AddTrick(picture, {{9, Hearts, false, "Leads\na heart"},
                     {Queen, Hearts, false, "Must\ngo higher"},
                     {4, Hearts, false, "Can't beat it,\nplays low"},
                     {Ace, Hearts, true, "Takes\nthe trick"}});
}

void DrawTrump(Node& picture) {
  AddTrick(picture, {{Ace, Diamonds, false, "Leads\na diamond"},
                     {6, Diamonds, false, "Follows\nsuit"},
                     {3, Spades, true, "No diamonds:\ntrumps and wins"},
                     {King, Diamonds, false, "Must still\nfollow suit"}});
}

void DrawBid(Node& picture) {
  AddHand(picture,
          {{4, Spades},
           {8, Spades},
           {King, Spades, true},
           {Ace, Spades, true},
           {3, Hearts},
           {7, Hearts},
           {Ace, Hearts, true},
           {2, Clubs},
           {6, Clubs},
           {9, Clubs},
           {5, Diamonds},
           {8, Diamonds},
           {10, Diamonds}},
          "Three likely winners: a bid of 3 suits this hand");
}

void DrawScores(Node& picture) {
  // The figures follow the rule in the page's text: a bid of 3 with two extra tricks scores 3 + 2
  // * 0.1 = 3.2.
  AddTiles(picture, {{"🎯", "+3.0", "Bid 3, took 3", Theme::kGood},
                     {"✨", "+3.2", "Bid 3, took 5", Theme::kGood},
                     {"💔", "-3.0", "Bid 3, took 2", Theme::kBad},
                     {"👑", "You win!", "Bid 8, took 8"}});
}

void DrawPayout(Node& picture) {
  // With the stake of 150 from the page's text, the losers pay 50 + 100 + 150, which is the
  // winner's 300.
  AddTiles(picture, {{"🥇", "+300", "1st takes it all", Theme::kGood},
                     {"🥈", "-50", "2nd pays 1/3", Theme::kBad},
                     {"🥉", "-100", "3rd pays 2/3", Theme::kBad},
                     {"icons/coin", "-150", "4th pays in full", Theme::kBad}});
}

void DrawRewards(Node& picture) {
  AddTiles(picture, {{"📅", "Daily", "A gift each day"},
                     {"🎡", "Spin", "Try your luck"},
                     {"🎁", "Free", "Top up coins"},
                     {"🏆", "Goals", "Prizes for feats"}});
}

// Pages appear in this order. The panel takes its dots and its last page from the size of this
// table, so a new page needs no change there.
constexpr TutorialPage kPages[] = {
    {"The Game",
     "You play five rounds against three opponents. Each round you get 13 cards, say how many tricks you "
     "will "
     "take, and try to take them. The highest total wins.",
     DrawRanks},
    {"Taking a Trick",
     "A trick is one card from each player. You must follow the suit that was led, and beat the best card if "
     "you "
     "can. The highest card takes the trick and leads the next.",
     DrawTrick},
    {"Spades Are Trumps",
     "Any spade beats every other suit. Out of the suit that was led? Then you must play a spade if you have "
     "one that would win the trick so far. Otherwise, play any card.",
     DrawTrump},
    {"Your Bid",
     "Before the first trick, bid from 1 to 8: the tricks that you promise to take. Count your aces and high "
     "spades, and bid low when in doubt.",
     DrawBid},
    {"Scoring",
     "Make your bid to score it, plus 0.1 for each extra trick. Fall short and you lose as many points as "
     "you bid. The boldest bid is 8: make it, and you win the whole game on the spot.",
     DrawScores},
    {"Winning Coins",
     "At the end, the others pay the winner a share of the table's stake, here 150. A total below zero pays "
     "double, and a winner with 20 points doubles everything.",
     DrawPayout},
    {"Rewards",
     "Playing earns XP, and new levels open richer tables. A red dot on a button means that a reward is "
     "waiting there. Short of coins? The Practice table is always free.",
     DrawRewards},
};

}  // namespace

// The table has static storage, so the span and the pointers in it stay valid for the whole run.
std::span<const TutorialPage> TutorialPages() { return kPages; }
