/*
 * Sends requests to a server on the loopback address and checks both the response and what the
 * server received. A call does not go out when it is made but with the next frame, which in this
 * headless platform also waits for the answer. Send relies on that to finish a call in one frame,
 * and the last test uses the gap to cancel a call or go offline.
 */
#include "platform/Http.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/VirtualDevice.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace {

class HttpTest : public testing::Test {
 protected:
  HttpResponse Send(const HttpRequest& request) {
    const HttpCall call(request);
    Platform::BeginFrame();
    EXPECT_TRUE(call.IsDone());
    return call.Response();
  }

  TempDir dir;
  Platform platform{{.dataDir = dir.Path(), .headless = true}};
  LoopbackServer server;
};

TEST_F(HttpTest, PostsAnEncodedFormAndWaitsForTheAnswer) {
  server.Route("/push", {.body = "done", .delaySeconds = 0.05f});
  // The form makes this a POST. A space becomes %20, the & and = inside a value are escaped, é
  // becomes its two UTF-8 bytes, and an empty value keeps its equals sign.
  const auto response = Send({server.Url("/push"), {{"X-Key", "k"}}, {{{"a b", "1&c=é"}, {"d", ""}}}});
  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, "done");
  auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.headers["x-key"], "k");
  EXPECT_EQ(request.body, "a%20b=1%26c%3D%C3%A9&d=");
}

TEST_F(HttpTest, AServerThatIsSlowTooLargeBrokenOrGoneIsAnError) {
  server.Route("/slow", {.delaySeconds = 60});
  // One byte over the limit used in the loop. The same answer passes below with a limit of
  // 100'001, so the limit itself is allowed.
  server.Serve("/large", std::string(100'001, 'x'));
  server.Route("/cut", {.body = "half of it", .cutShort = true});
  server.Route("/loop", {.status = 302, .headers = "Location: /loop\r\n"});
  server.Route("/file", {.status = 302, .headers = "Location: file://" + dir.PathOf("lock") + "\r\n"});
  for (const char* path : {"/slow", "/large", "/cut", "/loop", "/file", "/missing"}) {
    const auto response = Send({.url = server.Url(path), .timeoutSeconds = 1, .maxBytes = 100'000});
    EXPECT_FALSE(response.Ok()) << path;
    // What had arrived before the failure, such as half of a body, is not handed on.
    EXPECT_EQ(response.body, "") << path;
  }
  EXPECT_TRUE(Send({.url = server.Url("/large"), .maxBytes = 100'001}).Ok());
  server.Stop();
  EXPECT_FALSE(Send({server.Url("/large")}).Ok());
}

TEST_F(HttpTest, ARedirectIsFollowedOnlyWithoutHeaders) {
  server.Serve("/new", "here");
  server.Route("/old", {.status = 302, .headers = "Location: /new\r\n"});
  EXPECT_EQ(Send({server.Url("/old")}).body, "here");
  // A request with headers of its own fails at the redirect, so they are not carried to another
  // address.
  EXPECT_FALSE(Send({server.Url("/old"), {{"X-Key", "secret"}}}).Ok());
}

TEST_F(HttpTest, UnsafeCancelledAndOfflineRequestsAreNeverSent) {
  server.Serve("/", "");
  EXPECT_FALSE(Send({"file://" + dir.PathOf("lock")}).Ok());
  // The line break in the value would otherwise start a second header.
  EXPECT_FALSE(Send({server.Url("/"), {{"X-Key", "k\r\nX-More: 1"}}}).Ok());
  { const HttpCall cancelled({server.Url("/")}); }
  // Gives the cancelled call the frame in which it would have gone out.
  Platform::BeginFrame();

  // Made while online, but the frame that would send it comes only inside the Send below, when the
  // device is offline.
  const HttpCall overtaken({server.Url("/")});
  VirtualDevice::SetOnline(false);
  EXPECT_FALSE(Send({server.Url("/")}).Ok());
  EXPECT_FALSE(overtaken.Response().Ok());
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
