// Sequences that are started and stopped by key. Starting a key again replaces its sequence.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

class CoroutineManager : public Component {
 public:
  static constexpr auto KEY_SAY_HAND_IN_TURN_COROUTINE = "say_hand_in_turn";
  static constexpr auto KEY_THROW_IN_TURN_COROUTINE = "throw_card_in_turn";
  static constexpr auto KEY_DELAY_SAY_HAND_IN_TURN = "delay_say_hand_in_turn";
  static constexpr auto KEY_PROCEED_NEXTHAND_CARDTHROW = "proceed_to_NextHandCardsThrow";
  static constexpr auto KEY_ROUND_FINISH = "round_finished";

  void StartCoroutineWithKey(const std::string& key, Sequence routine) {
    StopTheCoroutineWithKey(key);
    _coroutinesDictionary[key] = Run(std::move(routine));
  }

  void StopTheCoroutineWithKey(const std::string& key) {
    if (auto entry = _coroutinesDictionary.extract(key)) entry.mapped().Stop();
  }

  void StopAllCoroutinesWithKeys() {
    for (auto& [key, routine] : std::exchange(_coroutinesDictionary, {})) routine.Stop();
  }

 private:
  std::map<std::string, Running> _coroutinesDictionary;
};
