// A settings file named on the command line, over the shipped one. Anything wrong in it must end the start
// with a message, never crash it.
#include "app/SettingsLoader.h"
#include "fuzz/FuzzHost.h"
#include "platform/Platform.h"
#include "support/TempDir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempDir directory;
  static const std::string path = directory.PathOf("settings.json");
  directory.Write("settings.json", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    LoadSettings(path);
  } catch (const StartError&) {
  }
  Fuzz::EndInput();
  return 0;
}
