// The bundle service with pictures of the test's choosing: the shipped lists of tables and emoji, the tables
// renamed ("Far " before each name, so that the delivered list can be told from the shipped one), and the
// pictures as stored files that the lists name.
#pragma once

#include <functional>
#include <string>

#include "support/LoopbackServer.h"

namespace PictureServer {

inline constexpr auto kRenamed = "Far ";

// `picture(i)` replaces the i-th picture, counting the tables' and then the emoji's previews; an empty one
// leaves it as shipped. Gives the number of pictures.
int Serve(LoopbackServer& server, const std::function<std::string(int)>& picture);

}  // namespace PictureServer
