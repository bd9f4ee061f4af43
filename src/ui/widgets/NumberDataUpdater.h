// A number that counts to each new value, one digit's step a frame, on scaled time and even while hidden.
#pragma once

#include "engine/draw/Label.h"

class NumberDataUpdater : public Component {
 public:
  explicit NumberDataUpdater(Ref<Label> valueText = {}, Ref<Label> labelText = {})
      : ValueText(valueText), LabelText(labelText) {}

  void SetValue(int numberValue, bool directUpdate = false);
  void SetLabel(const std::string& labelName);
  void UpdateDisplayValue(int value);
  void CancelOnGoingToken() { _counting.Stop(); }

  Ref<Label> ValueText, LabelText;  // Optional.
  bool ShowValueInShortFormat = false;

 private:
  Sequence CountTo(int finalValue);

  int _currentValue = 0;
  Running _counting;
};
