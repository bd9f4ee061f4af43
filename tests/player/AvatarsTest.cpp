/*
 * Checks how the avatar list is built, how a selection is made, saved and dropped, and how a speed
 * factor reaches a running animation. Some tests build an AvatarManager on a small list of their
 * own, while others use the static Avatars calls. The preference key_avatar_selected shows what a
 * selection has saved.
 */
#include "player/avatars/Avatars.h"

#include "platform/Prefs.h"
#include "player/avatars/AnimationSpeedController.h"
#include "player/avatars/AvatarManager.h"
#include "support/EngineTest.h"

namespace {

using AvatarsTest = EngineTest;

// An empty sprite is skipped but still uses up its index, so "c" becomes avatar-2 and takes the
// third name. The fourth sprite has no name and gets its id instead.
TEST_F(AvatarsTest, TheListIsBuiltFromSpritesUnlessItHasEntries) {
  AvatarDataListObj asset{.avatarSprites = {"a", "", "c", "d"}, .avatarNames = {"Ana", "", "Cid"}};
  asset.RefreshList();
  asset.avatarSprites = {"ignored"};
  asset.RefreshList();
  std::string listed;
  for (const auto& avatar : asset.AvatarDataList) listed += avatar.id + "=" + avatar.name + " ";
  EXPECT_EQ(listed, "avatar-0=Ana avatar-2=Cid avatar-3=avatar-3 ");
}

// With the flag off nothing is selected, and with it on an empty list still selects nothing.
TEST_F(AvatarsTest, TheInUseFlagSelectsTheFirstWithoutSavingIt) {
  const AvatarDataListObj asset{.avatarSprites = {"a", "b"}};
  EXPECT_FALSE(AvatarManager(asset).GetSelectedAvatar());
  AvatarManager::SetAvatarInUseStatus(true);
  EXPECT_FALSE(AvatarManager({}).GetSelectedAvatar());
  AvatarManager store(asset);
  EXPECT_EQ(store.GetSelectedAvatar()->id, "avatar-0");
  EXPECT_FALSE(Prefs::HasKey("key_avatar_selected"));
  store.RemoveAvatarData(store.GetAvatarDataList().front());
  EXPECT_EQ(store.GetAvatarDataList().size(), 1u);
}

// Selecting avatar-3 twice raises two selection events but flips its flag once. The unknown id
// brings the second flip, back to false, and no selection event.
TEST_F(AvatarsTest, AnUnknownIdUnselectsButKeepsTheSavedOne) {
  int selections = 0, flips = 0;
  Avatars::OnAvatarSelected.Subscribe([&](auto&) { ++selections; });
  Avatars::GetAvatars()[3]->IsSelected.OnChanged.Subscribe([&](bool) { ++flips; });
  Avatars::SetAvatarSelection("avatar-3");
  Avatars::SetAvatarSelection("avatar-3");
  std::string failure;
  Avatars::SetAvatarSelection("nobody", {}, [&](auto& text) { failure = text; });

  EXPECT_EQ(failure, "Provided avatar id nobody not found.");
  EXPECT_EQ(std::pair(selections, flips), std::pair(2, 2));
  EXPECT_FALSE(Avatars::GetSelectedAvatar());
  EXPECT_EQ(Prefs::GetString("key_avatar_selected"), "avatar-3");
  Avatars::AvatarIsNotInUse();
  EXPECT_FALSE(Prefs::HasKey("key_avatar_selected"));
}

TEST_F(AvatarsTest, AddedAvatarsGetAnIdOfTheirOwn) {
  int events = 0;
  Avatars::OnAvatarListUpdated.Subscribe([&](auto&) { ++events; });
  Avatars::AddNewAvatar("x", "7");
  Avatars::AddNewAvatar("", "new");
  Avatars::AddNewAvatar("x", std::nullopt);
  ASSERT_EQ(Avatars::GetAvatars().size(), 17u);
  // The id follows the position: the last of 17 entries has index 16.
  EXPECT_EQ(Avatars::GetAvatars().back()->id, "avatar-16");
  EXPECT_EQ(events, 2);
}

TEST_F(AvatarsTest, TheSpeedControllerHastensAClipThatIsAlreadyPlaying) {
  Node& node = Root().Add("Fading");
  node.Attach<Animator>().Define("fade", [](Tweener& tween) { tween.FadeTo(0, 4); }).playOnEnable = "fade";
  node.Attach<AnimationSpeedController>().SpeedFactor = 4;
  // Four seconds of fading at four times the speed take one second, so the node is fully faded by
  // now.
  Wait(1.1);
  EXPECT_EQ(node.Alpha(), 0);
}

}  // namespace
