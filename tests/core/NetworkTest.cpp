/*
 * Tests the repeating ping and the one-off reachability checks on loopback addresses alone. A host
 * that stays silent stands for an unreachable one, while port 1 counts as reachable.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "core/Recorder.h"
#include "core/network/PingToServer.h"
#include "platform/PingProbe.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

// A loopback port whose queue of connections is full, so that it answers nobody.
struct SilentHost {
  SilentHost() {
    // The port is left at 0, so the system picks a free one and getsockname reads it back.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* raw = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    EXPECT_TRUE(bind(listener, raw, size) == 0 && listen(listener, 0) == 0 &&
                getsockname(listener, raw, &size) == 0);
    address = "127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    // This first connection fills the queue, so later ones get no answer.
    EXPECT_TRUE(PingProbe(address).IsDone(3000));
  }
  ~SilentHost() { close(listener); }

  // Opened before the constructor's body runs, which binds it.
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string address;
};

using Network = EngineTest;

TEST_F(Network, EveryPingGetsItsFullWait) {
  const SilentHost host;
  Recorder pings(PingToServer::OnPing);
  auto& pinger = Root().Add("Pinger").Attach<PingToServer>();
  pinger.ipAddress = host.address;
  pinger.Ping();
  Wait(14.9);
  EXPECT_THAT(pings.seen, ElementsAre("false"));
  // The second ping is already under way to the silent host, so it still reports false before the
  // new address gives true.
  pinger.ipAddress = "127.0.0.1:1";
  Wait(8);
  pinger.SetActive(false);
  // An inactive pinger must add nothing in this time.
  Wait(20);
  EXPECT_THAT(pings.seen, ElementsAre("false", "false", "true"));
}

TEST_F(Network, OneOffChecks) {
  LoopbackServer server;
  server.Serve("/up", "ok");
  for (const std::string path : {"/up", "/missing"}) {
    // Stays empty until the callback runs, which tells no answer from a negative one.
    std::optional<bool> answer;
    NetworkUtility::CheckInternet(server.Url(path), [&](bool reached) { answer = reached; });
    WaitUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer, path == "/up");
  }
  EXPECT_TRUE(NetworkUtility::PingHost("127.0.0.1:1"));
  // Text after the port makes the address unacceptable.
  EXPECT_FALSE(NetworkUtility::PingHost("127.0.0.1:1; true"));

  bool reachable = false;
  NetworkUtility::InternetChecked = [&](bool answer) { reachable = answer; };
  EXPECT_FALSE(NetworkUtility::IsConnected());
  // No time passes after the call, so the answer must arrive within it.
  EXPECT_TRUE(reachable);
}

}  // namespace
