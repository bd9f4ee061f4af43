// Starts programs of the machine without a shell, and hears how each ended without waiting for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Launcher {

// `arguments` are not empty; the first is looked up on the PATH unless it holds a slash.
// `onEnd` runs within a later Advance, and gets whether the program started and exited with status 0.
void Start(const std::vector<std::string>& arguments, std::function<void(bool succeeded)> onEnd);

// Reports the programs that have ended. With `wait` it first waits for all of them, so that a headless run
// goes the same way each time.
void Advance(bool wait);

void Forget();  // The programs under way run on, unheard.

}  // namespace Launcher
