/*
 * Picks a bot's card: a forced one at once, otherwise by Lead or Follow, depending on whether the
 * trick is empty. Both choose their rules by the size of the hand, and FirstThatApplies takes the
 * first answer that a rule gives. The rules keep no state, but some draw from Random, so their
 * order and their conditions decide how many draws are made. Several search the whole hand instead
 * of the candidates, so an answer for following must still be checked against the legal cards.
 */
#include "game/bots/AiMorvath.h"

#include <initializer_list>

#include "platform/Random.h"

namespace {

using enum Suit;
using Rule = Choice (*)(const Situation&);

bool OneIn(int outcomes) { return Random::Range(0, outcomes) == 1; }

Choice CardBefore(CardSpan cards, PlayingCard card) {
  // A missing card counts as position 0, so it gives nothing, just as the first card does.
  const int position = GetIndexInList(cards, card).value_or(0);
  return position > 0 ? Choice(cards[position - 1]) : std::nullopt;
}

Choice AceWithQueen(const Situation& now) {
  return FirstCard(now.candidates,
                   [&](PlayingCard card) { return card.IsAce() && now.MayPlay(kQueen, card.Type()); });
}

// A side suit counts only after one or two tricks that everybody followed.
Choice TopSpadeOrSafeTopCard(CardSpan cards, const Situation& now) {
  for (Suit suit : {spade, diamond, heart, clubs}) {
    // The counts must be exact: with five hearts played, hearts are passed over even if the hand
    // holds the highest one left.
    if (suit != spade && now.Played(suit) != 4 && now.Played(suit) != 8) continue;
    if (Choice top = HighestTopCardOfType(cards, now.played, suit)) return top;
  }
  return std::nullopt;
}

// Following with seven cards or more.

Choice CashAceOrGambleOnPromotedCard(const Situation& now) {
  return FirstCard(now.candidates, [&](PlayingCard card) {
    // When the bot is second to play, an ace passes without a draw; later it needs luck. An ace
    // that fails its draw uses up the next one too, and fails in the end, as its low number cannot
    // pass IsPromoted.
    if (card.IsAce() && (now.trick.size() == 1 || OneIn(3))) return true;
    if (!OneIn(2)) return false;
    const int played = now.Played(card.Type());
    return (played <= 4 || (played <= 8 && now.Held(card.Type()) == 1)) && now.IsPromoted(card);
  });
}

Choice FinesseBareAceQueen(const Situation& now) {
  const Choice ace = AceWithQueen(now);
  // With just the ace and queen to play in the suit, the queen goes and the ace stays back.
  if (!ace || CardTypeCount(now.candidates, ace->Type()) != 2) return std::nullopt;
  return PlayingCard::Of(kQueen, ace->Type());
}

Choice TossBetweenAceAndQueen(const Situation& now) {
  const Choice ace = AceWithQueen(now);
  if (!ace) return std::nullopt;
  return OneIn(2) ? *ace : PlayingCard::Of(kQueen, ace->Type());
}

Choice CashTopOfLongSuit(const Situation& now) {
  for (PlayingCard card : now.candidates) {
    if (now.Held(card.Type()) < 5) continue;
    // The top card is sought in the whole hand, not among the candidates, so ChooseBotCard has to
    // check it.
    if (Choice top = now.TopInHand(card.Type())) return top;
  }
  return std::nullopt;
}

Choice CashTopOfOpenedSuit(const Situation& now) {
  for (PlayingCard card : now.candidates) {
    if (now.Played(card.Type()) < 4) continue;
    if (Choice top = now.TopInHand(card.Type())) return top;
  }
  return std::nullopt;
}

Choice KeepKingFromAce(const Situation& now) {
  for (Suit suit : {diamond, heart, clubs, spade}) {
    if (now.MayPlay(kKing, suit) && !now.MayPlay(kAce, suit) && !now.IsPlayed(kAce, suit)) {
      // This returns even when nothing lies before the king, so the suits after this one are not
      // tried.
      return CardBefore(now.candidates, PlayingCard::Of(kKing, suit));
    }
  }
  return std::nullopt;
}

Choice CashPromotedQueen(const Situation& now) {
  return FirstCard(now.candidates, [&](PlayingCard card) {
    return card.CardNum() == kQueen && now.Held(card.Type()) >= 2 && now.IsPromoted(card) &&
           now.Played(card.Type()) <= 7;
  });
}

// Leading with seven cards or more.

Choice DrawTrumpsFromTheTop(const Situation& now) {
  if (now.Holds(kAce, spade) && now.Holds(kKing, spade)) return PlayingCard::Of(kAce, spade);
  // An ace of spades without the king is not led here, because its number is below a queen's. A
  // king or queen passes once all above it is out.
  return FirstCard(now.hand, [&](PlayingCard card) {
    return card.IsSpade() && card.CardNum() >= kQueen && now.IsPromoted(card);
  });
}

Choice LeadUnderThreatenedHonour(const Situation& now) {
  // The honour is a king or queen in a side suit of two cards or more, its ace still unplayed. If
  // the first one found is a king over 4 and 9 of hearts, with the ace elsewhere, the bot leads
  // the 9.
  const Choice honour = FirstCard(now.hand, [&](PlayingCard card) {
    const Suit suit = card.Type();
    if (card.CardNum() < kQueen || suit == spade || now.Held(suit) < 2 || now.IsPlayed(kAce, suit))
      return false;
    return card.CardNum() == kQueen ? !now.IsPlayed(kKing, suit) : !now.Holds(kAce, suit);
  });
  if (!honour) return std::nullopt;
  // Under a queen with nothing lower in her suit lies another suit's card, or none at all.
  return CardBefore(now.hand, *honour).value_or(LowestCard(now.hand));
}

Choice CashPromotedSideCard(const Situation& now) {
  return FirstCard(now.candidates, [&](PlayingCard card) { return !card.IsSpade() && now.IsPromoted(card); });
}

Choice TossOverShortSuitAce(const Situation& now) {
  const Choice ace = FirstCard(now.hand, [&](PlayingCard card) {
    return card.IsAce() && !card.IsSpade() && now.Held(card.Type()) <= 2;
  });
  if (!ace) return std::nullopt;
  return OneIn(2) ? ace : now.LowestInHand(ace->Type());
}

Choice EmptyShortSuit(const Situation& now) {
  for (Suit suit : {heart, clubs, diamond, spade}) {
    if (now.Held(suit) > 2) continue;
    // Spades go by number, which makes their ace a small card.
    const Choice small = FirstCard(now.hand, [&](PlayingCard card) {
      // With the 10 and the ace as the only spades, the 10 is too high and the ace is named.
      return card.Type() == suit && (suit == spade ? card.CardNum() <= 7 : card.PowerVal() <= kJack);
    });
    if (small) return small;
  }
  return std::nullopt;
}

Choice LeadUnderJack(const Situation& now) {
  for (PlayingCard card : now.hand) {
    const Suit suit = card.Type();
    if (card.CardNum() != kJack || now.Holds(kQueen, suit) || now.Holds(kKing, suit) || now.Holds(kAce, suit))
      continue;
    for (int cardNum : {10, 9}) {
      if (now.Holds(cardNum, suit)) return PlayingCard::Of(cardNum, suit);
    }
  }
  return std::nullopt;
}

// With six cards, or the last two.

Choice PlayFirstCandidate(const Situation& now) { return now.candidates.front(); }

Choice CashTopSpade(const Situation& now) { return now.TopInHand(spade); }

Choice LeadMostPlayedSuit(const Situation& now) {
  const Suit suit = MaxnumTaasType(now.played);
  // Without such a card the lead falls to ChooseBotCard, which throws the first card of the hand.
  return FirstCard(now.hand, [&](PlayingCard card) { return card.Type() == suit && !card.IsAce(); });
}

// Following with three to five cards.

Choice TrumpHighOnceSuitRunsOut(const Situation& now) {
  if (!now.candidates.front().IsSpade() || now.trick.front().IsSpade()) return std::nullopt;
  // Nine of the led suit out leaves four, so another seat may well trump too. From then on the
  // last candidate is spent instead of the first.
  return now.Played(now.trick.front().Type()) < 9 ? now.candidates.front() : now.candidates.back();
}

Choice CashTopCandidate(const Situation& now) { return TopSpadeOrSafeTopCard(now.candidates, now); }

Choice DiscardSmallSideCard(const Situation& now) {
  return FirstCard(now.candidates, [&](PlayingCard card) {
    return card.Type() != now.trick.front().Type() && !card.IsSpade() && card.PowerVal() <= 7;
  });
}

// Leading with three to five cards.

Choice DrawTrumpsForHighSideCard(const Situation& now) {
  const Choice exposed = FirstCard(now.candidates, [&](PlayingCard card) {
    return !card.IsSpade() && card.PowerVal() >= 10 && now.Played(card.Type()) >= 8;
  });
  // With no spade in hand this gives nothing, and the next rule is tried.
  return exposed ? now.LowestInHand(spade) : std::nullopt;
}

Choice CashTopCard(const Situation& now) { return TopSpadeOrSafeTopCard(now.hand, now); }

Choice FirstThatApplies(const Situation& now, std::initializer_list<Rule> rules) {
  for (Rule rule : rules) {
    // Rules after the first answer are not run, so their random draws are not made.
    if (Choice choice = rule(now)) return choice;
  }
  return std::nullopt;
}

Choice Lead(const Situation& now) {
  if (now.hand.size() >= 7) {
    return FirstThatApplies(now, {DrawTrumpsFromTheTop, LeadUnderThreatenedHonour, CashPromotedSideCard,
                                  TossOverShortSuitAce, EmptyShortSuit, LeadUnderJack});
  }
  if (now.hand.size() == 6 || now.hand.size() < 3)
    return FirstThatApplies(now, {CashTopSpade, LeadMostPlayedSuit});
  return FirstThatApplies(now, {DrawTrumpsForHighSideCard, CashTopCard});
}

Choice Follow(const Situation& now) {
  if (now.hand.size() >= 7) {
    // The last seat gets no rule at this stage; nothing here means the lowest legal card in
    // ChooseBotCard.
    if (now.trick.size() == 3) return std::nullopt;
    return FirstThatApplies(
        now, {CashAceOrGambleOnPromotedCard, FinesseBareAceQueen, TossBetweenAceAndQueen, CashTopOfLongSuit,
              CashTopOfOpenedSuit, KeepKingFromAce, CashPromotedQueen});
  }
  if (now.hand.size() == 6 || now.hand.size() < 3) return PlayFirstCandidate(now);
  return FirstThatApplies(now, {TrumpHighOnceSuitRunsOut, CashTopCandidate, DiscardSmallSideCard});
}

}  // namespace

Choice BotLogicOstrel(const Situation& now) {
  // Settled before the tree, so that the rules can read the front candidate and a forced card
  // costs no random draw.
  if (now.candidates.empty()) return std::nullopt;
  if (now.candidates.size() == 1) return now.candidates.front();
  return now.trick.empty() ? Lead(now) : Follow(now);
}
