// The achievements on screen.
#pragma once

#include "engine/draw/Image.h"

class AchievementPanelComponents;
struct AchievementData;

// The toasts of a scene, at the top of `root`. They take no touches.
void BuildAchievementToasts(Node& root);

// The dot on `button`, shown while an achievement waits to be claimed.
void BuildAchievementDot(Node& button);

// Both are hidden at first. Activate their node to open them.
AchievementPanelComponents& BuildAchievementsPanel(Node& parent);
Node& BuildCompletedAchievementsPanel(Node& parent);

// Its category's, from data/achievement_pictures.json, or else a trophy.
Sprite PictureOf(const AchievementData& achievement);
