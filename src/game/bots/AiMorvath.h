// The bots' rule tree: a list of rules for each stage of a round, of which the first that applies decides.
// Its quirks are the bots' character, and its order fixes the random draws; do not tidy either.
#pragma once

#include "game/bots/Situation.h"

// The answer may be nothing or, when following, an illegal card; ChooseBotCard deals with both.
Choice BotLogicOstrel(const Situation& now);
