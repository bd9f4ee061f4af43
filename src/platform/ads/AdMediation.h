// The ad mediation service. Behind it stands the house network, which advertises the game's own features and
// needs no server, only a device that is online. A presenter draws its ads. Every report arrives from
// Advance, never from inside another call.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Rectangle };
enum class AdPosition { TopCenter, TopRight, TopLeft, Centered, BottomCenter, BottomRight, BottomLeft };

inline constexpr std::array kAdFormats{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                                       AdFormat::Banner, AdFormat::Rectangle};
const char* NameOf(AdFormat format);
constexpr bool IsFullScreen(AdFormat format) { return format < AdFormat::Banner; }

struct AdInfo {
  AdFormat format;
  std::string unitId, networkName;
  double revenue = 0;
};

struct AdReport {
  enum Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Clicked, RevenuePaid, RewardReceived };

  Kind kind;
  AdInfo ad;
  std::string error;
};

// Draws what the network shows, and passes the player's answers back to it.
class AdPresenter {
 public:
  virtual void Present(AdFormat format, int campaign, AdPosition position) = 0;
  virtual void Remove(AdFormat format) = 0;
  virtual void PresentConsentForm() = 0;
  virtual void PresentDebugger() = 0;

 protected:
  ~AdPresenter() = default;
};

class AdMediation {
 public:
  static constexpr float kRewardedSeconds = 5;
  // Whether the system suspends the game behind a full-screen ad. If not, the game must pause itself.
  static constexpr bool kSuspendsGame = false;

  struct Config {
    std::string key;
    bool ageRestricted = false;
  };
  struct DataProcessing {
    std::vector<std::string> options;
    int country = 0, state = 0;
  };

  // How the network behaves for one format. Tests change it to bring about each failure.
  struct Script {
    bool fills = true, displays = true;
    float loadSeconds = 0.2f, displaySeconds = 0;
    float closesAfter = -1;  // From 0 up, the ad closes by itself after so many seconds.
    float rewardDelay = -1;  // From 0 up, the reward is reported that long after the close.
    int requests = 0;        // Counts the loads asked for.
  };

  void SetDataProcessing(DataProcessing value) { _dataProcessing = std::move(value); }
  const DataProcessing& GetDataProcessing() const { return _dataProcessing; }
  void Start(Config config, std::function<void()> onStarted);
  void Advance(float realSeconds);
  void Subscribe(AdFormat format, std::function<void(const AdReport&)> listener);
  void ShowDebugger();

  void Load(AdFormat format, std::string unitId);  // Nothing while a load is under way.
  bool IsLoading(AdFormat format) const { return SlotOf(format).loading; }
  bool IsReady(AdFormat format) const { return SlotOf(format).ready; }
  bool IsShowing(AdFormat format) const { return SlotOf(format).showing; }
  bool IsShowingFullScreen() const;

  // A full-screen ad is used up by showing it. A banner or rectangle stays loaded until it is destroyed.
  void Show(AdFormat format, AdPosition position = AdPosition::Centered);
  void Hide(AdFormat format);
  void Destroy(AdFormat format);

  // The house network cannot tell where a player is, so once started it gives everyone the choice.
  bool IsGdprRegion() const { return _started && inGdprRegion; }
  void ShowConsentFlow(std::function<void(const std::string& error)> onDone);
  bool HasConsent() const;

  // For the presenter.
  void SetPresenter(AdPresenter* presenter) { _presenter = presenter; }
  float SecondsUntilReward() const;
  void Click(AdFormat format);
  void AnswerConsent(bool given);

  Script& ScriptOf(AdFormat format) { return SlotOf(format).script; }
  bool inGdprRegion = true;

 private:
  struct Slot {
    Script script;
    std::string unitId;
    std::function<void(const AdReport&)> listener;
    bool loading = false, ready = false, showing = false;
    float shownSeconds = 0;
  };
  struct Pending {
    float seconds;
    std::function<void()> action;
  };

  Slot& SlotOf(AdFormat format) { return _slots[static_cast<int>(format)]; }
  const Slot& SlotOf(AdFormat format) const { return _slots[static_cast<int>(format)]; }
  void After(float seconds, std::function<void()> action);
  void Report(AdFormat format, AdReport::Kind kind, std::string error = {}, float delay = 0);
  void FinishLoad(AdFormat format);
  void Display(AdFormat format, AdPosition position);
  void Play(AdFormat format, float seconds);
  int NextCampaign();

  std::array<Slot, kAdFormats.size()> _slots;
  std::vector<Pending> _pending;
  Config _config;
  DataProcessing _dataProcessing;
  AdPresenter* _presenter = nullptr;
  std::function<void(const std::string&)> _onConsentDone;
  int _campaign = 0;
  bool _started = false;
};
