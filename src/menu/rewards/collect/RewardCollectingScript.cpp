/*
 * Turns an amount into a flight and a ledger entry. Collect promises the amount, opens the overlay
 * and the counter, and starts a mover, whose portions come back through PortionArrived and are
 * paid one by one. A reward shown on the panel is promised through SetWaiting first and handed
 * over to Collect on the click. Overlay and counters keep a count of their users, so that flights
 * may overlap and the last to end closes them.
 */
#include "menu/rewards/collect/RewardCollectingScript.h"

#include "core/log/PrintLog.h"
#include "core/util/Saturating.h"
#include "menu/rewards/collect/CollectPanel.h"
#include "menu/rewards/collect/ParticlesMover.h"
#include "ui/audio/MainAudioManager.h"
#include "ui/images/Images.h"

namespace {

constexpr float kTotalDuration = 1;
// Both arrays follow the order of RewardKind, since Index uses its value as a position.
constexpr std::array kKinds{RewardKind::coin, RewardKind::gem, RewardKind::xp};
constexpr std::array kKindNames{"coin", "gem", "xp"};

std::size_t Index(RewardKind kind) { return static_cast<std::size_t>(kind); }
RewardKind KindOf(ECurrency currency) {
  // ECurrency::none also ends up as coin, so callers have to deal with it themselves.
  return currency == ECurrency::gem ? RewardKind::gem : RewardKind::coin;
}
// Has to agree with ParticlesMover::SetValue, so that the portions paid add up to what was
// promised.
int Magnitude(int amount) { return Saturating::Cast(std::abs(std::int64_t{amount})); }

std::optional<RewardKind> KindOf(const ItemData& item) {
  // XP is recognised only on an item that is not flagged as currency, coin and gem only on one
  // that is. CollectRewards leaves items without a kind out of its sums.
  if (item.is_currency != 1) return item.identifier == "xp" ? std::optional(RewardKind::xp) : std::nullopt;
  if (item.identifier == "coin") return RewardKind::coin;
  if (item.identifier == "gem") return RewardKind::gem;
  if (!item.identifier.empty()) PrintLog::Warning(item.identifier + " is not valid currency");
  return std::nullopt;
}

// What must be kept safe while the request waits on the panel.
std::array<int, 3> Stake(const CollectPanelRequest& request) {
  std::array<int, 3> amounts{};
  // A request with offeredAgain set stakes nothing here; its amount enters the ledger on the
  // click, when CollectCurrency promises it.
  if (request.updatePlayerCurrency && request.currency != ECurrency::none && !request.offeredAgain)
    amounts[Index(KindOf(request.currency))] = Magnitude(request.rewardAmount);
  return amounts;
}

void PlayCoinSound() {
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlayCoinCollectedSound();
}

}  // namespace

RewardCollectingScript::RewardCollectingScript(View view) : _view(std::move(view)) {
  Listen(_view.RewardCollectingPanel->OnMultiplied, &RewardCollectingScript::HandleRewardMultiplier);
  Listen(_view.RewardCollectingPanel->OnCollectClicked,
         [this] { _singleReward ? CollectSingleRewardClicked() : CollectMultipleRewardsClicked(); });
}

void RewardCollectingScript::CollectCurrency(int coinsToCollect, ECurrency currency, CollectOptions options) {
  // Particles still fly, with the coin picture, but nothing is credited and no counter opens.
  if (currency == ECurrency::none) options.credit = options.showCounter = false;
  Collect(KindOf(currency), coinsToCollect, std::move(options));
}

void RewardCollectingScript::CollectCurrency(int coinsToCollect, ECurrency currency, Vec2 destination,
                                             Vec2 startingPoint, CollectOptions options) {
  if (currency == ECurrency::none) options.credit = options.showCounter = false;
  options.showOverlayPanel = false;
  // Route takes the start first, whereas the parameters give the destination first.
  Collect(KindOf(currency), coinsToCollect, std::move(options), Route{startingPoint, destination});
}

void RewardCollectingScript::CollectXp(int xpValue, CollectOptions options) {
  // Particles that fly to a node of the caller's choice do not need the counter.
  if (options.destination) options.showCounter = false;
  options.animation = ParticleCollectAnimation::spreadAndCollect;
  Collect(RewardKind::xp, xpValue, std::move(options));
}

void RewardCollectingScript::Collect(RewardKind kind, int amount, CollectOptions options,
                                     std::optional<Route> route) {
  // Promised before the check below, so that an amount handed over during teardown is in the
  // ledger when PayAll runs.
  if (options.credit) RewardLedger::Promise(kind, Magnitude(amount));
  // The end of one flight may ask for the next while the scene is going.
  if (IsDestroyed()) return RewardLedger::PayAll();

  if (options.showOverlayPanel) ShowOverlayPanel(true);
  // Must precede the reading of the destination: ShowDisplay may move the counter onto the scene's
  // own, and its icon moves along.
  if (options.showCounter) ShowDisplay(kind, true);
  const Node& from = options.startingPoint ? *options.startingPoint : GetNode();
  const Node& to =
      *(options.destination ? options.destination : _view.displays[Index(kind)].particleDestination);
  PlayCollectAnimation(kind, amount, std::move(options),
                       route.value_or(Route{from.CanvasPosition(), to.CanvasPosition()}));
}

void RewardCollectingScript::PlayCollectAnimation(RewardKind kind, int amount, CollectOptions options,
                                                  Route route) {
  ParticlesMover& mover = TakeMover();
  mover.SetOrigin(route.from);
  mover.SetDestination(route.to);
  mover.SetValue(amount);
  mover.SetCoinCollectAnimation(options.animation);
  mover.CollectableSprite = Images::GetImage(kKindNames[Index(kind)]);
  // Without credit nothing is reported, so the ledger stays as it is and the counter does not
  // punch.
  if (options.credit)
    mover.OnValueUpdatedCallback([this, kind](int portion) { PortionArrived(kind, portion); });
  // Counter and overlay are released before onComplete, so a handler that starts the next flight
  // finds this one's claims gone. The mover returns to the pool only afterwards, so that next
  // flight uses another.
  mover.OnAllParticlesEnd([this, kind, options = std::move(options)] {
    if (options.showCounter) ShowDisplay(kind, false);
    if (options.showOverlayPanel) ShowOverlayPanel(false);
    if (options.onComplete) options.onComplete();
  });
  PlayCoinSound();
  mover.Play(kTotalDuration, [this](ParticlesMover& idle) { _particlesMoverPool.emplace_back(idle); });
}

void RewardCollectingScript::PortionArrived(RewardKind kind, int portion) {
  // Comes before the check, because a mover destroyed in flight reports its remainder while the
  // scene is ending. Only the show on the counter is skipped then.
  RewardLedger::Pay(kind, portion);
  if (IsDestroyed()) return;
  Node& target = *_view.displays[Index(kind)].particleDestination;
  target.KillTweens();
  // Portions land 0.1 s apart and a punch lasts 0.15 s, so each starts from scale 1 again;
  // otherwise the icon would keep the size at which the last punch was cut off.
  Tween(target.SetScale(1)).PunchScale(0.3f, 0.15f).With(Ease::Linear).OnRealTime();
  PlayCoinSound();
}

ParticlesMover& RewardCollectingScript::TakeMover() {
  if (_particlesMoverPool.empty()) {
    auto& mover = GetNode().Add("ParticlesMover").Attach<ParticlesMover>();
    mover.SetScale(1, 0.75f);
    return mover;
  }
  ParticlesMover& mover = *_particlesMoverPool.back();
  _particlesMoverPool.pop_back();
  return mover;
}

void RewardCollectingScript::ShowCurrencyUI(ECurrency currency, bool show) {
  if (currency != ECurrency::none) ShowDisplay(KindOf(currency), show);
}

bool RewardCollectingScript::IsBusy() const {
  return _totalOverlayCalled > 0 || _view.RewardCollectingPanel->IsActive();
}

void RewardCollectingScript::ShowDisplay(RewardKind kind, bool show) {
  int& users = _displayUsers[Index(kind)];
  // Two coin flights count 1, 2 and then 1, which leaves the counter up, and 0, which fades it. A
  // surplus hide stays at 0, so the next show still counts as 1.
  users = std::max(0, users + (show ? 1 : -1));
  if (IsDestroyed() || (!show && users > 0)) return;

  const Display& display = _view.displays[Index(kind)];
  Node& node = *display.node;
  // Cancels a hide that is still pending; its completion would switch off a counter that has just
  // been shown again.
  node.KillTweens();
  if (show) {
    if (const Node* own = display.covers.empty() ? nullptr : Engine::Get().SceneRoot().Find(display.covers))
      node.SetSize(own->Size()).SetCanvasPosition(own->CanvasPosition());
    node.SetAlpha(1).SetActive(true);
  } else {
    // It lingers, so that the player sees the count end.
    Tween(node).Delay(0.3f).FadeTo(0, 0.2f).OnRealTime().OnComplete([&node] { node.SetActive(false); });
  }
}

void RewardCollectingScript::ShowOverlayPanel(bool show) {
  _totalOverlayCalled += show ? 1 : -1;
  if (!show && _totalOverlayCalled > 0)
    PrintLog::Log("Overlay called to be shown is : {0}. so not hiding the overlay", _totalOverlayCalled);
  _view.OverlayPanel->SetActive(_totalOverlayCalled > 0);
}

// Replaces the stake instead of adding to it: when 100 coins wait and the new amount is 200, 100
// are withdrawn and 200 promised. All zeros clear it.
void RewardCollectingScript::SetWaiting(const Amounts& amounts) {
  for (auto kind : kKinds) {
    RewardLedger::Withdraw(kind, _waiting[Index(kind)]);
    RewardLedger::Promise(kind, amounts[Index(kind)]);
  }
  _waiting = amounts;
}

void RewardCollectingScript::ShowPanelToCollectCurrency(CollectPanelRequest request) {
  // Collected at once, without the panel and without touching a reward that already waits there.
  if (request.autoCollect)
    return CollectCurrency(request.rewardAmount, request.currency,
                           {.credit = request.updatePlayerCurrency, .onComplete = request.onCollected});
  SetWaiting(Stake(request));
  _view.RewardCollectingPanel->ShowSingle(request);
  _singleReward = std::move(request);
}

void RewardCollectingScript::HandleRewardMultiplier(int finalReward) {
  // The multiplied amount replaces the old one. value() throws if no single reward is waiting.
  _singleReward.value().rewardAmount = finalReward;
  SetWaiting(Stake(*_singleReward));
}

void RewardCollectingScript::CollectSingleRewardClicked() {
  const CollectPanelRequest reward = *std::exchange(_singleReward, {});
  const auto landed = [this, onCollected = reward.onCollected] {
    if (onCollected) onCollected();
    if (HideOverlayPanelAfterCollected) _view.RewardCollectingPanel->Hide();
  };
  if (!HideOverlayPanelAfterCollected) _view.RewardCollectingPanel->Hide();
  // Withdrawn right before CollectCurrency promises the amount anew; otherwise the ledger would
  // hold it twice.
  SetWaiting({});
  CollectCurrency(reward.rewardAmount, reward.currency,
                  {.credit = reward.updatePlayerCurrency, .onComplete = landed});
}

void RewardCollectingScript::CollectRewards(const std::vector<RewardData>& rewards, bool autoCollect) {
  if (rewards.empty()) return;
  Amounts sums{};
  for (const RewardData& reward : rewards)
    if (const auto kind = reward.item ? KindOf(*reward.item) : std::nullopt)
      sums[Index(*kind)] = Saturating::Add(sums[Index(*kind)], std::max(0, reward.amount));

  // A leftover single reward would send the Collect click down the wrong path.
  _singleReward.reset();
  SetWaiting(sums);
  _view.RewardCollectingPanel->ShowMultiple(rewards, autoCollect);
  if (autoCollect) CollectMultipleRewardsClicked();
}

void RewardCollectingScript::CollectMultipleRewardsClicked() {
  // Clears _waiting without withdrawing, so a panel shown meanwhile cannot take these amounts out
  // of the ledger.
  Run(CollectCoinsGemsAndXpInSuccession(std::exchange(_waiting, {})));
}

// Each amount stays in the ledger until its own flight takes it over.
Sequence RewardCollectingScript::CollectCoinsGemsAndXpInSuccession(Amounts amounts) {
  _view.RewardCollectingPanel->HideCells();
  // Shared with the flights' handlers, which may outlive this sequence.
  const auto flying = std::make_shared<int>(0);
  for (auto kind : kKinds) {
    const int amount = amounts[Index(kind)];
    if (amount == 0) continue;
    if (kind != RewardKind::coin) co_await NextFrame();
    ++*flying;
    RewardLedger::Withdraw(kind, amount);
    Collect(kind, amount, {.onComplete = [flying] { --*flying; }});
  }
  // With no amount to fly this holds at once, and the panel simply closes.
  co_await Until([&flying] { return *flying == 0; });
  _view.RewardCollectingPanel->Hide();
}
