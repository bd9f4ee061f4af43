#pragma once

#include <string>
#include <string_view>

// The digest as 64 lower-case hex digits, as sha256sum prints it.
std::string Sha256(std::string_view data);
