// Whether the network can be reached.
#pragma once

#include <functional>
#include <string>

namespace NetworkUtility {

using Answer = std::function<void(bool)>;

inline constexpr auto ipAddress = "1.1.1.1";
inline Answer InternetChecked;

bool IsNetworkAvailable();  // As the device reports it; no request is made.
bool IsConnected();         // Answers through InternetChecked, and is itself always false.

void CheckInternet(const std::string& pingServer, Answer callback);            // Reads a web address.
bool PingHost(const std::string& nameOrAddress, const Answer& response = {});  // Blocks for up to 3 seconds.

}  // namespace NetworkUtility
