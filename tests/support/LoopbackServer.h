// An HTTP server on the loopback interface, with scripted answers. A path without one gives 404.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    std::string headers;     // Whole lines, each with its \r\n.
    float delaySeconds = 0;  // Real time; it ends early when the client hangs up.
    bool cutShort = false;   // Hangs up halfway through the body.
  };

  struct Request {
    std::string method, path, query, body;
    std::map<std::string, std::string> headers;  // Names in lower case.
  };

  explicit LoopbackServer(int port = 0);  // 0: any free port.
  ~LoopbackServer() { Stop(); }

  std::string Url(std::string_view path = "") const;
  int Port() const { return _port; }
  void Route(const std::string& path, Reply reply);
  void Serve(const std::string& path, std::string body) { Route(path, {.body = std::move(body)}); }
  std::vector<Request> Requests() const;
  void ForgetRequests();  // For a server that outlives thousands of requests.

  void Stop();  // From here on, connections are refused.

 private:
  void Accept();
  void Answer(int client);

  int _socket, _port;
  std::atomic<bool> _stopped = false;
  std::thread _thread;
  mutable std::mutex _mutex;
  std::map<std::string, Reply> _routes;
  std::vector<Request> _requests;
};
