/*
 * Builds the table page from the carousel, the resume button and a layer that blocks taps, and
 * hands all of them to the handler on the page's node. The layer belongs to `parent`, not to the
 * page, so that it can lie over the rest of the menu, and it stays off until tables are being
 * unlocked.
 */
#include "core/state/TavrinConstants.h"
#include "menu/tables/GameEntryCityHandler.h"
#include "platform/Prefs.h"
#include "ui/theme/Kit.h"

GameEntryCityHandler& BuildTableSelection(Node& parent) {
  Node& tables = parent.Add("Tables").Stretch();
  ScrollListHelper& list = BuildCarousel(tables.Add("CitiesEntryScrollView", {0, 20}, {0, 470}).StretchX());
  ScrollSnapRect& carousel = list.Carousel();
  carousel.FocusedScale = 1;
  carousel.DefaultScale = 0.7f;
  carousel.PitchFactor = 1;

  Node& resume = Kit::SafeArea(tables).Add("BtnResume", {-124, 66}, {200, 72}).SetAnchor(Anchor::BottomRight);
  Button& resumeButton = Kit::TextButton(resume, "Resume", Kit::Tone::Gold, "icons/play");
  // Read once, when the page is built: the button shows only if a saved game is stored by then.
  resume.SetActive(!Prefs::GetString(TavrinConstants::Key::KEY_GAME_SAVED_DATA).empty());

  // Over the menu's own buttons, but under its panels.
  Node& blocker = parent.Add("ClickBlockPanel").Stretch().SetOrder(Theme::kPanelOrder - 1).SetActive(false);
  blocker.Attach<Touchable>();
  return tables.Attach<GameEntryCityHandler>(list, resumeButton, blocker);
}
