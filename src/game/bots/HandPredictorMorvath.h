// Plays a deal out in memory, to tell the bots' bids and the human's hint how many tricks each seat may take.
#pragma once

#include "game/rules/PlayingCard.h"
#include "game/rules/Seats.h"

// Hands and answer are by seat; the hands are of one size and are played in the order they lie, so the
// human's comes as it is laid out. The first bidder, whoever that is, throws the first card that the human
// would be offered (hence `autoPlay`); the others play as bots.
PerSeat<int> PredictTricks(PerSeat<CardList> hands, int firstBidder, bool autoPlay);
