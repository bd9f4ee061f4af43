// Runs the carousel of tables: fills it, answers taps, starts or resumes the game, and unlocks newly reached
// tables once the menu's start-up pop-ups are over.
#pragma once

#include <set>

#include "core/remote/GameLocationsData.h"
#include "menu/tables/BetPlaceDetails.h"
#include "menu/tables/TableLook.h"
#include "ui/carousel/ScrollListHelper.h"

struct AssetList;

class GameEntryCityHandler : public Component {
 public:
  GameEntryCityHandler(ScrollListHelper& carousel, Button& resumeButton, Node& clickBlockPanel);

  void UnlockCitiesInTurn();
  const GameLocationsData& GetGameLocationData() const { return _gameLocationData; }

  bool UseCurrencyPerPoint = false;

 private:
  static constexpr auto KEY_loading_cities_timeout = "key_waiting_time_cities";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void RemoteDataFetched();
  void OnCitiesObtained(const AssetList* list);
  void UpdateCities(std::vector<TableLook> looks);
  void PlaceCities(int index);
  int LastReachedIndex(int coins = std::numeric_limits<int>::max()) const;
  Sequence SnapToTheItem();

  void ItemClicked(int coinsPerPoint, int entryFee, int gemsPerGame, int gameLevel);
  void ShowLockedMessage(int gameLevel);
  bool LowInCurrency(int entryFee);
  void EnterGame(int stake, int gemsPerGame);
  void DeleteTheLastGame();
  void ResumeLastGame();

  bool IsShownUnlocked(int index, int level) const;
  int NextCityToUnlock() const;  // -1: none.
  Sequence PlayUnlocking();
  void ShowClickBlockPanel(bool show) { _clickBlockPanel->SetActive(show); }

  Ref<ScrollListHelper> _scrollListHelper;
  Ref<Node> _clickBlockPanel;
  std::vector<Ref<BetPlaceDetails>> _entryCitiesListed;
  GameLocationsData _gameLocationData;
  int _lastLevelOnThisScene;
  std::set<int> _unlockedInThisVisit;
  bool _canShowCitiesAfterDownload = true;
  Running _unlocking;
};

// Adds the carousel and the resume button to `parent`, which must cover the screen.
GameEntryCityHandler& BuildTableSelection(Node& parent);
