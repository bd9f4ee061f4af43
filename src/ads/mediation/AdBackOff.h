// The growing wait between failed loads of one kind of ad. It offers two schedules.
#pragma once

#include <algorithm>
#include <utility>

class AdBackOff {
 public:
  // 2, 4, 8, 16, 32, 64, 64, ... seconds.
  int NextDocumentedWait() {
    _attempt = std::min(_attempt + 1, 6);
    return 1 << _attempt;
  }

  // 20, 40, 80, 160, 320, 330, 330, ... seconds.
  int NextWait() { return std::exchange(_wait, std::min(_wait * 2, kLongestWait)); }

  void Reset() { *this = {}; }

 private:
  static constexpr int kShortestWait = 20, kLongestWait = 330;

  int _attempt = 0;
  int _wait = kShortestWait;
};
