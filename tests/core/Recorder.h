// Collects the arguments of an event, joined by blanks, while it lives.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Event.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Recorder {
 public:
  template <class... Args>
  explicit Recorder(Event<Args...>& event)
      : _subscription(event.Subscribe([this](Args... args) {
          // Blanks go between arguments: level_up, from_lvl and 7 become "level_up from_lvl 7".
          std::string line;
          ((line += (line.empty() ? "" : " ") + (testing::Message() << args).GetString()), ...);
          seen.push_back(line);
        })) {}
  // The callback writes to this object, so it must be detached before the object goes.
  ~Recorder() { _subscription.Leave(); }

  std::vector<std::string> seen;

 private:
  Subscription _subscription;
};
