// The ways in which an emoji's picture moves once it is in place, by the names that the emoji list uses.
#pragma once

#include <string_view>

class Component;

// The picture rests at its parent's origin. An unknown name gives a plain pop.
void PlayEmojiMotion(std::string_view name, Component& picture);
