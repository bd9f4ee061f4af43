/*
 * Reads commands from standard input and answers each with one flushed line, until the input ends
 * or the app quits.
 */
#include <iostream>

#include "platform/Console.h"
#include "support/app/Driver.h"

int main(int argc, char** argv) {
  try {
    Driver driver({argv + 1, argv + argc});
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
      if (line.ends_with('\r')) line.pop_back();
      std::cout << driver.Execute(line) << std::endl;
    }
  } catch (const StartError& error) {
    Console::Error(error.what());
    return 1;
  }
}
