// The files that the game keeps in its data directory, by the names that its features write them under.
// These, the store's own files, the cached bundles and what is kept aside of them are the game's; nothing
// else in the folder is ever read, moved or counted, for it belongs to the player or to another program. A
// cached bundle is held to its checksum whenever it is used and fetched again when it cannot be read, so the
// start leaves it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace DataFiles {

// Written and read whole. The game keeps a copy of each as it is on disk, for when the machine refuses a
// read.
inline constexpr std::string_view kWhole[] = {
    "Key_player_info_save.txt",        // The profile.
    "KEY_store_inventory_data.txt",    // The inventory.
    "KEY_store_achievement_data.txt",  // The achievements.
    "daily_reward_file.txt",           // The calendar of the daily rewards.
    "device_id",
    "bundles/catalog.json",  // The last catalogue of bundles.
};

// Only added to, and never read back whole: the start makes sure that it may read them, and keeps nothing.
inline constexpr std::string_view kLogs[] = {"analytics.jsonl"};

// The longest name that the game gives a file in the folder, and a little more: a cached bundle's, "bundles/"
// and a checksum of 64 hex digits, with what is added to it (".decoding", ".damaged" and a number, ".new").
inline constexpr std::size_t kLongestName = 96;

constexpr bool IsWhole(std::string_view name) { return std::ranges::find(kWhole, name) != std::end(kWhole); }

}  // namespace DataFiles
