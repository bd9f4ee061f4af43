#include "game/bots/BotLogic.h"

#include "game/bots/AiMorvath.h"
#include "game/rules/LegalMoves.h"
#include "game/rules/Seats.h"

PlayingCard ChooseBotCard(CardSpan hand, CardSpan trick, CardSpan played) {
  const LegalMoves legal = FindLegalMoves(hand, trick);
  const Situation situation{.hand = hand, .trick = trick, .candidates = legal.cards, .played = played};
  if (legal.duty == LegalMoves::Duty::lead) return BotLogicOstrel(situation).value_or(hand.front());

  if (legal.duty == LegalMoves::Duty::win && trick.size() < kSeatCount - 1) {
    // Some rules look at the whole hand and name a card that may not be played.
    const Choice choice = BotLogicOstrel(situation);
    if (choice && CheckCardInList(legal.cards, *choice)) return *choice;
  }
  return LowestCard(legal.cards);
}
