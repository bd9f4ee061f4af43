// Requests over http and https, with verified certificates. They advance once a frame and never block.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct HttpRequest {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  std::string url;
  Pairs headers;              // A line break in one fails the request.
  std::optional<Pairs> form;  // Makes it a POST; the fields are encoded here.
  float timeoutSeconds = 10;
  std::size_t maxBytes = 4 << 20;
};

struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;  // Empty only for a complete answer with a 2xx status.

  bool Ok() const { return error.empty(); }
};

// One request under way. Dropping it cancels the request.
class HttpCall {
 public:
  explicit HttpCall(const HttpRequest& request);
  ~HttpCall();

  bool IsDone() const;
  float Progress() const;  // From 0 to 1.
  const HttpResponse& Response() const;

 private:
  friend class Platform;
  struct Transfer;

  static void AdvanceAll();

  std::unique_ptr<Transfer> _transfer;
};

bool IsHttpUrl(std::string_view url);
