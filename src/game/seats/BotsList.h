// The computer players that may sit at the table. Saved games refer to them by their place in this list.
#pragma once

#include <array>
#include <vector>

struct BotProfile {
  const char* FaceImage;
  const char* BotsName;
};

namespace BotsList {

inline constexpr std::array<BotProfile, 8> BotProfileList{{{"🦊", "Rowan"},
                                                           {"🦉", "Tobin"},
                                                           {"🐼", "Mira"},
                                                           {"🐨", "Juno"},
                                                           {"🐸", "Basil"},
                                                           {"🐰", "Poppy"},
                                                           {"🐻", "Bruno"},
                                                           {"🐧", "Nell"}}};

std::vector<int> GetBotsList(int numberOfBots);  // Different profiles, drawn at random.

}  // namespace BotsList
