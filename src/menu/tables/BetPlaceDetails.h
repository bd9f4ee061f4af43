// One table's tile: it shows the fee and the lock, and reports taps.
#pragma once

#include "engine/draw/Label.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/widgets/Button.h"
#include "ui/carousel/ICarouselTable.h"

struct TableLook;

// Keeps a table's terms together with the parts that show them. The level and the fee are also
// read from outside through ICarouselTable, and both are 0 until SetData has run.
class BetPlaceDetails : public Component, public ICarouselTable {
 public:
  using OnClicked = std::function<void(int coinsPerPoint, int entryFee, int gemsPerGame, int level)>;

  // BuildTableTile fills this in, and the component keeps a copy. The button must be set by then,
  // as the constructor already listens to it.
  struct View {
    Ref<Button> button;
    Ref<Node> PanelLocked, LockedLabelBackImg, Padlock;
    Ref<Node> EntryFeePanel, FreeBadge, GemsTextSection, CoinTextSection, CoinPerPointSection;
    Ref<Label> TxtEntryCoins, TxtCoinsPerPoint, TxtGemsPerGame, TxtLevel;
    Ref<ParticleEmitter> Sparks;
  };

  explicit BetPlaceDetails(const View& view);

  static int GetMinCoins(int entryFeeUnity, bool calculatePerPoint);

  void SetData(int entryUnitFee, int lvl, int gemsPerGame, bool feeIsCalculatedPerPoint, OnClicked onClicked,
               bool cityIsUnlocked);
  // Relies on the fee and gems stored by SetData, so it must come after it. It switches the parts
  // at once, without animation.
  void UpdateLockState(bool cityIsUnlocked);
  void UnlockWithAnimation();  // Also counts the table as newly reached.

  int UnlockLevel() const override { return _level; }
  int TotalEntryFee() const override { return _totalEntryFee; }

 private:
  void Clicked();
  Sequence PlayUnlocked();

  View _view;
  // May be empty, in which case a tap is only logged.
  OnClicked _onClickedAction;
  int _totalEntryFee = 0, _gemsPerGame = 0, _coinPerPoint = 0, _level = 0;
};

BetPlaceDetails& BuildTableTile(Node& node, const TableLook& look);
