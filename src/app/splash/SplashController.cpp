/*
 * Leads from the logo animation to the next scene. The constructor subscribes to the view, Awake
 * settles the consent step, and Start adds the player services. Once the animation has ended, an
 * accepted policy leads straight to the scene change; otherwise the panel opens, and its accept
 * button leads there. A coroutine then picks the saved game or the main menu.
 */
#include "app/splash/SplashController.h"

#include "ads/AdsController.h"
#include "core/Settings.h"
#include "core/log/PrintLog.h"
#include "core/scenes/TavrinUtil.h"
#include "core/state/PrivacyPolicy.h"
#include "core/state/Sessions.h"
#include "engine/time/Time.h"
#include "game/rules/Constant.h"
#include "platform/Device.h"
#include "player/bootstrap/TavrinOfflinePlugins.h"
#include "ui/dialogue/Links.h"

SplashController::SplashController(View view) : _view(view) {
  Listen(view.animation->OnAnimationEnded, &SplashController::StartSceneLoading);
  Listen(IOSATTScript::OnAATConfirmed, &SplashController::IOSATTConsentObtained);
  Listen(view.AcceptAndContinueButton->OnClick, &SplashController::AcceptPrivacyPolicy);
  Listen(view.PrivacyPolicyButton->OnClick, &SplashController::OpenPrivacyPolicyLink);

  // Before any service wakes, so that a quiet run is quiet from its first line.
  Settings::Get().showLogs ? PrintLog::StartLog() : PrintLog::StopLog();
}

void SplashController::Awake() {
  Constant::TestMode = Settings::Get().testMode;
  TavrinConstants::CurrentScene = TavrinConstants::SceneNames::SPLASH_SCENE;
  // Raises the consent event before it returns, so the ads are initialised within Awake. This
  // works because the constructor has already subscribed.
  _view.ATTRequestScript->RequestAppTrackingConfirmation();
}

void SplashController::OnEnable() { Device::SetTargetFrameRate(60); }

void SplashController::Start() { AttachPlayerServices(GetNode()); }

void SplashController::Update() {
  const float fill = _view.Loader->Fill();
  // The bar measures no progress: it fills once per second and starts over. From 0.5, a frame of
  // 0.02 seconds gives 0.52; from 1, it gives 0.02.
  _view.Loader->SetFill((fill < 1 ? fill : 0) + Time::Delta());
}

void SplashController::IOSATTConsentObtained() { AdsController::GetInstance()->Init(); }

void SplashController::StartSceneLoading() {
  PrivacyPolicy::IsPrivacyPolicyAccepted() ? StartLoadingMainScene() : ShowPrivacyAcceptPanel(true);
}

void SplashController::ShowPrivacyAcceptPanel(bool show) { _view.PrivacyAcceptingPanel->SetActive(show); }

void SplashController::AcceptPrivacyPolicy() {
  PrivacyPolicy::AcceptPrivacyPolicy(false);
  ShowPrivacyAcceptPanel(false);
  StartLoadingMainScene();
}

void SplashController::OpenPrivacyPolicyLink() { OpenLink(TavrinConstants::Url::PRIVACY_POLICY_URL); }

bool SplashController::IsLastGameSaved() {
  // A stored text of one character or none counts as no saved game.
  return Prefs::GetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA).size() > 1;
}

void SplashController::StartLoadingMainScene() { Run(ChangeScene()); }

Sequence SplashController::ChangeScene() {
  co_await NextFrame();
  if (IsLastGameSaved()) {
    TavrinUtil::LoadGameScene(GameActionsEnum::none);
  } else {
    TavrinUtil::LoadMainScene(GameActionsEnum::login);
  }
  Sessions::IncreaseSessionCount();
}
