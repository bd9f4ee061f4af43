/*
 * Keeps a suit and a rank as numbers counted from 1, where 0 means not yet chosen, and shows the
 * new one after each step.
 */
#include "ui/developer/CustomCardFetcher.h"

#include "ui/theme/Theme.h"

namespace {

constexpr const char* kSuits[] = {"icons/spade", "icons/heart", "icons/clubs", "icons/diamond"};
constexpr const char* kRanks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// With 13 ranks, 14 becomes 1 and 0 becomes 13. A step back from the blank 0 gives -1, which also
// lands on 13, the king.
int Wrapped(int value, int last) { return value > last ? 1 : value < 1 ? last : value; }

}  // namespace

void CustomCardFetcher::StepSuite(int step) {
  _currentSuiteIndex = Wrapped(_currentSuiteIndex + step, std::size(kSuits));
  _imgSuite->SetSprite(kSuits[_currentSuiteIndex - 1]);
  _imgSuite->SetTint(_currentSuiteIndex % 2 ? Theme::kCardInk : Theme::kCardRed);
}

void CustomCardFetcher::StepNumber(int step) {
  _currentCardNum = Wrapped(_currentCardNum + step, std::size(kRanks));
  _txtCardNum->SetText(kRanks[_currentCardNum - 1]);
}
