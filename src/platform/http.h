// Requests that never block a frame and are answered on the main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

struct HttpRequest {
  /// http or https; or file, for packs that were made on this machine.
  std::string address;
  /// With a body the request is a POST.
  std::optional<std::string> body;
  std::string content_type = "application/json";
  size_t max_answer_bytes = size_t{32} << 20;
  /// For the request and the redirects that follow it, all together: a server that redirects
  /// slowly cannot hold a transfer longer than one that answers slowly.
  std::chrono::milliseconds time_limit = std::chrono::minutes(10);
};

struct HttpResponse {
  /// An answer arrived whole, whatever its status.
  bool received = false;
  int status = 0;  ///< A file that was read has 200.
  std::string body;
  std::string error;  ///< Why nothing was received.

  [[nodiscard]] bool ok() const { return received && status == 200; }
};

class Http {
 public:
  using Answer = std::function<void(HttpResponse)>;

  Http();
  ~Http();

  /// `answer` may be empty. It is dropped if `asker` has expired when the response arrives.
  void send(HttpRequest request, std::weak_ptr<void> asker = {}, Answer answer = nullptr);

  /// Moves the transfers on and delivers finished ones, waiting at most `wait_ms` for the network.
  void poll(int wait_ms = 0);
  [[nodiscard]] bool busy() const;

 private:
  struct State;
  std::unique_ptr<State> state_;  ///< Made at the first request: starting TLS takes time.
  std::vector<std::function<void()>> refusals_;  ///< Answers to requests that could not start.
};

}  // namespace tarnwick
