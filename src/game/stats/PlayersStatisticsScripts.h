// Shows four statistics as progress bars, filled whenever its node is enabled.
#pragma once

#include "ui/widgets/ProgressIndicator.h"

class PlayersStatisticsScripts : public Component {
 public:
  Ref<ProgressIndicator> TotalCompletedIndicator, TotalWinIndicator;
  Ref<ProgressIndicator> DoubleGameWonIndicator, Total8HandsWinIndicator;

 private:
  void OnEnable() override;
};
