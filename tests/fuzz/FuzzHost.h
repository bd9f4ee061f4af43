// What the fuzz targets share. They read many inputs in one process, so the headless platform and engine
// start once, and each input is stored where the game keeps it and read back as a start of the game would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Sequence.h"
#include "support/LoopbackServer.h"

namespace Fuzz {

// Starts the headless platform and the engine the first time; later calls forget the last input's
// preferences and files.
void FreshStart();

// The input cut at each record separator (0x1e), so that one input can hold several stored values. There
// are always `count` parts; the last one keeps any further separators.
std::vector<std::string_view> Parts(const std::uint8_t* data, std::size_t size, std::size_t count);

void Frames(int count);

// Runs frames until the sequence ends; a load that never ends fails like a crash.
void RunToEnd(Sequence sequence);

// A loopback server for the downloads, until the end of the input.
LoopbackServer& Server();

// Stops the input's server, whose threads would otherwise pass for leaks. A defect of ours that the game only
// logged, such as an escaped exception, ends the run like a crash.
void EndInput();

}  // namespace Fuzz
