/*
 * Runs an HTTP server on a thread of its own, records each GET and POST and answers with what the
 * handler returns. The constructor returns once the server is running, so a test can send requests
 * at once.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace tarnwick {

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler)
    : state_(std::make_unique<State>()) {
  const auto answer = [this, handler](const httplib::Request& in, httplib::Response& out) {
    // Held while the handler runs, which keeps the reference to the last request valid. A handler
    // must therefore not call requests(), which locks the same mutex.
    const std::scoped_lock lock(state_->mutex);
    state_->requests.push_back({in.method, in.path, in.body});
    const Reply reply = handler(state_->requests.back());
    out.status = reply.status;
    if (!reply.location.empty()) out.set_header("Location", reply.location);
    out.set_content(reply.body, "application/octet-stream");
  };
  state_->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  // Binding before the thread starts makes the port known to address() and lets a failure throw
  // from the constructor.
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("no port is free on the loopback address");
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes listen_after_bind() return; without it the join would wait forever.
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::address() const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + "/";
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

}  // namespace tarnwick
