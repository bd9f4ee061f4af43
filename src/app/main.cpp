#include <cstdio>

#include "app/App.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace {

// Plain text on standard output, for a terminal or a script: never a message box.
int Print(const std::string& text) {
  return std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  EndAtOnceWhenAsked();
  try {
    const auto options = Options::Parse({argv + 1, argv + argc}, false);
    if (options.asked == Options::Asked::help) return Print(Options::Help());
    if (options.asked == Options::Asked::version) return Print("Morvath " + Device::AppVersion() + "\n");
    App(options).Run();
  } catch (const StartError& error) {
    ShowStartError(error);
    return 1;
  }
}
