/*
 * Builds a seat's portrait and name and writes coin changes. AddSeatHeading leaves both empty;
 * Show fills them from the player at that seat and can be repeated when the player changes.
 */
#include "game/scoreboard/SeatHeading.h"

#include "core/format/NumberFormatter.h"
#include "game/seats/PlayersManagerMorvath.h"
#include "ui/theme/Kit.h"

void SeatHeading::Show(int seat) const {
  face->SetSprite(PlayerAt(seat).GetPlayerSprite());
  name->SetText(PlayerAt(seat).PlayerName());
}

SeatHeading AddSeatHeading(Node& parent, int seat, Vec2 position, float portraitSize) {
  const bool human = seat == kHumanSeat;
  Node& portrait = parent.Add("Portrait", position, {portraitSize, portraitSize});
  Node& name =
      parent.Add("Name_" + std::to_string(seat), position - Vec2{0, portraitSize / 2 + 18}, {140, 30});
  return {Kit::Portrait(portrait, {}, human ? Theme::kAccent : kWhite),
          name.Attach<Label>("", TextStyle{.size = 22, .color = human ? Theme::kAccent : kWhite})};
}

void ShowCoinChange(Label& label, int change, bool ownSign) {
  // With `ownSign`, -1500 becomes a minus and the short form of 1500. Zero counts as a gain, with
  // a plus and in green.
  const char* sign = !ownSign ? "" : change < 0 ? "-" : "+";
  label.SetText(sign + NumberFormatter::FormatNumberTo3Char(ownSign ? std::abs(change) : change));
  label.SetColor(change < 0 ? Theme::kBad : Theme::kGood);
}
