// Asks once per installation whether the device is in the European Economic Area. Until an answer has been
// stored it counts as being there, and each start asks again.
#pragma once

#include <optional>
#include <string>

#include "core/util/Singleton.h"

class EUValidator : public Component, public Singleton<EUValidator> {
 public:
  EUValidator();

  static std::optional<bool> ReadAnswer(std::string_view body);
  void SetEuData() const;

  bool IsInEu;

 private:
  Sequence Check(std::string url);
};
