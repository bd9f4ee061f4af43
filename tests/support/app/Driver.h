// The headless app behind the line protocol of docs/DRIVER.md.
#pragma once

#include "app/App.h"

class Driver {
 public:
  explicit Driver(const std::vector<std::string>& arguments) : _app(Options::Parse(arguments, true)) {}
  ~Driver();  // Ends as a second press of the window's close button does, unquestioned.

  // Answers one line of JSON, without the line's end. Memory refused ends the process as it ends the game.
  std::string Execute(const std::string& line);
  bool HasQuit() const { return Engine::Get().IsQuitting(); }

 private:
  App _app;
};
