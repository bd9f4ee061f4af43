/*
 * Times one prediction of tricks per iteration over 1000 hands dealt beforehand from a fixed seed,
 * so shuffling stays outside the timing; after the last deal the index wraps round.
 */
#include <benchmark/benchmark.h>

#include "game/bots/HandPredictorMorvath.h"
#include "game/rules/Deck.h"
#include "platform/Random.h"

// The budget is 100 microseconds a deal.
static void BidSimulation(benchmark::State& state) {
  Random::Seed(1);
  CardList deck;
  std::vector<PerSeat<CardList>> deals(1000);
  for (auto& hands : deals) {
    ShuffleTheDeck(deck);
    hands = DealHands(deck, 1);
  }

  std::size_t next = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(PredictTricks(deals[next++ % deals.size()], FirstBidderOf(1), false));
}
BENCHMARK(BidSimulation)->Unit(benchmark::kMicrosecond);
