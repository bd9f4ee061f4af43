// The whole game in the fuzz target's process: started once as a returning player, with its remote values
// served on the loopback interface, and brought to the main menu.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "support/LoopbackServer.h"

namespace GameHost {

// The first call starts the game and waits for the menu.
LoopbackServer& Start();

// The preferences as they were when the menu first showed; what an input changed is put back.
void RestorePreferences();

void Wait(double seconds);
// Until the condition holds, within `seconds` of real time: the loopback server answers in real time.
bool WaitUntil(const std::function<bool()>& condition, double seconds);

// Loads a scene afresh, as coming back to it does, and lets it settle.
void Reload(const char* scene, double seconds);

// Opens what the button opens, if the screen offers it, taps those of `then` that it offers in turn, and
// closes it.
void Visit(const char* button, std::initializer_list<const char*> then = {});

}  // namespace GameHost
