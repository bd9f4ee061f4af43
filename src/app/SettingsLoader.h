#pragma once

#include <string>

#include "core/Settings.h"

// The shipped settings, overridden by the keys that `overridesFile` names, if one is given. Throws
// StartError for an unreadable file, an unknown key or a value of the wrong type.
Settings LoadSettings(const std::string& overridesFile);
