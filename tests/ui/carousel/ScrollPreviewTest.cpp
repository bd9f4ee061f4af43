/*
 * Checks a preview that slides one entry at a time into the centre, both in a loop and with ends,
 * by tapping its buttons and reading which view comes to rest there. The fixture counts the views
 * that get built, which shows whether they are reused.
 */
#include "support/EngineTest.h"
#include "ui/carousel/PreviewTest.h"

namespace {

class ScrollPreviewTest : public EngineTest {
 protected:
  ScrollPreviewTest() {
    const auto build = [this](Node& parent) -> ViewItem& {
      ++built;
      Node& node = parent.Add("");
      return node.Attach<ViewTestItem>(node.Attach<Label>());
    };
    preview.ItemPrefab1 = {"plain", build};
    preview.ItemPrefab2 = {"third", build};
    preview.WidthOfTheItem = 200;
    preview.NextButton = Root().Add("Next", {400, 0}, {64, 64}).Attach<Button>();
    preview.PreviousButton = Root().Add("Previous", {-400, 0}, {64, 64}).Attach<Button>();
  }

  // Only an item at exactly 0 counts, so the wait has to outlast a slide.
  std::string Centre() {
    Wait(0.3);
    for (Node* item : Root().Find("PreviewItemsHolder")->Children())
      if (item->Position().x == 0)
        return item->Get<Label>()->Text() + ' ' + item->Get<ViewItem>()->identifier;
    return "nothing";
  }

  PreviewTest& preview = Root().Add("Preview").Attach<PreviewTest>();
  int built = 0;
};

TEST_F(ScrollPreviewTest, LoopsThroughTheEntriesInPooledViews) {
  preview.Loop = true;
  // This is clamped to the first entry; wrapped around the six entries, it would start at the
  // second.
  preview.IndexToLoad = -5;
  for (int lap = 0; lap < 3; ++lap) {
    for (const char* entry : {"1 third", "2 plain", "3 plain", "4 third", "5 plain", "6 plain"}) {
      EXPECT_EQ(Centre(), entry);
      Tap("Next");
      // Has no effect, so each pair of taps moves on by one entry.
      Tap("Next");  // In mid-slide.
    }
  }
  // Three laps show 18 entries in four views.
  EXPECT_EQ(built, 4);
  Wait(0.3);
  Tap("Previous");
  EXPECT_EQ(Centre(), "6 plain");
}

TEST_F(ScrollPreviewTest, TheButtonAtAnEndGoesAndComesBack) {
  preview.IndexToLoad = 10;
  for (const bool locks : {true, false}) {
    preview.ChangePreviewButtonInteraction = locks;
    preview.GetNode().SetActive(false).SetActive(true);
    preview.MoveToNextItem();
    EXPECT_EQ(Centre(), "6 plain");
    EXPECT_FALSE(CanTap("Next"));
    // The setting decides whether the button stays visible but locked, or disappears.
    EXPECT_EQ(preview.NextButton->IsActive(), locks);
    Tap("Previous");
    EXPECT_EQ(Centre(), "5 plain");
    EXPECT_TRUE(CanTap("Next"));
  }
}

TEST_F(ScrollPreviewTest, NoDataBuildsNothing) {
  preview.DataToShow.clear();
  Frames(1);
  Tap("Next");
  EXPECT_EQ(built, 0);
}

}  // namespace
