#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <sstream>

namespace {

bool IsReadable(int socket, int milliseconds) {
  pollfd waiting{socket, POLLIN};
  return poll(&waiting, 1, milliseconds) > 0;
}

bool ReceiveMore(int client, std::string& received) {
  char buffer[4096];
  // Five seconds of silence count as the end of the connection, so a stalled client cannot hold
  // its thread for ever.
  const auto count = IsReadable(client, 5000) ? recv(client, buffer, sizeof buffer, 0) : 0;
  if (count > 0) received.append(buffer, count);
  return count > 0;
}

std::optional<LoopbackServer::Request> ReadRequest(int client) {
  std::string received;
  std::size_t headEnd;
  while ((headEnd = received.find("\r\n\r\n")) == std::string::npos)
    if (!ReceiveMore(client, received)) return {};

  // Whatever arrived together with the head is the start of the body; the loop at the end reads
  // the rest.
  LoopbackServer::Request request{.body = received.substr(headEnd + 4)};
  std::istringstream head(received.substr(0, headEnd));
  std::string target, version;
  head >> request.method >> target >> version;
  request.path = target.substr(0, target.find('?'));
  // For "/a?b=1" the path has 2 characters and the query starts at 3. For "/a" the minimum gives
  // 2, an empty query, where substr(3) would throw.
  request.query = target.substr(std::min(request.path.size() + 1, target.size()));
  for (std::string name; std::getline(head >> std::ws, name, ':');) {
    for (char& c : name) c = std::tolower(c);
    std::getline(head >> std::ws, request.headers[name], '\r');
  }
  if (const auto length = request.headers.find("content-length"); length != request.headers.end())
    while (request.body.size() < std::stoul(length->second))
      if (!ReceiveMore(client, request.body)) return {};
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const int reuse = 1;  // The last server's closed connections may still hold the port.
  setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(_socket, generic, size) != 0 || listen(_socket, 64) != 0 ||
      getsockname(_socket, generic, &size) != 0)
    throw std::runtime_error("cannot listen on the loopback interface");
  _port = ntohs(address.sin_port);
  // Started last, since the thread uses the listening socket and the other members at once.
  _thread = std::thread(&LoopbackServer::Accept, this);
}

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Route(const std::string& path, Reply reply) {
  const std::lock_guard lock(_mutex);
  _routes[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackServer::ForgetRequests() {
  const std::lock_guard lock(_mutex);
  _requests.clear();
}

void LoopbackServer::Stop() {
  if (_stopped.exchange(true)) return;
  // Wakes the thread that is blocked in accept4. The flag is already set, so its loop ends; the
  // descriptor is closed only after the join, when nothing uses it any more.
  shutdown(_socket, SHUT_RDWR);
  _thread.join();
  close(_socket);
}

void LoopbackServer::Accept() {
  struct Answering {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> ended;
  };
  std::vector<Answering> answers;
  while (!_stopped) {
    const int client = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // A thread that has ended keeps its memory until it is joined; a long-lived server must not gather them.
    std::erase_if(answers, [](const Answering& answer) { return answer.ended->load(); });
    auto ended = std::make_shared<std::atomic<bool>>(false);
    answers.push_back({std::jthread([this, client, ended] {
                         Answer(client);
                         close(client);
                         *ended = true;
                       }),
                       ended});
  }
}

void LoopbackServer::Answer(int client) {
  const auto request = ReadRequest(client);
  if (!request) return;
  Reply reply{.status = 404};
  {
    // Recording comes before the answer, so a client that has its reply finds its request in
    // Requests(). The reply is copied, so the lock is not held through the delay.
    const std::lock_guard lock(_mutex);
    _requests.push_back(*request);
    if (const auto route = _routes.find(request->path); route != _routes.end()) reply = route->second;
  }
  // The 10 ms poll is both the sleep and the check for a hang-up, which makes the socket readable.
  // A delay of 0.5 s takes 50 rounds.
  for (int waited = 0; waited < reply.delaySeconds * 1000; waited += 10)
    if (_stopped || IsReadable(client, 10)) return;

  // The length is that of the whole body even when it is cut short: of 10 bytes, 10 are announced
  // and 5 sent.
  const std::string answer =
      fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n", reply.status,
                  reply.body.size(), reply.headers) +
      reply.body.substr(0, reply.body.size() / (reply.cutShort ? 2 : 1));
  // Limits how long a client that does not read can block the send, and with it Stop.
  const timeval patience{.tv_sec = 5};
  setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
}
