/*
 * Shows one tutorial page at a time, rebuilding the picture and updating the dots and buttons on
 * each call of ShowPage.
 */
#include "menu/tutorial/TutorialPanel.h"

#include "menu/tutorial/TutorialPages.h"
#include "ui/theme/Kit.h"

TutorialPanel::TutorialPanel(const View& view) : _view(view) {
  Listen(view.previous->OnClick, [this] { ShowPage(_page - 1); });
  Listen(view.next->OnClick, [this] { ShowPage(_page + 1); });
}

void TutorialPanel::ShowPage(int page) {
  const auto pages = TutorialPages();
  // Next on the last page ends here and closes the panel; _page keeps its value until OnEnable
  // shows page 0 again.
  if (page == std::ssize(pages)) return _view.panel->ClosedWithButtonClick();
  _page = page;

  _view.title->SetText(pages[page].title);
  _view.text->SetText(pages[page].text);
  _view.felt->DestroyChildren();
  Node& picture = _view.felt->Add("Picture").Stretch().SetAlpha(0);
  pages[page].draw(picture);
  Tween(picture).OnRealTime().FadeTo(1, 0.2f);

  for (int i = 0; Node * dot : _view.dots->Children())
    dot->Get<Box>()->SetTint(i++ == page ? Theme::kAccent : Theme::kHairline);
  // Hiding Back on the first page keeps the index from reaching -1.
  _view.previous->SetActive(page > 0);
  Kit::LabelOf(*_view.next).SetText(page + 1 < std::ssize(pages) ? "Next" : "Let's Play");
}
