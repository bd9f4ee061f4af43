// The prompt that asks for a rating, and the rule for when it is due: after enough wins, some days after the
// last one, while online, and once per run at most.
#pragma once

#include "engine/draw/Label.h"
#include "platform/Clock.h"
#include "ui/panels/PanelWithTween.h"

class RateGameScript : public Component {
 public:
  static constexpr auto KeyRatePanelDisplayedDate = "KeyRatePanelDisplayedDate";
  static constexpr auto KeyLastWinCountOnRateShow = "KEY_LastWinCount_On_RateShow";
  static constexpr auto KeyRatePanelDisplayed = "KeyRatePanelDisplayed", KeyOnceRated = "once_rated";

  struct View {
    Ref<PanelWithTween> panel;
    Ref<Label> TxtTitle, TxtMsg, TxtBtnRate, TxtBtnNotNow;
    Ref<Button> BtnRate, BtnNotNow;
  };

  explicit RateGameScript(const View& view);

  static bool CanShowRatePanel();
  void Show();

  Event<> OnClosed;

  static inline bool OnceRatedInThisSession = false;

 private:
  static int LastWinCountOnRatePanelShow();
  static int RatePanelDisplayedCount();
  static LocalTime LastRatePanelDisplayed();

  void RateGame();
  void RateLater();
  void CloseRatePanel();

  View _view;
};

RateGameScript& BuildRatePanel(Node& parent);
