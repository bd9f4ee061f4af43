// The way in: starts the services, waits for the logo and for the player's acceptance of the privacy policy,
// and hands over to the saved game or to the main menu.
#pragma once

#include "app/splash/IOSATTScript.h"
#include "engine/draw/Graphic.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/AnimationTriggerHandler.h"

class SplashController : public Component {
 public:
  struct View {
    Ref<AnimationTriggerHandler> animation;
    Ref<Node> PrivacyAcceptingPanel;
    Ref<Button> AcceptAndContinueButton, PrivacyPolicyButton;
    Ref<IOSATTScript> ATTRequestScript;
    Ref<Graphic> Loader;
  };

  explicit SplashController(View view);

  void ShowPrivacyAcceptPanel(bool show);
  void StartLoadingMainScene();
  static bool IsLastGameSaved();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void IOSATTConsentObtained();
  void StartSceneLoading();
  void AcceptPrivacyPolicy();
  void OpenPrivacyPolicyLink();
  Sequence ChangeScene();

  View _view;
};

void BuildSplash(Node& root);
