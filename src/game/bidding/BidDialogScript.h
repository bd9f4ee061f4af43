// The human's bid dialog, with its hint and its re-deal. It leaves the hand and the top bar in view and in
// reach.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/widgets/Button.h"
#include "game/rules/Bids.h"
#include "game/scene/TablePart.h"

class MorvathHaatHint;
class RedealOffer;

class BidDialogScript : public TablePart<BidDialogScript> {
 public:
  struct BidButton {
    Ref<Button> button;
    Ref<Image> disc;
    Ref<Label> number;
  };
  struct View {
    std::array<BidButton, kMaxHumanBid> bids;
    Ref<Button> ok, hintButton;
    Ref<MorvathHaatHint> hint;
    Ref<RedealOffer> redeal;
  };

  explicit BidDialogScript(View view);

  // Opens the dialog. On OK it closes and flies the number to the human's badge. The caller stores and counts
  // the bid. After a re-deal there is no answer.
  Future<int> AskForBid(int predictedTricks);

 private:
  const BidButton& ButtonOf(int bid) const { return _view.bids[bid - kMinBid]; }

  void ChangeHaatBtn(int bid);
  void ShowHint();
  void SelectBidButton(int bid);  // kNoBid selects none.
  void CloseBid();

  View _view;
  Future<int> _answer;
  int _haatVal = kNoBid, _predictedTricks = 0;
};

void BuildBidDialog(Node& root);
