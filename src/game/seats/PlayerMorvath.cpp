/*
 * Presents one seat and makes its decisions, reading the shared game state afresh through State().
 * Bids and cards are returned to the caller as task results and not written here, so the tally
 * changes only when the caller has updated the state and calls ShowTally.
 */
#include "game/seats/PlayerMorvath.h"

#include <fmt/core.h>

#include "game/bidding/BidDialogScript.h"
#include "game/bidding/PlayersBubbleMessageController.h"
#include "game/bots/BotHandLogic.h"
#include "game/bots/BotLogic.h"
#include "game/rules/LegalMoves.h"
#include "game/screen/UIManagerMorvath.h"
#include "game/seats/BotsList.h"
#include "game/touch/PlayOptions.h"
#include "game/touch/TouchHandlerMorvath.h"
#include "platform/Random.h"
#include "player/avatars/Avatars.h"
#include "ui/theme/Theme.h"

std::string PlayerMorvath::PlayerName() const {
  return Id == kHumanSeat ? "You" : BotsList::BotProfileList[State().botProfile].BotsName;
}

Sprite PlayerMorvath::GetPlayerSprite() const {
  return Id == kHumanSeat ? Avatars::GetPortrait() : BotsList::BotProfileList[State().botProfile].FaceImage;
}

void PlayerMorvath::ShowIdentity() {
  _view.face->SetSprite(GetPlayerSprite());
  _view.name->SetText(PlayerName());
}

void PlayerMorvath::ShowTally() {
  const SeatState& seat = State();
  // The badge stays hidden until there is a bid. With a bid of 3, two tricks read "2/3" in the
  // accent colour, and three or more turn it to the good colour.
  _view.badge->SetActive(seat.bid != kNoBid);
  _view.tally->SetText(fmt::format("{}/{}", seat.tricks, seat.bid));
  _view.tally->SetColor(seat.tricks >= seat.bid ? Theme::kGood : Theme::kAccent);
}

void PlayerMorvath::ShowTrickWon() {
  ShowTally();
  Tween(_view.badge).ScaleTo(1.2f, 0.15f).Then().ScaleTo(1, 0.15f);
}

void PlayerMorvath::SetOnTurn(bool onTurn) { _view.glow->SetActive(onTurn); }

Task<int> PlayerMorvath::SayHand(int predictedTricks) {
  if (Id == kHumanSeat) {
    Future<int> answer = BidDialogScript::GetInstance().AskForBid(predictedTricks);
    const int bid = co_await answer;
    co_await Seconds(0.2);
    co_return bid;
  }
  auto& bubbles = PlayersBubbleMessageController::GetInstance();
  // The bid is settled before the pauses, which only pace the bubble: one second of "Thinking...",
  // then 0.2 to 0.6 seconds before the number animates.
  const int bid = HandLogicBot(State().hand, predictedTricks);
  bubbles.SetMessage(Id, "Thinking...");
  co_await Seconds(1);
  bubbles.SetMessage(Id, std::to_string(bid));
  co_await Seconds(Random::Range(0.2f, 0.6f));
  bubbles.AnimateTheMessageText(Id);
  co_return bid;
}

Task<PlayingCard> PlayerMorvath::ChooseCard() {
  const GameState& game = CurrentGame();
  const CardList& hand = State().hand;
  // The last card leaves no choice, so neither the bot logic nor the human is asked.
  if (hand.size() == 1) {
    UIManagerMorvath::GetInstance().ShowTopPanel(false);
    co_return hand.front();
  }
  if (Id != kHumanSeat) co_return ChooseBotCard(hand, game.trick, game.played);

  const CardList possible = GetPossibleCards(hand, game.trick, IsAutoPlayOn());
  // With auto play off, the human is asked even when a single card is possible.
  if (possible.size() == 1 && IsAutoPlayOn()) co_return possible.front();
  Future<PlayingCard> choice = TouchHandlerMorvath::GetInstance().AskForCard(possible);
  co_return co_await choice;
}
