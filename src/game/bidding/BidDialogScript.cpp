/*
 * Runs one question at a time: AskForBid resets the dialog and returns a future, the discs or the
 * hint select a bid, and OK answers with it. A re-deal closes the dialog and leaves the future
 * unanswered.
 */
#include "game/bidding/BidDialogScript.h"

#include "game/bidding/MorvathHaatHint.h"
#include "game/bidding/PlayersBubbleMessageController.h"
#include "game/bidding/RedealOffer.h"
#include "game/conductor/GameManagerMorvath.h"
#include "game/theme/ResourcesLoad.h"

BidDialogScript::BidDialogScript(View view) : _view(view) {
  for (int bid = kMinBid; bid <= kMaxHumanBid; ++bid) {
    Listen(ButtonOf(bid).button->OnClick, [this, bid] { ChangeHaatBtn(bid); });
  }
  Listen(view.hintButton->OnClick, &BidDialogScript::ShowHint);
  ListenWhileActive(view.ok->OnClick, &BidDialogScript::CloseBid);
  ListenWhileActive(view.redeal->OnRedeal, [this] {
    // Closing comes first, so that a dialog opened during the re-deal would not be closed again.
    SetActive(false);
    GameManagerMorvath::GetInstance().ReDistribute();
  });
}

Future<int> BidDialogScript::AskForBid(int predictedTricks) {
  _predictedTricks = predictedTricks;
  // A fresh future, so the last answer cannot be taken for this one. The selection is then cleared
  // before the dialog shows.
  _answer = {};
  ChangeHaatBtn(kNoBid);
  SetActive(true);
  return _answer;
}

void BidDialogScript::ChangeHaatBtn(int bid) {
  _view.hint->HideHint();
  SelectBidButton(bid);
}

void BidDialogScript::ShowHint() {
  // The hinted bid must lie between kMinBid and kMaxHumanBid, because ButtonOf does not check its
  // index.
  const int bid = HintedBid(_predictedTricks);
  _view.hint->ShowHint(ButtonOf(bid).button->GetNode());
  // Not through ChangeHaatBtn, which would hide the hint just shown.
  SelectBidButton(bid);
}

void BidDialogScript::SelectBidButton(int bid) {
  _haatVal = bid;
  for (int each = kMinBid; each <= kMaxHumanBid; ++each) {
    const bool selected = each == bid;
    const BidButton& button = ButtonOf(each);
    button.disc->SetSprite(selected ? ResourcesLoad::GreenButtonCircle : ResourcesLoad::GreyButtonCircle);
    button.number->SetFontSize(selected ? 35 : 25);
  }
  // Hiding OK without a bid also protects CloseBid, which uses _haatVal as an index.
  _view.ok->SetActive(bid != kNoBid);
}

void BidDialogScript::CloseBid() {
  // The number is handed over while the dialog is still open.
  PlayersBubbleMessageController::GetInstance().MoveToDestination(*ButtonOf(_haatVal).number, kHumanSeat);
  _answer.Set(_haatVal);
  SetActive(false);
}
