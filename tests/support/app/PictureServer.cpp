/*
 * Turns the shipped lists into a download catalogue on a loopback server. Every picture the test
 * supplies is stored under the hash of its bytes and its entry in the list is pointed there. The
 * lists themselves are published after that, so that their size and hash cover the rewritten text.
 */
#include "support/app/PictureServer.h"

#include <nlohmann/json.hpp>

#include <set>

#include "core/download/Sha256.h"
#include "platform/Files.h"

using nlohmann::ordered_json;

int PictureServer::Serve(LoopbackServer& server, const std::function<std::string(int)>& picture) {
  auto catalogue = ordered_json::array();
  // A picture comes with either list.
  const auto publish = [&](const std::string& key, const std::string& content, ordered_json labels) {
    catalogue.push_back({{"key", key},
                         {"file", key},
                         {"size", content.size()},
                         {"sha256", Sha256(content)},
                         {"labels", std::move(labels)}});
    server.Serve("/" + key, content);
  };
  std::set<std::string> published;
  int count = 0;
  const auto replace = [&](ordered_json& name) {
    // The count rises even when the answer is empty, so the index stays the picture's place in the
    // lists.
    const std::string content = picture(count++), sha256 = Sha256(content);
    if (content.empty()) return;
    name = "stored:bundles/" + sha256;
    // Equal bytes give an equal hash, so a picture used twice is published once and named twice.
    if (published.insert(sha256).second) publish("picture_" + sha256, content, {"tables", "emoji"});
  };

  auto tables = ordered_json::parse(Files::ReadAsset("data/tables.json"));
  for (auto& table : tables["CitList"]) {
    table["name"] = kRenamed + table["name"].get<std::string>();
    replace(table["picture"]);
  }
  auto emoji = ordered_json::parse(Files::ReadAsset("data/emoji.json"));
  for (auto& each : emoji["EmojiInUse"]) replace(each["emojiPreviewImage"]);
  publish("tables", tables.dump(), ordered_json::array());
  publish("emoji", emoji.dump(), ordered_json::array());
  server.Serve("/catalog.json", ordered_json{{"Items", catalogue}}.dump());
  return count;
}
