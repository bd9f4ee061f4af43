// The one way by which rewards reach the player: it flies coins, gems and XP to their counters, credits them
// as they land, and runs the collect panel. A reward is safe from the frame in which it is handed over:
// whatever has not landed is paid when the scene ends or, after a kill, when the next one starts.
#pragma once

#include <array>

#include "core/util/Singleton.h"
#include "menu/rewards/collect/RewardLedger.h"
#include "player/rewards/IRewardCollector.h"

class CollectPanel;
class ParticlesMover;
struct RewardData;

class RewardCollectingScript : public Component,
                               public IRewardCollector,
                               public Singleton<RewardCollectingScript> {
 public:
  // A counter that shows above everything else while particles fly to it.
  struct Display {
    Ref<Node> node, particleDestination;
    std::string covers;  // The scene's own counter, if it has one: the display takes its place.
  };

  struct View {
    Ref<Node> OverlayPanel;
    Ref<CollectPanel> RewardCollectingPanel;
    std::array<Display, 3> displays;  // By RewardKind.
  };

  explicit RewardCollectingScript(View view);

  void CollectCurrency(int coinsToCollect, ECurrency currency, CollectOptions options = {}) override;
  // Between two points of the canvas, without the overlay.
  void CollectCurrency(int coinsToCollect, ECurrency currency, Vec2 destination, Vec2 startingPoint,
                       CollectOptions options = {});
  void CollectXp(int xpValue, CollectOptions options = {}) override;

  // Either replaces a reward that still waits on the panel, which is then never paid.
  void ShowPanelToCollectCurrency(CollectPanelRequest request) override;
  void CollectRewards(const std::vector<RewardData>& rewards, bool autoCollect = false);

  void ShowCurrencyUI(ECurrency currency, bool show);  // Each show needs its hide.
  bool IsBusy() const;                                 // Its panel or its overlay is in the player's way.

  bool HideOverlayPanelAfterCollected = false;  // The panel stays until the reward has landed.

 private:
  using Amounts = std::array<int, 3>;  // By RewardKind.

  struct Route {
    Vec2 from, to;
  };

  void Awake() override { RewardLedger::PayAll(); }
  void OnDestroy() override { RewardLedger::PayAll(); }

  void Collect(RewardKind kind, int amount, CollectOptions options, std::optional<Route> route = {});
  void PlayCollectAnimation(RewardKind kind, int amount, CollectOptions options, Route route);
  void PortionArrived(RewardKind kind, int portion);
  ParticlesMover& TakeMover();
  void ShowDisplay(RewardKind kind, bool show);
  void ShowOverlayPanel(bool show);

  void SetWaiting(const Amounts& amounts);
  void HandleRewardMultiplier(int finalReward);
  void CollectSingleRewardClicked();
  void CollectMultipleRewardsClicked();
  Sequence CollectCoinsGemsAndXpInSuccession(Amounts amounts);

  View _view;
  std::vector<Ref<ParticlesMover>> _particlesMoverPool;
  int _totalOverlayCalled = 0;
  std::array<int, 3> _displayUsers{};
  std::optional<CollectPanelRequest> _singleReward;  // Empty while the panel lists several.
  Amounts _waiting{};                                // What the ledger holds for the panel.
};

// Gives a scene the service, with its panel and counters.
RewardCollectingScript& BuildRewardCollecting(Node& sceneRoot);
