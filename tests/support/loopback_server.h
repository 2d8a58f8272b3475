// A web server on this machine, for the length of a test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string location = {};  ///< Sent as the Location header, unless it is empty.
  };

  /// `handler` runs on the server's thread, one request at a time.
  explicit LoopbackServer(std::function<Reply(const Request&)> handler);
  ~LoopbackServer();

  /// Ends with "/".
  [[nodiscard]] std::string address() const;
  [[nodiscard]] std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tarnwick
