/*
 * Fills the carousel from the bundled list first, and again with downloaded looks if they arrive
 * in time. Each filling joins the looks with the fees, levels and gems of the location data; the
 * free table takes index 0, so entry n of a list belongs to tile n + 1. A tap has to pass the
 * checks on position, level and coins, in that order, before the game starts. Newly reached tables
 * stay locked on screen until UnlockCitiesInTurn opens them one by one, and the set of their
 * indexes keeps them open when the tiles are rebuilt.
 */
#include "menu/tables/GameEntryCityHandler.h"

#include "core/download/AddressableDownloader.h"
#include "core/format/NumberFormatter.h"
#include "core/log/PrintLog.h"
#include "core/log/ReportsLog.h"
#include "core/remote/RemoteConfigHelper.h"
#include "core/scenes/TavrinUtil.h"
#include "core/state/TavrinConstants.h"
#include "core/timers/TaskTimeOut.h"
#include "platform/Prefs.h"
#include "player/bootstrap/TavrinOfflinePluginsHelper.h"
#include "player/currency/Currency.h"
#include "player/currency/CurrencyNames.h"
#include "player/profile/LevelStats.h"
#include "player/profile/Profile.h"
#include "ui/dialogue/MessagePanelsHandler.h"

namespace {

constexpr int kOfferWithoutAds = 10;
// A table opens at a level: a longer list, from a server or a damaged cache, would only build tiles by the
// thousand that nobody can reach.
constexpr std::size_t kMostTables = LevelStats::kMaxLevel;

TableLook FreeTable() { return {"Practice", "🏕️", "#7fd6c2", "#1c6b66"}; }

int DisplayedCoins() { return Currency::GetCurrencyValue(ECurrency::coin, true); }
bool CameFromSplash() { return TavrinConstants::LastScene == TavrinConstants::SceneNames::SPLASH_SCENE; }

// The free table comes first.
int ValueFor(int tile, const std::vector<int>& list) { return tile == 0 ? 0 : std::max(0, list[tile - 1]); }
// A negative stake would turn the payout upside down, and one above the limit could not be paid out. Per
// point this is the stake, not the fee.
int StakeFor(int tile, const std::vector<int>& list) {
  // Tile 1 reads list[0], since tile 0 is the free table and has no entry.
  return tile == 0 ? 0 : TavrinConstants::PayableStake(list[tile - 1]);
}

}  // namespace

// The last level is copied here once and stays fixed for this handler's life. Tables reached since
// it was stored can therefore be told apart and unlocked on screen.
GameEntryCityHandler::GameEntryCityHandler(ScrollListHelper& carousel, Button& resumeButton,
                                           Node& clickBlockPanel)
    : _scrollListHelper(carousel),
      _clickBlockPanel(clickBlockPanel),
      _lastLevelOnThisScene(TavrinConstants::LastLevel()) {
  Listen(resumeButton.OnClick, &GameEntryCityHandler::ResumeLastGame);
  Listen(RemoteConfigHelper::ActionConfigDataUpdated, &GameEntryCityHandler::RemoteDataFetched);
}

// The location data has to come first, because UpdateCities cuts the looks to the length of its
// lists. This filling waits for no download.
void GameEntryCityHandler::Awake() {
  RemoteDataFetched();
  UpdateCities(Json::LoadAsset<CitiesListScriptableObject>("data/tables.json").CitList);
  PlaceCities(LastReachedIndex());
}

void GameEntryCityHandler::Start() {
  // Once the time is up, OnCitiesObtained turns the download away and the bundled tiles stay.
  TaskTimeOut::NewTimeOut(*this, KEY_loading_cities_timeout, 1,
                          [this] { _canShowCitiesAfterDownload = false; });
  // Listening comes before the request, so a result reported at once is not missed.
  Listen(AddressableDownloader::OnCitiesEntryPrefabDownloaded, &GameEntryCityHandler::OnCitiesObtained);
  if (auto* downloader = AddressableDownloader::GetInstance()) downloader->DownloadCities();
  if (auto* plugins = TavrinOfflinePluginsHelper::GetInstance())
    Listen(plugins->OnFirstCoinCollected, [this] { Run(SnapToTheItem()); });
}

void GameEntryCityHandler::OnDestroy() {
  if (auto* downloader = AddressableDownloader::GetInstance()) downloader->ReleaseCityFromMemory();
}

void GameEntryCityHandler::RemoteDataFetched() {
  // Without remote data the present values stay. Tiles already built keep their terms, and new
  // lists count from the next UpdateCities.
  if (const auto& remote = RemoteConfigHelper::GameLocationsDataRemote) _gameLocationData = *remote;
}

void GameEntryCityHandler::OnCitiesObtained(const AssetList* list) {
  if (!list || !_canShowCitiesAfterDownload) return;
  std::vector<TableLook> looks = list->As<TableLook>();
  if (looks.empty()) return;
  // The first usable list closes the way for later ones. An empty one returns above and leaves it
  // open.
  _canShowCitiesAfterDownload = false;

  if (looks.size() > _gameLocationData.coinsPerPoint.size())
    looks.resize(_gameLocationData.coinsPerPoint.size());
  UpdateCities(std::move(looks));
  const bool byLevel = CameFromSplash() ? _gameLocationData.scrollAsPerLevelOnFirstLoad
                                        : _gameLocationData.scrollAsPerLevelOnReturnToMain;
  // By level, coins play no part, as the default argument is the largest int. Otherwise the
  // carousel opens at the last tapped table or the highest one the player can both enter and
  // afford, whichever is farther along.
  PlaceCities(byLevel ? LastReachedIndex()
                      : std::max(LastReachedIndex(DisplayedCoins()), TavrinConstants::LastCityIndex));
}

void GameEntryCityHandler::UpdateCities(std::vector<TableLook> looks) {
  // The member is emptied before the old nodes are destroyed, so it does not go on listing them.
  for (auto tile : std::exchange(_entryCitiesListed, {})) tile->GetNode().Destroy();

  const auto& fees = UseCurrencyPerPoint ? _gameLocationData.coinsPerPoint : _gameLocationData.entryFeeList;
  const auto &levels = _gameLocationData.minLevelForCity, &gems = _gameLocationData.gemsPerGame;
  // Cutting to the shortest list keeps every index below valid in all of them. Given 12 looks, 10
  // fees, 11 levels and 10 gems, 10 looks remain, and the free table, added after the cut, makes
  // 11 tiles.
  looks.resize(std::min({looks.size(), fees.size(), levels.size(), gems.size(), kMostTables}));
  looks.insert(looks.begin(), FreeTable());

  for (int i = 0; i < std::ssize(looks); ++i) {
    auto& tile = BuildTableTile(GetNode().Add(fmt::format("Table_{}", i)), looks[i]);
    const int level = ValueFor(i, levels);
    tile.SetData(StakeFor(i, fees), level, ValueFor(i, gems), UseCurrencyPerPoint,
                 std::bind_front(&GameEntryCityHandler::ItemClicked, this), IsShownUnlocked(i, level));
    _entryCitiesListed.push_back(tile);
  }
}

void GameEntryCityHandler::PlaceCities(int index) {
  std::vector<Ref<Node>> nodes;
  for (auto tile : _entryCitiesListed) nodes.push_back(tile->GetNode());
  _scrollListHelper->AddNewItems(nodes, true, index, CameFromSplash());
}

int GameEntryCityHandler::LastReachedIndex(int coins) const {
  // Searching from the far end makes the first match the highest table. The free table is not
  // tested, as it is the answer when nothing else fits.
  for (int i = std::ssize(_entryCitiesListed) - 1; i > 0; --i) {
    const auto tile = _entryCitiesListed[i];
    if (tile->UnlockLevel() <= Profile::GetPlayerLevel() && tile->TotalEntryFee() <= coins) return i;
  }
  return 0;
}

Sequence GameEntryCityHandler::SnapToTheItem() {
  co_await RealSeconds(1);
  _scrollListHelper->ScrollTo(LastReachedIndex(), !CameFromSplash());
}

void GameEntryCityHandler::ItemClicked(int coinsPerPoint, int entryFee, int gemsPerGame, int gameLevel) {
  // The level tells two tables with one fee apart.
  const auto tapped = std::ranges::find_if(_entryCitiesListed, [&](auto tile) {
    return tile->TotalEntryFee() == entryFee && tile->UnlockLevel() == gameLevel;
  });
  if (tapped == _entryCitiesListed.end()) return;
  // Stored before the checks, so a tap that only scrolls or is refused is remembered too.
  // LowInCurrency reads it for its jump.
  TavrinConstants::LastCityIndex = tapped - _entryCitiesListed.begin();
  // When the tile still has to come to the centre, this tap goes no further and another is needed
  // to enter.
  if (_scrollListHelper->NeedsScrollToCenter((*tapped)->GetNode())) return;

  if (Profile::GetPlayerLevel() < gameLevel) return ShowLockedMessage(gameLevel);
  PrintLog::Log("Item Clicked, EntryFee: {}", entryFee);
  // The check is on the whole fee, while the game gets the stake: at 50 per point the player needs
  // 4000 coins, and EnterGame receives 50.
  if (!LowInCurrency(entryFee)) EnterGame(UseCurrencyPerPoint ? coinsPerPoint : entryFee, gemsPerGame);
}

void GameEntryCityHandler::ShowLockedMessage(int gameLevel) {
  InformativePanelMessage message;
  message.title = fmt::format("Unlock at Level {}", gameLevel);
  message.message = fmt::format("Play more games to reach level {}", gameLevel);
  message.DontShowNeutralBtn = false;
  message.canCloseWithOverlayPanel = true;
  // One sixth of the missing levels, held between 1 and 6: 9 levels short gives 1.5, 3 gives 1 and
  // 60 gives 6. Dividing by a float keeps the fraction.
  const float speed = std::clamp((gameLevel - Profile::GetPlayerLevel()) / 6.f, 1.f, 6.f);
  message.neutralAction = WhileAlive([this, speed] { _scrollListHelper->JumpToUnlockedIndex(speed); });
  ShowMessage(message);
}

// Returns true after offering an ad if the coins fall short; having exactly the fee is enough. The
// picture is for the missing amount, so 1500 coins against a fee of 4000 show the one for 2500.
bool GameEntryCityHandler::LowInCurrency(int entryFee) {
  const int coins = DisplayedCoins();
  if (coins >= entryFee) return false;
  PrintLog::Log("Low currency");

  auto* ads = AdService::Find();
  const int offer = ads ? ads->GetCurrencyForAdReward(ECurrency::coin) : kOfferWithoutAds;
  AdConfirmativePanelMessage message;
  message.title = "Low Currency";
  message.message =
      fmt::format("Watch ad to get {} coins.", NumberFormatter::FormatNumberToMillion(offer, 9999));
  message.image = CurrencyNames::PictureOf(entryFee - coins, ECurrency::coin);
  message.canCloseWithOverlayPanel = true;
  message.AnalyticsLogMsg = "RWD_AD_ATMPT_FROM_CITY";
  // The coins and the index are copied now, so a change while the message is open does not alter
  // where the carousel jumps.
  message.closeButtonAction = WhileAlive([this, coins, index = TavrinConstants::LastCityIndex] {
    _scrollListHelper->JumpToPlayableUnlockedIndex(index, coins);
  });
  ShowMessage(message);
  return true;
}

// The stake, gems, level and XP are all stored before the scene is asked for. The stored level is
// the one a handler built later compares its tables with. The earlier saved game is given up here,
// since a new one starts.
void GameEntryCityHandler::EnterGame(int stake, int gemsPerGame) {
  TavrinConstants::CoinsPerPoint = stake;
  DeleteTheLastGame();
  TavrinConstants::GemsPerGame = gemsPerGame;
  TavrinConstants::SetLastLevel(Profile::GetPlayerLevel());
  TavrinConstants::SetLastXp(Profile::GetPlayerTotalStats(EPlayerStats::xp));
  TavrinUtil::LoadGameScene(GameActionsEnum::game_start);
  ReportsLog::AnalyticsLog("CITY_ENTERED", "bet", stake);
}

void GameEntryCityHandler::DeleteTheLastGame() {
  Prefs::SetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA, "");
}

void GameEntryCityHandler::ResumeLastGame() { TavrinUtil::LoadGameScene(GameActionsEnum::none); }

// The player's present level is left out on purpose of the unlocking: with a stored level of 4 and
// a present one of 6, a table of level 5 is still shown locked, and NextCityToUnlock finds it by
// that difference.
bool GameEntryCityHandler::IsShownUnlocked(int index, int level) const {
  return level <= _lastLevelOnThisScene || _unlockedInThisVisit.contains(index);
}

int GameEntryCityHandler::NextCityToUnlock() const {
  for (int i = 0; i < std::ssize(_entryCitiesListed); ++i) {
    const int level = _entryCitiesListed[i]->UnlockLevel();
    if (level <= Profile::GetPlayerLevel() && !IsShownUnlocked(i, level)) return i;
  }
  return -1;
}

void GameEntryCityHandler::UnlockCitiesInTurn() {
  // A second call during the sequence does nothing, so two cannot scroll the carousel against each
  // other. The running one looks for further tables each round anyway.
  if (!_unlocking.IsRunning() && NextCityToUnlock() >= 0) _unlocking = Run(PlayUnlocking());
}

// It goes by index, since a late download may replace the tiles during a wait.
Sequence GameEntryCityHandler::PlayUnlocking() {
  // Starts one tile short of the table to unlock, which leaves the carousel a move to make towards
  // it.
  _scrollListHelper->ScrollTo(NextCityToUnlock() - 1, true);
  ShowClickBlockPanel(true);
  // The first round waits 0.5 seconds and later ones 1.3, longer than the 0.75 that the previous
  // tile's unlocking takes.
  for (float pause = 0.5f; NextCityToUnlock() >= 0; pause = 1.3f) {
    co_await Seconds(pause);
    _scrollListHelper->ScrollTo(NextCityToUnlock(), false);
    co_await Seconds(1.3f);
    const int index = NextCityToUnlock();
    if (index < 0) break;
    // Recorded before the animation, so a rebuild shows the table open and the next search passes
    // on to another.
    _unlockedInThisVisit.insert(index);
    _entryCitiesListed[index]->UnlockWithAnimation();
  }
  ShowClickBlockPanel(false);
}
