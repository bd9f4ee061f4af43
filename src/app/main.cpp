#include "app/App.h"
#include "platform/Platform.h"

int main(int argc, char** argv) {
  try {
    App(Options::Parse({argv + 1, argv + argc}, false)).Run();
  } catch (const StartError& error) {
    ShowStartError(error);
    return 1;
  }
}
