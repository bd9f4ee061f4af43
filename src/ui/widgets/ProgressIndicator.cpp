/*
 * Turns a total and a current value into a bar fraction, a percentage and short amounts. The
 * values are stored as they were given, before the total is adjusted, so that a refresh can repeat
 * the work.
 */
#include "ui/widgets/ProgressIndicator.h"

#include <fmt/core.h>

#include "core/format/NumberFormatter.h"
#include "core/util/Saturating.h"

namespace {

// At most one decimal, and no zero before the point.
std::string Percent(float fraction) {
  // Counts tenths of a percent: 0.125 gives 125 and "12.5%", 0.5 gives 500 and "50%", 0.004 gives
  // 4 and ".4%".
  const long tenths = fraction > 0 ? std::lround(fraction * 1000) : 0;
  if (tenths % 10 == 0) return fmt::format("{}%", tenths / 10);
  return tenths < 10 ? fmt::format(".{}%", tenths) : fmt::format("{}.{}%", tenths / 10, tenths % 10);
}

std::string Amount(float value) {
  // A float can exceed the 64-bit range, where a plain cast is undefined.
  if (value > 99'999) return NumberFormatter::FormatNumberToMillion(Saturating::Cast<std::int64_t>(value), 0);
  return fmt::format("{}", value);
}

void Write(Ref<Label> label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void ProgressIndicator::SetProgressValues(float totalValue, float currentValue,
                                          const std::string& labelForTotalValue,
                                          const std::string& labelForCurrentValue, const std::string& title) {
  _totalValue = totalValue;
  _currentValueToDetermineProgress = currentValue;
  // A current value above the total takes its place: 120 of 100 is shown as 120 of 120, at 100%.
  const float total = std::max(totalValue, currentValue);
  const float fraction = total > 0 ? currentValue / total : 0;

  if (ProgressIndicatorImage) ProgressIndicatorImage->SetFill(fraction);
  if (ProgressSlider) {
    // With two negative values the range becomes 0 to 0 instead of ending below its start.
    ProgressSlider->SetRange(0, std::max(0.f, total));
    ProgressSlider->SetValue(currentValue);
  }
  Write(ProgressInPercentText, Percent(fraction));
  Write(TotalValueText, Amount(total));
  Write(CurrentValueText, Amount(currentValue));
  Write(TotalValueLabelText, labelForTotalValue);
  Write(CurrentValueLabelText, labelForCurrentValue);
  Write(ProgressTitleText, title);
}
