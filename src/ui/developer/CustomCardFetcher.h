// Steps through the suits and the ranks. Both are blank until their first step.
#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Label.h"

class CustomCardFetcher : public Component {
 public:
  CustomCardFetcher(Image& imgSuite, Label& txtCardNum) : _imgSuite(imgSuite), _txtCardNum(txtCardNum) {}

  void StepSuite(int step);  // 1 or -1.
  void StepNumber(int step);

 private:
  Ref<Image> _imgSuite;
  Ref<Label> _txtCardNum;
  int _currentSuiteIndex = 0, _currentCardNum = 0;
};
