/*
 * Shows a number and moves it to new values in shrinking steps. _currentValue holds how far the
 * count has come, so a new value stops the running count and goes on from there.
 */
#include "ui/widgets/NumberDataUpdater.h"

#include "core/format/NumberFormatter.h"

namespace {

constexpr int kShortFormatFrom = 10'000;

// The largest power of ten that does not pass the target.
int StepTowards(int from, int to) {
  // In 64 bits, since two ints can lie further apart than an int can hold. From 0 to 250 the steps
  // are 100 twice, then 10 five times.
  const std::int64_t distance = std::abs(std::int64_t{to} - from);
  int step = 1;
  while (step <= distance / 10) step *= 10;
  return to > from ? step : -step;
}

std::string Format(int value, bool shortFormat) {
  if (value <= 0) return "0";
  if (!shortFormat) return std::to_string(value);
  return value < kShortFormatFrom ? NumberFormatter::AddComma(value)
                                  : NumberFormatter::FormatNumberToMillion(value, 0);
}

}  // namespace

void NumberDataUpdater::SetValue(int numberValue, bool directUpdate) {
  CancelOnGoingToken();
  // Written even when the value is unchanged, because UpdateDisplayValue can have put another
  // number on the label without touching _currentValue.
  if (directUpdate || numberValue == _currentValue) return UpdateDisplayValue(_currentValue = numberValue);
  _counting = Run(CountTo(numberValue));
}

void NumberDataUpdater::SetLabel(const std::string& labelName) {
  if (LabelText) LabelText->SetText(labelName);
}

void NumberDataUpdater::UpdateDisplayValue(int value) {
  if (ValueText) ValueText->SetText(Format(value, ShowValueInShortFormat));
}

Sequence NumberDataUpdater::CountTo(int finalValue) {
  while (_currentValue != finalValue) {
    co_await Seconds(0.001);
    UpdateDisplayValue(_currentValue += StepTowards(_currentValue, finalValue));
  }
}
