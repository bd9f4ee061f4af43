#pragma once

#include "engine/time/Sequence.h"
#include "platform/Http.h"

// Awaits a request, which is cancelled when the sequence is stopped. It takes at least one frame.
Task<HttpResponse> Fetch(HttpRequest request);
