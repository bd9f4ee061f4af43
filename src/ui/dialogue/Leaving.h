// What leaving now would cost the player's progress, said alike wherever the game lets them leave.
#pragma once

#include <functional>
#include <optional>
#include <string>

class Engine;

namespace Leaving {

// Stores what waits first, as the player waits here. Empty once all is stored; otherwise such as "Your
// progress since 10:42 cannot be saved: the disk is full. If you leave now, it is lost."
std::optional<std::string> WhatWouldBeLost();

// "Leave Morvath?", with Stay and Exit. While progress is unsaved it says so, and Stay is the call to action.
void AskToLeaveTheGame();

// Makes the window's close button ask that question in whichever scene is open while progress is unsaved;
// a second press, or one while the question is open, ends the game.
void GuardTheCloseButton(Engine& engine);

}  // namespace Leaving
