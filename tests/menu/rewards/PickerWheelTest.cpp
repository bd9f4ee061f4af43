/*
 * Checks the prize wheel: how often each piece is drawn, where the wheel comes to rest and how
 * coin prizes grow with the level. The tests give the pieces amounts that reveal their position,
 * spin, wait, and compare the reported prize with the label nearest the pointer. The fixture
 * builds the wheel without pieces, so a test has to set some before a spin can start.
 */
#include "menu/rewards/wheel/PickerWheel.h"

#include <climits>

#include "core/remote/RemoteConfigController.h"
#include "engine/draw/Label.h"
#include "support/EngineTest.h"

namespace {

// Piece i pays i + 1 coins.
WheelPieces WithChances(const std::vector<float>& chances) {
  WheelPieces pieces;
  for (const float chance : chances) pieces.push_back({{.chance = chance, .amount = int(pieces.size()) + 1}});
  return pieces;
}

WheelPieces EvenPieces(int count) { return WithChances(std::vector<float>(count, 1)); }

class PickerWheelTest : public EngineTest {
 protected:
  void Spin() {
    wheel.OnSpinEnd([this](const WheelPiece& piece) { won.push_back(piece.amount); });
    wheel.Spin();
  }

  // By where things are on the screen, not by the wheel's own reckoning.
  int AmountAtPointer() {
    const Vec2 pointer = Root().Find("Pointer")->CanvasPosition();
    // The map sorts by distance, so its first entry is the label closest to the pointer.
    std::map<float, std::string> byDistance;
    for (Node* piece : Root().Find("WheelCircle")->Children()) {
      const Node& value = *piece->Find("RewardValue");
      byDistance[(value.CanvasPosition() - pointer).Length()] = value.Get<Label>()->Text();
    }
    return std::stoi(byDistance.begin()->second);
  }

  PickerWheel& wheel = BuildPickerWheel(Root(), {});
  std::vector<int> won;
};

TEST_F(PickerWheelTest, PiecesComeUpByTheirChances) {
  const auto defaults = RemoteConfigController::ShippedDefaults();
  const auto shipped =
      ParseWheelPieces(std::ranges::find(defaults, "spin_wheel_data", &RemoteData::key)->value);
  ASSERT_EQ(shipped.size(), 8u);

  constexpr int kDraws = 40'000;
  // Two chances of 3e38 add up to more than a float can hold, so the total must be summed in a
  // wider type.
  for (const WheelPieces& pieces : {shipped, WithChances({10, 0, 30}), WithChances({0, 3e38f, 3e38f, 0})}) {
    std::vector<int> hits(pieces.size());
    for (int i = 0; i < kDraws; ++i) ++hits.at(PickPiece(pieces));
    double total = 0;
    for (const auto& piece : pieces) total += piece.chance;
    // The counts may be off by 400, one percent of the draws, but a piece without a chance must
    // not come up even once. Chances of 10, 0 and 30 should give about 10,000, 0 and 30,000.
    for (std::size_t i = 0; i < pieces.size(); ++i)
      EXPECT_NEAR(hits[i], kDraws * (pieces[i].chance / total), pieces[i].chance > 0 ? kDraws / 100 : 0) << i;
  }
  EXPECT_EQ(PickPiece(WithChances({0, 0, 0})), 0);
}

TEST_F(PickerWheelTest, ThePointerRestsOnThePieceThatPaysWhateverTheirNumber) {
  wheel.spinDuration = 1;
  for (const int count : {8, 7, 1, 13, 2, 47}) {
    wheel.SetPieces(EvenPieces(count));
    for (int spin = 0; spin < 20; ++spin) {
      won.clear();
      Spin();
      // A spin lasts one second here, so it has ended by now and must have reported exactly one
      // prize.
      Wait(1.1);
      ASSERT_EQ(won, std::vector{AmountAtPointer()}) << count << " pieces";
    }
  }
}

TEST_F(PickerWheelTest, ASpinIsNotDisturbedByASecondOneOrByNewPieces) {
  wheel.SetPieces(WithChances({0, 0, 0, 1, 0, 0, 0, 0}));
  Spin();
  Wait(4);
  wheel.Spin();
  // The new pieces arrive while the wheel turns and must wait: this spin still pays 4, and only
  // the next one can land on piece 2.
  wheel.SetPieces(WithChances({0, 1}));
  Wait(3.8);
  EXPECT_TRUE(won.empty());
  Wait(10);
  EXPECT_EQ(won, std::vector{4});
  EXPECT_EQ(AmountAtPointer(), 4);

  Spin();
  Wait(9);
  EXPECT_EQ(won, (std::vector{4, 2}));
  EXPECT_EQ(AmountAtPointer(), 2);

  Engine::Get().Draw();
  Wait(1);
  // Once the resting wheel has been drawn, another second must not ask for a new picture.
  EXPECT_FALSE(Engine::Get().Draw());
}

TEST_F(PickerWheelTest, WithoutPiecesItDoesNotSpin) {
  Spin();
  EXPECT_FALSE(wheel.IsSpinning());
  Wait(9);
  EXPECT_TRUE(won.empty());
}

TEST(WheelPieceTest, CoinsGrowWithTheLevel) {
  const struct {
    int currency, amount, level;
    float multiplier;
    int expected;
  } cases[] = {{0, 250, 12, 1, 3000},  {0, 333, 37, 1, 12'000}, {1, 5, 37, 1, 5},
               {0, 100, 8, 0.5f, 200}, {0, 100, 8, -3, 100},    {0, INT_MAX, 99, 1e30f, 2'000'000'000}};
  for (const auto& c : cases) {
    WheelPieces pieces{{{.CurrencyType = c.currency, .amount = c.amount}}};
    ScaleForLevel(pieces, c.level, c.multiplier);
    EXPECT_EQ(pieces[0].amount, c.expected) << c.amount << " at level " << c.level;
  }
}

}  // namespace
