#include "platform/Console.h"

#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t kMaxKeptFaults = 100;
std::vector<std::string> faults;

void Print(std::string_view prefix, std::string_view line) {
  const std::string text = std::string(prefix).append(line) + '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Console::Info(std::string_view line) { Print("", line); }
void Console::Warning(std::string_view line) { Print("warning: ", line); }
void Console::Error(std::string_view line) { Print("error: ", line); }

void Console::Fault(std::string_view line) {
  Print("fault: ", line);
  if (faults.size() < kMaxKeptFaults) faults.emplace_back(line);
}

std::vector<std::string> Console::TakeFaults() { return std::exchange(faults, {}); }
