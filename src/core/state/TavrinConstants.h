// Names, keys and state that several features share. The variables last for the run; the functions are
// backed by preferences.
#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "core/Settings.h"

namespace TavrinConstants {

// The reason for a scene change.
enum class GameActionsEnum {
  none,
  login,
  game_start,
  game_exit,
  end_game,
  exit_app,
  new_game,
  continue_saved_game
};
std::string ToString(GameActionsEnum action);

inline constexpr auto KEY_LAST_LEVEL = "KeyLastLevel";
inline constexpr auto KEY_LAST_XP = "KeyLastXp";
inline constexpr auto KEY_VERSION_NUMBER = "Key_Version_Number";
inline constexpr auto KEY_COMPENSATED = "UiUpdateCompensated";
inline constexpr auto KEY_GAME_SPEED = "game_speed";
inline constexpr auto KEY_REWARD_COLLECTION_TUTORIAL_SHOWN = "reward_collection_turorial_shown";
inline constexpr float DEFAULT_GAME_SPEED = 1.5f;

inline int LastCityIndex = -1;
// The best win pays eight stakes. Above this stake the amounts stop at the limits of an int.
inline constexpr int kMaxStake = std::numeric_limits<int>::max() / 8;
inline int CoinsPerPoint = 0;  // The stake of the chosen table.
// A stake that cannot be paid is played as the nearest one that can.
constexpr int PayableStake(int stake) { return std::clamp(stake, 0, kMaxStake); }
inline int GemsPerGame = 0;
inline bool ShowAdsOnTransition = false;
inline GameActionsEnum LastGameAction = GameActionsEnum::none;
inline std::string AdNetworkToShowInTransition;
inline bool UpdateAsked = false;
inline std::string LastScene, CurrentScene;
inline bool IsTutorial = false;

// Recorded for the menu's level-up check. Once read, they only rise.
int LastLevel();
void SetLastLevel(int level);
int LastXp();
void SetLastXp(int xp);

bool LevelUpRewardsCompensated();
void SetLevelUpRewardsCompensated(bool compensated);
float GameSpeed();
void SetGameSpeed(float speed);
bool CanShowTutorialForRewardCollection();
void SetCanShowTutorialForRewardCollection(bool canShow);
const std::string& StoredVersion();  // As set in this run.
void SetStoredVersion(const std::string& version);

namespace SceneNames {
inline constexpr auto SPLASH_SCENE = "Splash_template";
inline constexpr auto MAIN_SCENE = "Main_Menu_template";
inline constexpr auto TRANSITION_SCENE = "Scene_Transition_template";
inline constexpr auto GAME_SCENE = "Morvath";
inline std::string SceneToLoad;
}  // namespace SceneNames

namespace Key {
inline constexpr auto KEY_ADRULE_DATA_REMOTE = "app_adrule";
inline constexpr auto KEY_NOT_FIRST_WITH_FCM = "KEY_NOT_FIRST_WITH_FCM";
inline constexpr auto KeyNotFirstWithFcm = KEY_NOT_FIRST_WITH_FCM;
inline constexpr auto KEY_GAME_SAVED_DATA = "key_game_saved_data";
inline constexpr auto KEY_REWARD_AD_VIEW_COUNT = "key_reward_ad_view_count";
inline constexpr auto KEY_BACK_CARD_NUM = "CardBackNum";
inline constexpr auto KEY_FROMT_CARD_NUM = "CardFrontNum";
inline constexpr auto KEY_NOTFICATION_SUB_STATUS = "notification_subscription";
inline constexpr auto KEY_LAST_POP_UP_VALUE = "last_popup_value";
inline constexpr auto KEY_USER_XP_VALUE = "userXpValue";
}  // namespace Key

namespace Url {
inline const std::string& PRIVACY_POLICY_URL = Settings::Get().links.privacy;
inline const std::string& TERMS_OF_USE_URL = Settings::Get().links.terms;
inline const std::string& COMPANY_WEBSITE_LINK = Settings::Get().links.website;
inline const std::string& ABOUT_US_LINK = Settings::Get().links.about;
inline const std::string& FEEDBACK_URL = Settings::Get().links.feedback;
}  // namespace Url

namespace Names {
inline constexpr auto WelcomeSprite = "welcome";
constexpr const char* GetCoinName(int coinRequired) {
  return coinRequired < 100 ? "coin_small_heap" : coinRequired < 1000 ? "coin_multiple" : "coin";
}
}  // namespace Names

}  // namespace TavrinConstants

using TavrinConstants::GameActionsEnum;
