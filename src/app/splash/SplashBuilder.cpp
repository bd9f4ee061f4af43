/*
 * Builds the first scene: the services, the branding with its animated logo, the privacy panel and
 * the controller that ties them together. The controller's view is filled in two steps, the
 * animation, consent script and loader here and the panel with its buttons in a helper. When the
 * logo's clip ends, a relay passes this on to the controller.
 */
#include "ads/AdServices.h"
#include "app/Branding.h"
#include "app/splash/SplashController.h"
#include "app/transition/TransitionBuilder.h"
#include "core/CoreServices.h"
#include "core/Settings.h"
#include "engine/time/Animator.h"
#include "menu/rewards/daily/DailyRewards.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/dialogue/Links.h"
#include "ui/dialogue/MessagePanelsHandler.h"
#include "ui/theme/Kit.h"

namespace {

AnimationTriggerHandler& AnimateLogo(const Branding& branding) {
  auto& relay = branding.logo.Attach<AnimationTriggerHandler>();
  auto& animator = branding.logo.Attach<Animator>();
  animator.playOnEnable = "Intro";
  // The clip runs later, so it holds its own copy of the branding instead of a reference to the
  // caller's. The animator sits on the logo's node and can be captured by reference.
  animator.Define("Intro", [&animator, branding](Tweener& logo) {
    // Read before the name is shifted by 30 units, because the tween below brings it back to this
    // place.
    const Vec2 namePosition = branding.name.Position();
    branding.logo.SetScale(0.4f).SetRotation(16).SetAlpha(0);
    branding.name.SetAlpha(0).SetPosition(namePosition - Vec2{0, 30});
    branding.glow.SetAlpha(0);
    logo.FadeTo(1, 0.25f)
        .ScaleTo(1, 0.55f)
        .With(Ease::OutBack)
        .RotateTo(0, 0.55f)
        .With(Ease::OutBack)
        .Delay(0.4f);
    animator.Tween(branding.name).Delay(0.25f).FadeTo(1, 0.4f).MoveTo(namePosition, 0.4f);
    animator.Tween(branding.glow).FadeTo(1, 0.7f);
  });
  relay.Listen(animator.OnEnded, &AnimationTriggerHandler::TriggerAnimationEnd);
  return relay;
}

// Fills the panel and button fields of the view, which the caller leaves unset until then.
void BuildPrivacyPanel(Node& root, SplashController::View& view) {
  const Kit::Panel panel =
      Kit::PopUp(root, "PrivacyAcceptingPanel", {"Welcome to Morvath", {760, 520}, false});
  Node& body = panel.body;
  body.Add("Logo", {0, 140}, {190, 136}).Attach<Image>("logo");
  body.Add("Message", {0, 12}, {660, 110})
      .Attach<Label>(
          "Your coins, levels and games are kept on this device. Please read and accept our Privacy Policy "
          "and Terms of Use before you play.",
          Theme::kParagraph);

  view.PrivacyAcceptingPanel = panel.root;
  view.PrivacyPolicyButton = Kit::TextButton(body.Add("PrivacyPolicyButton", {-130, -88}, {240, 52}),
                                             "Privacy Policy", Kit::Tone::Blue);
  Button& terms =
      Kit::TextButton(body.Add("TermsButton", {130, -88}, {240, 52}), "Terms of Use", Kit::Tone::Blue);
  // Wired here because the view has no field for this button; the controller listens to the other
  // two.
  terms.Listen(terms.OnClick, [] { OpenLink(Settings::Get().links.terms); });
  view.AcceptAndContinueButton =
      Kit::TextButton(body.Add("AcceptAndContinueButton", {0, -184}, {400, 76}), "Accept and Continue");
}

}  // namespace

void BuildSplash(Node& root) {
  AttachCoreServices(root);
  AttachAudioServices(root);
  // The controller's Awake leads to AdsController's Init, so the ad services must be part of this
  // scene.
  AttachAdServices(root);
  AttachDailyRewards(root);
  BuildSceneChanger(root);

  const Branding branding = BuildBranding(root);
  branding.loader.SetFill(0);
  SplashController::View view{.animation = AnimateLogo(branding),
                              .ATTRequestScript = root.Attach<IOSATTScript>(),
                              .Loader = branding.loader};
  BuildPrivacyPanel(root, view);
  BuildMessagePanels(root);  // For a link that the machine cannot open.
  // Comes last: the constructor subscribes to the view's buttons at once, so the whole view must
  // be filled by now.
  root.Attach<SplashController>(view);
}
