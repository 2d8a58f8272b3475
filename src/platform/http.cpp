#include "platform/http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <utility>

#include "platform/curl_library.h"

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kConnectSeconds = 15;
/// A transfer that brings nothing for this long has failed.
constexpr long kStallSeconds = 30;
constexpr int kMostRedirects = 5;
constexpr int kStatusOk = 200;
/// "See other": the answer is fetched with a GET, whatever asked for it.
constexpr long kStatusSeeOther = 303;

const CurlLibrary& curl() { return *CurlLibrary::get(); }

/// Scheme, host and port as libcurl reads them, in lower case; empty if `address` has no host.
std::string origin_of(const char* address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl().url(), curl().url_cleanup);
  if (!url || curl().url_set(url.get(), CURLUPART_URL, address, 0) != CURLUE_OK) return {};
  std::string origin;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl().url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    origin.append(text).push_back(' ');
    curl().free(text);
  }
  std::ranges::transform(origin, origin.begin(), [](unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
  });
  return origin;
}

class Transfer {
 public:
  Transfer(CURLM* pool, HttpRequest request, std::weak_ptr<void> asker, Http::Answer answer)
      : pool_(pool),
        request_(std::move(request)),
        asker_(std::move(asker)),
        answer_(std::move(answer)) {
    curl().easy_setopt(handle_, CURLOPT_URL, request_.address.c_str());
    curl().easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Redirects are followed by hand, and only on the server's own origin: libcurl would follow
    // one to any host, and from https to http.
    curl().easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
    curl().easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // libcurl's defaults, stated so that no later change loosens them: a server proves its name.
    curl().easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl().easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl().easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    limit_time_left();
    curl().easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl().easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl().easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    if (request_.body) {
      headers_ = curl().slist_append(nullptr, ("Content-Type: " + request_.content_type).c_str());
      curl().easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
      curl().easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
      curl().easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body->c_str());
    }
    curl().multi_add_handle(pool_, handle_);
  }

  ~Transfer() {
    curl().multi_remove_handle(pool_, handle_);
    curl().easy_cleanup(handle_);
    curl().slist_free_all(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  [[nodiscard]] CURL* handle() const { return handle_; }

  /// Answers; or asks again where the server sent it, and answers false.
  bool finish(CURLcode result) {
    char* target = nullptr;
    if (result == CURLE_OK) curl().easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &target);
    if (!target) {
      deliver(result);
      return true;
    }
    const std::string origin = origin_of(request_.address.c_str());
    if (++redirects_ > kMostRedirects || origin.empty() || origin_of(target) != origin) {
      if (answer_ && !asker_.expired()) answer_({.error = "redirected away from the server"});
      return true;
    }
    if (!limit_time_left()) {
      deliver(CURLE_OPERATION_TIMEDOUT);
      return true;
    }
    long status = 0;
    curl().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    location_ = target;
    body_.clear();
    curl().multi_remove_handle(pool_, handle_);
    curl().easy_setopt(handle_, CURLOPT_URL, location_.c_str());
    if (status == kStatusSeeOther) curl().easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
    curl().multi_add_handle(pool_, handle_);
    return false;
  }

 private:
  /// Gives libcurl what is left of the request's time limit, and answers whether any is.
  bool limit_time_left() {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
    // At least a millisecond: zero would mean no limit at all.
    curl().easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(left.count(), 1L)));
    return left.count() > 0;
  }

  void deliver(CURLcode result) {
    if (!answer_ || asker_.expired()) return;
    if (result != CURLE_OK) return answer_({.error = curl().easy_strerror(result)});
    long status = 0;
    curl().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    if (request_.address.starts_with("file:")) status = kStatusOk;
    answer_({.received = true, .status = static_cast<int>(status), .body = std::move(body_)});
  }

  static size_t receive(char* bytes, size_t /*unit*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body_.size() + count > transfer.request_.max_answer_bytes) return 0;
    transfer.body_.append(bytes, count);
    return count;
  }

  CURLM* pool_;
  CURL* handle_ = curl().easy_init();
  curl_slist* headers_ = nullptr;
  HttpRequest request_;
  Clock::time_point deadline_ = Clock::now() + request_.time_limit;
  std::weak_ptr<void> asker_;
  Http::Answer answer_;
  std::string body_;
  std::string location_;  ///< Where the last redirect led; libcurl keeps only a pointer to it.
  int redirects_ = 0;
};

}  // namespace

struct Http::State {
  std::unique_ptr<CURLM, decltype(CurlLibrary::multi_cleanup)> pool{curl().multi_init(),
                                                                    curl().multi_cleanup};
  std::list<Transfer> transfers;
};

Http::Http() = default;

Http::~Http() = default;

void Http::send(HttpRequest request, std::weak_ptr<void> asker, Answer answer) {
  if (!CurlLibrary::get()) {
    refusals_.push_back([asker, answer] {
      if (answer && !asker.expired()) answer({.error = "libcurl is not installed"});
    });
    return;
  }
  if (!state_) state_ = std::make_unique<State>();
  state_->transfers.emplace_back(state_->pool.get(), std::move(request), std::move(asker),
                                 std::move(answer));
}

void Http::poll(int wait_ms) {
  for (const auto& refuse : std::exchange(refusals_, {})) refuse();
  if (!state_ || state_->transfers.empty()) return;
  int count = 0;
  if (wait_ms > 0) curl().multi_poll(state_->pool.get(), nullptr, 0, wait_ms, nullptr);
  curl().multi_perform(state_->pool.get(), &count);
  while (const CURLMsg* message = curl().multi_info_read(state_->pool.get(), &count)) {
    auto transfer = state_->transfers.begin();
    while (transfer->handle() != message->easy_handle) ++transfer;
    if (transfer->finish(message->data.result)) state_->transfers.erase(transfer);
  }
}

bool Http::busy() const { return !refusals_.empty() || (state_ && !state_->transfers.empty()); }

}  // namespace tarnwick
