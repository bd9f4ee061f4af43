/*
 * Rebuilds the completed list from the shared achievement records each time the panel is enabled,
 * matching a reused pool of tiles to the records by index.
 */
#include "player/achievements/CompletedAchievementDisplayer.h"

#include <algorithm>

#include "player/achievements/AchievementViews.h"
#include "player/achievements/Achievements.h"

void CompletedAchievementDisplayer::DisplayAchievements() {
  AchievementRefs completed = Achievements::GetAllAchievementsData();
  std::erase_if(completed, [](const AchievementRef& record) { return record->locked; });
  // The sort is stable, so records with equal targets keep the order of the store.
  std::ranges::stable_sort(
      completed, {}, [](const AchievementRef& record) { return record->unlockCondition.valueToUnlock; });
  _view.NoDataInfoObject->SetActive(completed.empty());

  ScrollView& list = *_view.TransformAchievementListContainer;
  while (_tiles.size() < completed.size()) _tiles.push_back(_view.PrefAchievementTile(list.Content()));
  // The pool never shrinks: with 8 tiles and 5 records, tiles 5 to 7 are hidden here.
  for (std::size_t i = 0; i < _tiles.size(); ++i) _tiles[i].node->SetActive(i < completed.size());
  for (std::size_t i = 0; i < completed.size(); ++i) {
    _tiles[i].picture->SetSprite(PictureOf(*completed[i]));
    _tiles[i].heading->SetText(completed[i]->item.title);
    _tiles[i].detail->SetText(completed[i]->item.detail);
  }
  list.ScrollToStart();
}
