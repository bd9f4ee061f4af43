/*
 * Checks the shared list of pictures: lookups, changes and the event that announces them. The
 * tests need no engine, and the list is static, so what one test changes stays until it is reset.
 */
#include "ui/images/Images.h"

#include <gtest/gtest.h>

TEST(ImagesTest, EveryShippedPictureExists) {
  for (const auto& item : Images::GetImageListObject().ImageItemList)
    EXPECT_TRUE(Image::Exists(Images::GetImage(item.identifer))) << item.identifer;
}

// The event is raised by the three calls that pass true, which gives the count of 3.
TEST(ImagesTest, EntriesAreAddedReplacedAndRemoved) {
  int events = 0;
  Images::OnImagesLoaded.Subscribe([&] { ++events; });
  Images::AddImageItem({"pet", {"a", "b"}}, true);
  // The name is taken, so this entry is dropped and the first one stays.
  Images::AddImageItem({"pet", {"other"}}, false);
  // No small picture is set yet, so the first normal one is returned.
  EXPECT_EQ(Images::GetImage("pet", true), "a");

  Images::AddOrReplaceItem({"pet", {"c", "d"}, "small"}, true);
  Images::ReplaceImage("pet", "");
  EXPECT_EQ(Images::GetImage("pet"), "c");
  Images::ReplaceImage("pet", "sharp");
  EXPECT_EQ(*Images::GetImages("pet"), std::vector<Sprite>{"sharp"});
  EXPECT_EQ(Images::GetImage("pet", true), "small");

  auto& list = Images::GetImageListObject();
  // The name alone does not match the stored entry, whose pictures differ, so nothing is removed.
  Images::RemoveImageItem({"pet"}, false);
  ASSERT_TRUE(list.GetItem("pet"));
  Images::RemoveImageItem(*list.GetItem("pet"), true);
  EXPECT_EQ(Images::GetImage("pet"), "");
  EXPECT_EQ(events, 3);

  Images::AddImageItem({"empty"}, false);
  EXPECT_EQ(Images::GetImage("empty"), "");
  // Drops the test's own entry and brings the shipped ones back for the tests that follow.
  list.ResetListToDefault();
  EXPECT_FALSE(Images::GetImages("empty"));
  EXPECT_TRUE(Images::GetImages("coin"));
}
