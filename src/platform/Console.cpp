#include "platform/Console.h"

#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t kMaxKeptFaults = 100;
std::vector<std::string> faults;

// Whole lines beside other threads, and nothing allocated: the line may say that memory has run out.
void Print(std::string_view prefix, std::string_view line) {
  flockfile(stderr);
  fwrite_unlocked(prefix.data(), 1, prefix.size(), stderr);
  fwrite_unlocked(line.data(), 1, line.size(), stderr);
  fputc_unlocked('\n', stderr);
  funlockfile(stderr);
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
