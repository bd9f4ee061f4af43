/*
 * Runs the small widgets over simulated frames and compares the texts, fills, rotations, alphas
 * and clicks they produce. The fixture only builds labels and buttons; a test attaches the widget
 * it needs to a node under the root. Several tests set the time scale to 0, where Wait and Frames
 * still advance the run, to separate what follows real time from what follows game time.
 */
#include <climits>
#include <set>

#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "ui/theme/Kit.h"
#include "ui/widgets/ButtonAdvance.h"
#include "ui/widgets/ButtonCanvas.h"
#include "ui/widgets/ItemListController.h"
#include "ui/widgets/LoadingPanel.h"
#include "ui/widgets/NumberDataUpdater.h"
#include "ui/widgets/ProgressIndicator.h"
#include "ui/widgets/SelfDestroyer.h"

namespace {

class WidgetsTest : public EngineTest {
 protected:
  Label& NewLabel() { return Root().Add("Label").Attach<Label>(); }
  Node& NewButton() { return Kit::TextButton(Root().Add("Go", {}, {200, 72}), "Go").GetNode(); }
};

TEST_F(WidgetsTest, ANumberCountsDigitByDigit) {
  Label& label = NewLabel();
  auto& number = Root().Attach<NumberDataUpdater>(label);
  number.SetValue(5000, true);
  number.SetValue(3766);
  // Each frame moves by the largest power of ten that fits the remaining distance: 1234 left takes
  // 1000, 234 takes 100, 34 takes 10 and 4 takes 1. The repeated 3766 shows that counting stops at
  // the target.
  for (const int shown : {4000, 3900, 3800, 3790, 3780, 3770, 3769, 3768, 3767, 3766, 3766}) {
    Frames(1);
    EXPECT_EQ(label.Text(), std::to_string(shown));
  }

  number.SetValue(9000);
  Frames(1);
  // A new target counts on from the number shown: 3766 went to 4766 on the way to 9000, so a step
  // of 1 gives 4767.
  number.SetValue(4768);
  Frames(1);
  EXPECT_EQ(label.Text(), "4767");

  number.SetValue(INT_MIN, true);
  // The distance, 4294967295, does not fit an int. Its digits add up to 57, so that many steps
  // must fit into the wait.
  number.SetValue(INT_MAX);
  Wait(2);
  EXPECT_EQ(label.Text(), "2147483647");

  number.ShowValueInShortFormat = true;
  for (const auto& [value, text] : {std::pair{-5, "0"}, {9999, "9,999"}, {12345, "12.34K"}}) {
    number.SetValue(value, true);
    EXPECT_EQ(label.Text(), text);
  }
}

TEST_F(WidgetsTest, ProgressTextsAndBar) {
  Box& bar = Kit::ProgressBar(Root().Add("Bar"));
  auto& progress = Root().Attach<ProgressIndicator>(bar);
  progress.ProgressInPercentText = NewLabel();
  progress.TotalValueText = NewLabel();
  // The total text shows the larger of total and current, hence "80" for 80 of 50. Percentages
  // have at most one decimal and no leading zero, so 99.99 becomes "100%" and 0.5 becomes ".5%". A
  // total of 0 must give an empty bar, although the share is then undefined.
  const struct {
    float total, current, fill;
    const char *percent, *totalText;
  } cases[] = {{0, 0, 0, "0%", "0"},
               {50, 80, 1, "100%", "80"},
               {1500, 500, 1 / 3.f, "33.3%", "1500"},
               {200, 1, .005f, ".5%", "200"},
               {10000, 9999, .9999f, "100%", "10000"},
               {12.5f, -1, 0, "0%", "12.5"},
               {1'250'000, 625'000, .5f, "50%", "1.2M"}};
  for (const auto& c : cases) {
    progress.SetProgressValues(c.total, c.current);
    EXPECT_FLOAT_EQ(bar.Fill(), c.fill);
    EXPECT_EQ(progress.ProgressInPercentText->Text(), c.percent);
    EXPECT_EQ(progress.TotalValueText->Text(), c.totalText);
  }

  progress.TotalValueLabelText = NewLabel();
  progress.SetProgressValues(50, 80, "Goal");
  // The refresh keeps the values but puts the label "Total" in place of "Goal".
  progress.RefreshProgressValue();
  EXPECT_EQ(progress.TotalValueLabelText->Text() + progress.TotalValueText->Text(), "Total80");
}

TEST_F(WidgetsTest, AListReusesItsViews) {
  struct List : ItemListController<int, Label> {
    using ItemListController::ItemListController, ItemListController::ManageTheList;
  };
  Node& container = Root().Add("List");
  auto& list = container.Attach<List>(
      container, [](Node& parent) -> Label& { return parent.Add("Row").Attach<Label>(); });
  // Five items after eight leave all eight views in place, and nine then add only one.
  for (const auto& [items, views] : {std::pair{0u, 0u}, {8u, 8u}, {5u, 8u}, {9u, 9u}}) {
    // No case produces 99, so the check fails if the callback has not run by the time
    // ManageTheList returns.
    std::size_t ready = 99;
    list.ManageTheList(std::vector<int>(items), [&] { ready = list.ViewItemList.size(); });
    EXPECT_EQ(ready, views);
    EXPECT_EQ(container.Children().size(), views);
  }
}

TEST_F(WidgetsTest, AFreshListFitsItsContentForAMomentLonger) {
  struct List : ItemListController<int, Label> {
    using ItemListController::ItemListController, ItemListController::ManageTheList;
  };
  Node& container = Root().Add("List");
  auto& list = container.Attach<List>(container, [](Node& parent) -> Label& {
    return parent.Add("Row", {}, {100, 10}).Attach<Label>();
  });
  list.SizeFitter = container.Attach<Layout>(Layout::Column(0, true));
  Frames(1);
  for (const int rows : {3, 5}) {
    list.ManageTheList(std::vector<int>(rows));
    Wait(0.2);
    // Three rows of 10 give 30. Five would need 50, but the fitting has ended by then, so the
    // height stays.
    EXPECT_EQ(container.Size().y, 30);
  }
}

TEST_F(WidgetsTest, ALoadingIconCanEmptyInsteadOfTurning) {
  Node& node = Root().Add("Icon", {}, {80, 80});
  const Image& icon = node.Attach<Image>("icons/spinner");
  auto& animation = node.Attach<LoadingAnimation>();
  animation.fillOnly = true;
  animation.isClockwiseRotation = false;
  Wait(2.5);
  // The value fits a turn of two seconds: 2.5 s is one turn and a quarter, and a quarter emptied
  // leaves 0.75.
  EXPECT_NEAR(icon.Fill(), 0.75f, 0.03f);
  EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(WidgetsTest, LoadingOverlayShieldsTheScreenAndItsNoticeCanBeClosed) {
  NewButton();
  LoadingPanel& panel = BuildLoadingPanel(Root());
  Time::SetScale(0);
  for (int showing = 0; showing < 2; ++showing) {
    panel.ShowLoadingPanel(false);
    panel.ShowLoadingPanel(true, "Fetching");
    std::set<std::string> dots;
    // The set keeps each distinct text once, so an unexpected fifth text fails the comparison just
    // as a missing one does.
    for (int i = 0; i < 120; ++i, Frames(1)) dots.insert(Root().Find("Dots")->Get<Label>()->Text());
    EXPECT_EQ(dots, (std::set<std::string>{"", ".", "..", "..."}));
  }
  EXPECT_EQ(Root().Find("Spinner")->Rotation(), 0);
  Time::SetScale(1);
  Wait(0.5);
  EXPECT_NEAR(Root().Find("Spinner")->Rotation(), -90, 4);
  EXPECT_TRUE(ShowsText("Fetching"));
  EXPECT_FALSE(CanTap("Go"));

  panel.ShowNoInternetMessage(true);
  Wait(6);
  EXPECT_FALSE(ShowsText("Fetching"));
  Tap("CloseButton");
  EXPECT_TRUE(CanTap("Go"));

  panel.ShowLoadingPanel(true);
  panel.ShowBlankPanel();
  EXPECT_FALSE(ShowsText("Loading") || CanTap("Go"));
}

TEST_F(WidgetsTest, SelfDestroyerTakesItsParentButNeverTheScene) {
  const Ref<Node> parent = Root().Add("Parent"), top = Root().Add("Top"), bystander = Root().Add("Bystander");
  parent->Add("Child").Attach<SelfDestroyer>();
  // The parent of Top is the scene root, so only Top itself may go; Bystander would vanish too if
  // the root were destroyed.
  top->Attach<SelfDestroyer>();
  Frames(1);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(top);
  EXPECT_TRUE(bystander);
}

TEST_F(WidgetsTest, ButtonCanvasDimsAndRefusesTaps) {
  Node& node = NewButton();
  auto& canvas = node.Attach<ButtonCanvas>();
  int clicks = 0;
  canvas.AddListener([&] { ++clicks; });
  canvas.SetInteractive(false, true);
  EXPECT_EQ(node.Alpha(), 1);
  canvas.SetInteractive(false);
  // The dimming may sit on the button or on its face. The product is what is seen, and it would be
  // 0.16 if both were dimmed.
  EXPECT_FLOAT_EQ(node.Alpha() * node.Find("Face")->Alpha(), 0.4f);
  Tap(node);
  canvas.SetInteractive(true);
  Tap(node);
  EXPECT_EQ(clicks, 1);

  const Image& image = node.Attach<Image>();
  canvas.ChangeSpriteForInteractive = true;
  canvas.InteractiveOFFSprite = "logo";
  canvas.SetInteractive(false);
  EXPECT_EQ(image.GetSprite(), "logo");
}

TEST_F(WidgetsTest, ADelayedButtonWorksOnlyOnceFullyVisible) {
  Node& node = NewButton();
  auto& advance = node.Attach<ButtonAdvance>();
  advance.DelayVisibility = advance.DelayInteractableWithVisibility = true;
  advance.DelayVisibleTime = 2;
  Time::SetScale(0);
  // The fade takes a second after the delay of 2, so it is half done at 2.5 s. After the restart,
  // 2.9 s is still too early for a tap and 3.1 s is not.
  Wait(2.5);
  EXPECT_NEAR(node.Alpha(), 0.5f, 0.05f);
  node.SetActive(false).SetActive(true);
  Wait(1.9);
  EXPECT_EQ(node.Alpha(), 0);
  Wait(1);
  EXPECT_FALSE(CanTap("Go"));
  Wait(0.2);
  EXPECT_EQ(node.Alpha(), 1);
  EXPECT_TRUE(CanTap("Go"));
}

TEST_F(WidgetsTest, AButtonRestsAfterAClick) {
  auto& advance = NewButton().Attach<ButtonAdvance>();
  advance.DisableOnClick = true;
  advance.DisableTimeOut = 1;
  Time::SetScale(0);
  Frames(1);
  Tap("Go");
  Wait(0.9);
  EXPECT_FALSE(CanTap("Go"));
  Wait(0.2);
  EXPECT_TRUE(CanTap("Go"));

  advance.RemoveDisableOnClick();
  Tap("Go");
  EXPECT_TRUE(CanTap("Go"));
}

}  // namespace
