// One suit's line in the card history: its thirteen ranks, coloured by whether they have been played.
#pragma once

#include <string>

#include "game/rules/PlayingCard.h"

struct ThrownCardsStyle {
  bool DisplayInDescendingPowerValue = true;  // Otherwise from the ace up to the king.
  bool ShowThrownCardsAtLast = true;          // Then the played ranks, from the ace down.
  bool StrikeTheDisabledCharacter = false;    // Needs a font with the combining long stroke.
  std::string_view NormalCharacterColor = "#ffffff", DissableCharacterColor = "#808080";
};

std::string GetUpdatedThrownCardsString(Suit suit, CardSpan thrown, const ThrownCardsStyle& style = {});
