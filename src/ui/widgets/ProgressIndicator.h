// Shows a progress on whichever of its parts are set.
#pragma once

#include "engine/draw/Label.h"
#include "engine/widgets/Slider.h"

class ProgressIndicator : public Component {
 public:
  explicit ProgressIndicator(Ref<Graphic> bar = {}) : ProgressIndicatorImage(bar) {}

  void SetProgressValues(float totalValue, float currentValue,
                         const std::string& labelForTotalValue = "Total",
                         const std::string& labelForCurrentValue = "Current", const std::string& title = {});
  // Useful after a part has been assigned, as parts are written only during a call. The labels are
  // not stored: this writes the default ones and an empty title.
  void RefreshProgressValue() { SetProgressValues(_totalValue, _currentValueToDetermineProgress); }

  Ref<Graphic> ProgressIndicatorImage;
  Ref<Label> TotalValueText, CurrentValueText, ProgressInPercentText;
  Ref<Label> TotalValueLabelText, CurrentValueLabelText, ProgressTitleText;
  Ref<Slider> ProgressSlider;

 private:
  // The total is the caller's own, even where a larger current value was shown in its place.
  float _totalValue = 0, _currentValueToDetermineProgress = 0;
};
