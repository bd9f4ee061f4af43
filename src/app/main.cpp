#include "app/App.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
  try {
    App(Options::Parse({argv + 1, argv + argc}, false)).Run();
  } catch (const StartError& error) {
    Console::Error(error.what());
    return 1;
  }
}
