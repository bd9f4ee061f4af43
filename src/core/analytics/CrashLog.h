// Leaves a breadcrumb for every click on its node's button, under its own name or else the node's.
#pragma once

#include "core/format/Text.h"
#include "core/log/ReportsLog.h"
#include "engine/widgets/Button.h"

class CrashLog : public Component {
 public:
  std::string Name;

 private:
  void Start() override {
    Name = std::string(Text::Trim(Name));
    if (Name.empty()) Name = GetNode().Name();
    if (auto* button = GetNode().Get<Button>()) Listen(button->OnClick, &CrashLog::LogClick);
  }

  void LogClick() const {
    if (!Name.empty()) ReportsLog::CrashLog("Clicked_ " + Name);
  }
};
