/*
 * Runs HTTP requests on libcurl, with all transfers sharing one multi handle. An HttpCall owns a
 * Transfer; Begin sets up its easy handle and enters it in `underWay`, and AdvanceAll then moves
 * every entered transfer along. Receive collects the body meanwhile, and Finish or Fail settles
 * the response and releases the handles. A null easy handle is what marks a call as done. The
 * multi handle and the set are shared without a lock, so calls must be made, advanced and dropped
 * on one thread.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <set>

#include "platform/host/Host.h"
#include "platform/host/SharedLibrary.h"

namespace {

struct CurlLibrary : SharedLibrary {
  CurlLibrary() : SharedLibrary("libcurl.so.4") {}

  SHARED_FUNCTION(curl_easy_cleanup);
  SHARED_FUNCTION(curl_easy_getinfo);
  SHARED_FUNCTION(curl_easy_init);
  SHARED_FUNCTION(curl_easy_setopt);
  SHARED_FUNCTION(curl_easy_strerror);
  SHARED_FUNCTION(curl_free);
  SHARED_FUNCTION(curl_global_init);
  SHARED_FUNCTION(curl_multi_add_handle);
  SHARED_FUNCTION(curl_multi_cleanup);
  SHARED_FUNCTION(curl_multi_info_read);
  SHARED_FUNCTION(curl_multi_init);
  SHARED_FUNCTION(curl_multi_perform);
  SHARED_FUNCTION(curl_multi_poll);
  SHARED_FUNCTION(curl_multi_remove_handle);
  SHARED_FUNCTION(curl_slist_append);
  SHARED_FUNCTION(curl_slist_free_all);
  SHARED_FUNCTION(curl_url);
  SHARED_FUNCTION(curl_url_cleanup);
  SHARED_FUNCTION(curl_url_get);
  SHARED_FUNCTION(curl_url_set);
};

const CurlLibrary& Curl() {
  static const CurlLibrary library;
  return library;
}

// Opened by the first request, which keeps it off the way to the first frame.
CURLM* Multi() {
  // Curl() is called while this static is being made, so the library object is complete first and
  // is destroyed after the multi handle, whose deleter points into it.
  static const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi = [] {
    Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
    return decltype(multi)(Curl().curl_multi_init(), Curl().curl_multi_cleanup);
  }();
  return multi.get();
}

// Gives the empty text when the address cannot be parsed or curl is not usable. As IsHttpUrl rests
// on this, Obstacle turns down each request without a usable curl, and Begin never runs then. A
// NUL is refused because c_str() would hide all that follows it from the parser.
std::string UrlPart(std::string_view url, CURLUPart part) {
  if (url.empty() || url.find('\0') != std::string_view::npos || !Curl().IsUsable()) return {};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(Curl().curl_url(),
                                                                   Curl().curl_url_cleanup);
  char* text = nullptr;
  if (Curl().curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK)
    Curl().curl_url_get(parsed.get(), part, &text, 0);
  const std::string result = text ? text : "";
  Curl().curl_free(text);
  return result;
}

// Works on bytes, so a UTF-8 character becomes several escapes. The loop variable is unsigned
// because isalnum is undefined for negative values. "a b&c" becomes "a%20b%26c".
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

// The pairs {q, "a b"} and {n, "1"} give "q=a%20b&n=1". Even an empty field adds its "=", so an
// empty body means that this is the first one.
std::string EncodeForm(const HttpRequest::Pairs& fields) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  return body;
}

bool IsCutOff() { return Host::IfVirtual() && !Host::IfVirtual()->online; }

// Why the request cannot be sent, or nothing.
const char* Obstacle(const HttpRequest& request) {
  if (!IsHttpUrl(request.url)) return "not an http or https address";
  // A line break would end the header and begin another, and a NUL would cut it short in c_str().
  // The explicit length 3 keeps the NUL in the searched set.
  for (const auto& [name, value] : request.headers)
    if ((name + value).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
      return "a header holds a line break";
  return IsCutOff() ? "offline" : nullptr;
}

}  // namespace

// Curl and `underWay` hold its plain address while it runs, so it must stay in place; HttpCall
// keeps it on the heap for that.
struct HttpCall::Transfer {
  // Holds exactly the transfers whose handle has been added to the multi handle.
  static inline std::set<Transfer*> underWay;

  ~Transfer() { Release(); }

  void Begin(const HttpRequest& request);
  void Finish(CURLcode result);
  void Fail(std::string error);
  void Release();
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

  CURL* easy = nullptr;  // Null once it is done.
  curl_slist* headers = nullptr;
  std::size_t maxBytes = 0;
  HttpResponse response;
};

void HttpCall::Transfer::Begin(const HttpRequest& request) {
  CURLM* multi = Multi();
  easy = Curl().curl_easy_init();
  // With no handle the call already counts as done, and Release has nothing to free.
  if (!easy) return Fail("cannot make a request");
  maxBytes = request.maxBytes;
  for (const auto& [name, value] : request.headers)
    headers = Curl().curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  // Zero, a negative number and NaN all fall back to 10 seconds; anything longer than an hour is
  // cut to an hour.
  const float seconds = request.timeoutSeconds > 0 ? std::min(request.timeoutSeconds, 3600.f) : 10;
  const bool secure = UrlPart(request.url, CURLUPART_SCHEME) == "https";

  Curl().curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  Curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began on https must not be led on to plain http.
  Curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  // A header may be a secret, which a redirect would hand to another host.
  Curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, headers ? 0L : 1L);
  Curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  Curl().curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  Curl().curl_easy_setopt(easy, CURLOPT_USERAGENT, "Morvath/" MORVATH_VERSION);
  // Rounded up because curl takes 0 as no limit: 0.0004 seconds becomes 1 ms.
  Curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(seconds * 1000)));
  Curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  Curl().curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
  Curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  Curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  Curl().curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  if (const auto host = UrlPart(request.url, CURLUPART_HOST); host == "127.0.0.1" || host == "localhost")
    Curl().curl_easy_setopt(easy, CURLOPT_PROXY, "");
  // Curl has to copy the body, since the encoded text is a temporary that is gone after this
  // statement.
  if (request.form) Curl().curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());

  if (Curl().curl_multi_add_handle(multi, easy) != CURLM_OK) return Fail("cannot make a request");
  underWay.insert(this);
}

// Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which Finish reports as too
// large. The body never grows beyond maxBytes, so the subtraction cannot wrap. With a limit of 10
// and 8 bytes held, a piece of 2 fits and one of 3 ends the transfer.
std::size_t HttpCall::Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  if (count > self.maxBytes - self.response.body.size()) return 0;
  self.response.body.append(bytes, count);
  return count;
}

// The status is read first, while the handle still exists, and is kept even if the transfer
// failed. An answer outside 2xx, such as 404, sets the error but keeps its body, whereas Fail
// clears it.
void HttpCall::Transfer::Finish(CURLcode result) {
  long status = 0;
  Curl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
  if (result != CURLE_OK) return Fail(Curl().curl_easy_strerror(result));
  if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
  Release();
}

void HttpCall::Transfer::Fail(std::string error) {
  response.body.clear();
  response.error = std::move(error);
  Release();
}

// May be called repeatedly; the destructor relies on that. The handle leaves the multi handle
// before its cleanup, and the header list is freed after the handle that uses it. A handle that
// was never added is not in the set, and so is not removed.
void HttpCall::Transfer::Release() {
  if (!easy) return;
  if (underWay.erase(this)) Curl().curl_multi_remove_handle(Multi(), easy);
  Curl().curl_easy_cleanup(easy);
  Curl().curl_slist_free_all(headers);
  easy = nullptr;
  headers = nullptr;
}

// A request with an obstacle is done as soon as it is made, with the reason in its response.
HttpCall::HttpCall(const HttpRequest& request) : _transfer(std::make_unique<Transfer>()) {
  if (const char* obstacle = Obstacle(request)) {
    _transfer->Fail(obstacle);
  } else {
    _transfer->Begin(request);
  }
}

// Defined here because the header only declares Transfer, and unique_ptr needs the whole type to
// delete it.
HttpCall::~HttpCall() = default;

bool HttpCall::IsDone() const { return !_transfer->easy; }
const HttpResponse& HttpCall::Response() const { return _transfer->response; }

// Stays 0 while the length is unknown, which curl gives as -1. With 25 of 100 bytes received it is
// 0.25.
float HttpCall::Progress() const {
  if (IsDone()) return 1;
  curl_off_t expected = 0;
  Curl().curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  return expected > 0 ? Clamp01(static_cast<float>(Response().body.size()) / expected) : 0;
}

// Virtual frames take no time, so they wait here for the servers that they would otherwise outrun.
void HttpCall::AdvanceAll() {
  // Fail and Finish erase from this set through Release, so the loops look at it afresh and hold
  // no iterator.
  auto& underWay = Transfer::underWay;
  while (!underWay.empty() && IsCutOff()) (*underWay.begin())->Fail("offline");
  while (!underWay.empty()) {
    int count = 0;
    Curl().curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = Curl().curl_multi_info_read(Multi(), &count)) {
      void* transfer = nullptr;
      Curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is passed by value, because Finish removes the handle and the message does not
      // outlive that.
      static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
    if (!Host::IfVirtual() || underWay.empty()) return;
    // Sleeps until a socket is ready, for at most 100 ms, instead of spinning.
    Curl().curl_multi_poll(Multi(), nullptr, 0, 100, nullptr);
  }
}

bool IsHttpUrl(std::string_view url) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}
