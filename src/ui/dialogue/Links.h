// Links that the player follows out of the game.
#pragma once

#include <string_view>

// Hands the address to the browser. Where the machine cannot open it, a message names it, to be opened by
// hand.
void OpenLink(std::string_view url);
