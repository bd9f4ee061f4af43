// Lines on standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Console {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// An error that is a defect of ours, such as an escaped exception or a missing asset. The game goes on,
// but a test fails unless it takes the fault.
void Fault(std::string_view line);
std::vector<std::string> TakeFaults();

}  // namespace Console
