/*
 * Puts a carousel through drags, flings, wheel turns, jumps and reloads, and looks at which tile
 * comes to rest in the centre. Pointer input goes through the virtual device. Settled gives an
 * index into `tiles`, not into the carousel's own order, and the two differ once a tile is
 * inactive. A swipe to the left has a negative distance and leads to higher indices.
 */
#include "core/bridges/RewardScaling.h"
#include "engine/draw/Box.h"
#include "engine/time/Time.h"
#include "platform/VirtualDevice.h"
#include "support/EngineTest.h"
#include "ui/carousel/ICarouselTable.h"
#include "ui/carousel/ScrollListHelper.h"

namespace {

struct Tile : Button, ICarouselTable {
  Tile(int level, int fee) : level(level), fee(fee) {}
  int UnlockLevel() const override { return level; }
  int TotalEntryFee() const override { return fee; }

  int level, fee;
};

// Eight tiles, 300 apart, for the levels 1, 6, 11... and the fees 0, 500, 1000...
class ScrollSnapRectTest : public EngineTest {
 protected:
  ScrollSnapRectTest() {
    // Game time stands still, so the carousel has to move without it.
    Time::SetScale(0);
    for (int i = 0; i < 8; ++i)
      tiles.push_back(Root().Add("Tile", {}, {200, 300}).Attach<Tile>(1 + 5 * i, 500 * i).GetNode());
    list.AddNewItems(tiles, true, 0, false);
    Wait(1);
  }

  // The tile that comes to rest exactly in the centre, or -1.
  int Settled() {
    Wait(2);
    for (int i = 0; i < std::ssize(tiles); ++i)
      if (tiles[i]->IsActive() && tiles[i]->CanvasPosition().x == 0) return i;
    return -1;
  }

  // Moves in equal steps, one per frame. Frames held at the end let the speed die down, which
  // makes the release the end of a drag and not a fling.
  void Swipe(float distance, int frames, int framesHeld) {
    VirtualDevice::Send({InputEvent::PointerDown, {640, 360}});
    Frames(1);
    for (int i = 1; i <= frames; ++i, Frames(1))
      VirtualDevice::Send({InputEvent::PointerMove, {640 + distance * i / frames, 360}});
    Frames(framesHeld);
    VirtualDevice::Send({InputEvent::PointerUp, {640 + distance, 360}});
    Frames(1);
  }

  ScrollListHelper& list = BuildCarousel(Root().Add("Carousel", {}, {1280, 500}));
  std::vector<Ref<Node>> tiles;
};

// A drag of 20 falls back, while one of 40 already turns to the neighbour, though the tiles are
// 300 apart. A long one goes to the nearest: 580 is almost two tiles, so it leads from 3 to 1.
// Beyond either end there is nothing to turn to.
TEST_F(ScrollSnapRectTest, ASlowDragTurnsOneItemOrReturns) {
  const struct {
    int from, distance, to;
  } cases[] = {{3, 40, 2}, {3, -40, 4}, {3, 20, 3}, {0, 40, 0}, {7, -400, 7}, {3, -200, 4}, {3, 580, 1}};
  for (const auto& c : cases) {
    list.ScrollTo(c.from, true);
    Swipe(c.distance, 20, 20);
    EXPECT_EQ(Settled(), c.to) << c.from << " by " << c.distance;
  }
}

// Released at speed, a swipe of 300, which is one tile's spacing, carries on from tile 0 to tile
// 4. The one from tile 5 ends at the last tile.
TEST_F(ScrollSnapRectTest, AFlingCarriesOnSmoothlyAndNeverTurnsBack) {
  const struct {
    int from, distance, frames, to;
  } cases[] = {{0, -60, 6, 1}, {0, -170, 15, 1}, {0, -300, 6, 4}, {7, 300, 6, 3}, {5, -400, 4, 7}};
  for (const auto& c : cases) {
    list.ScrollTo(c.from, true);
    Swipe(c.distance, c.frames, 0);
    for (int frame = 0; frame < 100; ++frame) {
      const float x = list.GetContainer().Position().x, scale = tiles[c.to]->Scale().x;
      Frames(1);
      // The product is negative only if the container moves against the swipe.
      ASSERT_GE((list.GetContainer().Position().x - x) * c.distance, 0) << c.distance;
      ASSERT_NEAR(tiles[c.to]->Scale().x, scale, 0.06f) << c.distance;
    }
    EXPECT_EQ(Settled(), c.to) << c.distance;
    EXPECT_FLOAT_EQ(tiles[c.to]->Scale().x, 1.25f);
    // Picks an end of the row that is at least three tiles away from the one in the centre.
    EXPECT_FLOAT_EQ(tiles[c.from == 0 ? 7 : 0]->Scale().x, 0.85f);
  }
  // Once drawn, a carousel at rest must not ask to be drawn again.
  Engine::Get().Draw();
  Frames(1);
  EXPECT_FALSE(Engine::Get().Draw());
}

// The notches add up to -3.5. Three whole ones turn three tiles, and the half left over moves
// nothing.
TEST_F(ScrollSnapRectTest, TheWheelStepsByWholeNotches) {
  for (const float notches : {-1.f, -1.f, -.5f, -.5f, -.5f}) {
    VirtualDevice::Send({InputEvent::Wheel, {640, 360}, notches});
    Frames(1);
  }
  EXPECT_EQ(Settled(), 3);
  VirtualDevice::Send({InputEvent::Wheel, {640, 360}, 20});
  EXPECT_EQ(Settled(), 0);
}

TEST_F(ScrollSnapRectTest, IndicesAreClamped) {
  for (const bool directly : {true, false}) {
    list.ScrollTo(99, directly);
    EXPECT_EQ(Settled(), 7);
    list.ScrollTo(-3, directly);
    EXPECT_EQ(Settled(), 0);
  }
  list.AddNewItems(tiles, true, 99, true);
  EXPECT_TRUE(list.Carousel().IsGliding());
  EXPECT_EQ(Settled(), 7);

  // An empty carousel has to put up with jumps and swipes, and none of the old tiles may remain in
  // the centre.
  list.AddNewItems({}, true, 3, true);
  list.ScrollTo(1, false);
  list.JumpToUnlockedIndex(2);
  Swipe(300, 5, 0);
  EXPECT_EQ(Settled(), -1);
}

// A multiple of 2 gives 80 per frame and 6 gives 240, so the plain speed is 40. Tile 7 is 2100
// away, which leaves the glide well under way in the second frame, the one measured.
TEST_F(ScrollSnapRectTest, ASpedUpGlideMovesItsMultipleOfTheSnapSpeed) {
  for (const auto& [multiplier, step] : {std::pair{2.f, 80.f}, {6.f, 240.f}}) {
    list.ScrollTo(0, true);
    list.Carousel().SetInitialPositionForFirstLoad(7, multiplier);
    Frames(1);
    const float before = tiles[0]->CanvasPosition().x;
    Frames(1);
    EXPECT_FLOAT_EQ(before - tiles[0]->CanvasPosition().x, step) << multiplier;
    EXPECT_EQ(Settled(), 7);
  }
}

TEST_F(ScrollSnapRectTest, ATappedNeighbourComesToTheCentre) {
  EXPECT_FALSE(list.NeedsScrollToCenter(*tiles[0]));
  // Asking also starts the scroll if one is needed.
  EXPECT_TRUE(list.NeedsScrollToCenter(*tiles[2]));
  EXPECT_EQ(Settled(), 2);

  tiles[1]->SetActive(false);
  // Index 1 counts only active tiles, so it now means tile 2.
  list.Carousel().Reload(false, 1, false);
  EXPECT_EQ(Settled(), 2);
}

// At level 7, tiles 0 and 1 are unlocked; 400 coins do not cover the 500 of tile 1, but exactly
// 500 do. Coins of -1 set no limit. With nothing unlocked, the first tile is taken.
TEST_F(ScrollSnapRectTest, TheBestTableIsUnlockedAndAffordable) {
  const struct {
    int level, coins, best;
  } cases[] = {{7, 400, 0}, {7, 500, 1}, {7, -1, 1}, {12, -1, 2}, {99, 1600, 3}, {0, -1, 0}};
  for (const auto& c : cases) {
    RewardScaling::PlayerLevel = [level = c.level] { return level; };
    list.JumpToPlayableUnlockedIndex(7, c.coins);
    EXPECT_EQ(Settled(), c.best) << c.level << " with " << c.coins;
  }
}

TEST_F(ScrollSnapRectTest, TheDemoAddsAndRemovesItemsInAColumn) {
  auto& demo = BuildCarousel(Root().Add("Column", {}, {300, 700}), ScrollView::Axis::Vertical);
  demo.ItemPrefab = [](Node& parent) -> Node& {
    return parent.Add("", {}, {100, 100}).Attach<Box>(BoxStyle{kWhite}).GetNode();
  };
  for (int i = 0; i < 3; ++i) demo.AddNewItem();
  Swipe(0, 1, 0);
  Drag({640, 400}, {640, 50});
  Wait(2);
  EXPECT_EQ(Root().Find("NewItem2")->CanvasPosition().y, 0);
  demo.RemoveItem();
  // The column recentres on the new last item at once, without a wait.
  EXPECT_EQ(Root().Find("NewItem1")->CanvasPosition().y, 0);
  EXPECT_EQ(Root().Find("NewItem0")->CanvasPosition().y, 150);
}

TEST_F(ScrollSnapRectTest, AStoppedGlideSnapsToTheNearestAndARefreshClosesGaps) {
  ScrollSnapRect& carousel = list.Carousel();
  carousel.ItemSelected(*tiles[7]);
  ASSERT_TRUE(WaitUntil([&] { return carousel.GetNearestItem() == 3; }));
  carousel.StopPositionLerp();
  // It stopped between two tiles and stays there, so no tile is centred.
  EXPECT_EQ(Settled(), -1);
  // With true it goes to the nearest item, 3, and not to the 0 that is passed.
  carousel.LerpToItem(0, true);
  EXPECT_EQ(Settled(), 3);

  Time::SetScale(1);
  tiles[1]->SetActive(false);
  carousel.Run(carousel.RefreshSize());
  // The carousel keeps its fourth place, and with tile 1 gone that place holds tile 4.
  EXPECT_EQ(Settled(), 4);

  RewardScaling::PlayerLevel = [] { return 11; };
  list.ScrollToUnlockedItem();
  // Tile 2 unlocks at exactly level 11.
  EXPECT_EQ(Settled(), 2);
}

}  // namespace
