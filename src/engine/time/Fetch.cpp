/*
 * Polls an HttpCall once a frame and returns its response.
 */
#include "engine/time/Fetch.h"

Task<HttpResponse> Fetch(HttpRequest request) {
  const HttpCall call(request);
  do {
    co_await NextFrame();
  } while (!call.IsDone());
  co_return call.Response();
}
