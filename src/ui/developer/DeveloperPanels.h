// The sound audition, the vibration check and the card picker, for the `testMode` setting.
#pragma once

#include "engine/scene/Node.h"

// Adds the hidden panels to `parent`, which must cover the screen, and their three buttons to its bottom left
// corner. Outside test mode it adds nothing.
void BuildDeveloperPanels(Node& parent);
