/*
 * Turns one line of text into an action on the running app and a JSON reply. Execute splits off
 * the command, Run checks its arguments and passes them to Gestures, VirtualDevice or Screen, and
 * the result is written as a single line. All of it runs inside _app.Play, as does the shutdown.
 * Actions answer with an empty object, queries with their data, and a bad command with an "error"
 * entry.
 */
#include "support/app/Driver.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Prefs.h"
#include "platform/VirtualDevice.h"
#include "support/Gestures.h"
#include "support/Screen.h"

namespace {

using Answer = nlohmann::ordered_json;

constexpr double kMaxPixel = 1e6, kMaxWait = 1e7, kMaxShift = 1e12;

// The only exception that Execute turns into an answer; others are not caught there.
struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads exactly that many numbers: for a tap, "5" fails for want of a second one, and "5 6 7"
// because of the word left over.
template <std::size_t count>
std::array<double, count> Numbers(const std::string& text, double min, double max) {
  std::istringstream words(text);
  std::array<double, count> numbers{};
  for (double& number : numbers)
    if (!(words >> number) || number < min || number > max)
      throw BadCommand(fmt::format("expected {} number(s) from {} to {}", count, min, max));
  if (std::string more; words >> more) throw BadCommand("unexpected " + more);
  return numbers;
}

Vec2 Pixel(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

bool IsOn(const std::string& word) {
  if (word != "on" && word != "off") throw BadCommand("expected on or off");
  return word == "on";
}

Answer Preferences() {
  Answer answer = Answer::object();
  for (const auto& [key, value] : Prefs::All()) {
    if (const auto* number = std::get_if<float>(&value)) {
      // fmt prints the shortest text that reads back as the same float, and stod takes the double
      // nearest to that text.
      answer[key] = std::stod(fmt::format("{}", *number));  // 0.1, and not 0.10000000149.
    } else {
      std::visit([&](const auto& held) { answer[key] = held; }, value);
    }
  }
  return answer;
}

Answer State() {
  const Screen screen = Screen::Read();
  Answer nodes = Answer::array();
  for (const auto& node : screen.nodes) {
    Answer& entry = nodes.emplace_back();
    entry["name"] = node.name;
    entry["x"] = std::lround(node.pixel.x);
    entry["y"] = std::lround(node.pixel.y);
    entry["w"] = std::lround(node.size.x);
    entry["h"] = std::lround(node.size.y);
    if (!node.text.empty()) entry["text"] = node.text;
    entry["tappable"] = node.tappable;
  }
  return {{"scene", screen.scene}, {"nodes", std::move(nodes)}};
}

// A command that takes no arguments matches only with an empty rest, so "back now" falls through
// to the error at the end.
Answer Run(const std::string& command, const std::string& rest) {
  if (command == "state" && rest.empty()) return State();
  if (command == "prefs" && rest.empty()) return Preferences();

  if (command == "wait") {
    Gestures::Wait(Numbers<1>(rest, 0, kMaxWait)[0]);
  } else if (command == "tap") {
    const auto [x, y] = Numbers<2>(rest, -kMaxPixel, kMaxPixel);
    Gestures::Tap(Pixel(x, y));
  } else if (command == "drag") {
    const auto [x1, y1, x2, y2] = Numbers<4>(rest, -kMaxPixel, kMaxPixel);
    Gestures::Drag(Pixel(x1, y1), Pixel(x2, y2));
  } else if (command == "back" && rest.empty()) {
    Gestures::Back();
  } else if (command == "close" && rest.empty()) {
    Gestures::Close();
  } else if (command == "type") {
    Gestures::Type(rest);
  } else if (command == "focus") {
    Gestures::SetFocus(IsOn(rest));
  } else if (command == "online") {
    VirtualDevice::SetOnline(IsOn(rest));
  } else if (command == "clock") {
    VirtualDevice::ShiftClock(Numbers<1>(rest, -kMaxShift, kMaxShift)[0]);
  } else if (command == "shot") {
    if (rest.empty() || !Engine::Get().SaveScreenshot(rest)) throw BadCommand("cannot write the picture");
  } else {
    throw BadCommand("not a command");
  }
  return Answer::object();
}

}  // namespace

Driver::~Driver() {
  // The frame after the request gives the engine a chance to act on it while _app still exists.
  _app.Play([] {
    Device::RequestQuit();
    Gestures::Frames(1);
  });
}

std::string Driver::Execute(const std::string& line) {
  std::string reply;
  _app.Play([&] {
    const auto space = line.find(' ');
    Answer answer;
    try {
      // "tap 10 20" splits into "tap" and "10 20". Only the first space separates, so text to type
      // keeps its own spaces. Without a space, npos makes the whole line the command.
      answer = Run(line.substr(0, space), space == line.npos ? "" : line.substr(space + 1));
    } catch (const BadCommand& error) {
      answer["error"] = fmt::format("{}: {}", line, error.what());
    }
    // No indentation keeps the reply on one line, as newlines within strings are escaped. Invalid
    // UTF-8, which a typed or echoed line may hold, is replaced, where the default handler would
    // throw.
    reply = answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
  });
  return reply;
}
