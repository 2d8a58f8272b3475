/*
 * Sends requests through Http to servers on this machine and checks what reaches the caller. Each
 * test goes through fetch(), which sends one request and polls until Http is no longer busy. A
 * request that fails still gets an answer, with `received` false, whereas one whose asker is gone
 * gets none. The redirect, time and certificate tests start further servers of their own, since
 * they need replies that the fixture's plain echo does not give.
 */
#include "platform/http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <map>
#include <thread>

#include "support/loopback_server.h"

namespace tarnwick {
namespace {

class HttpTest : public testing::Test {
 protected:
  // Returns nothing if the callback never ran. The callback writes to a local variable by
  // reference, so the polling has to finish before this returns. send() itself must not answer;
  // answers come out of poll().
  std::optional<HttpResponse> fetch(HttpRequest request, std::weak_ptr<void> asker) {
    std::optional<HttpResponse> response;
    http.send(std::move(request), asker, [&](HttpResponse answer) { response = answer; });
    EXPECT_FALSE(response) << "answered inside send()";
    while (http.busy()) http.poll(100);
    return response;
  }

  // Echoes the method and the body, so a test can read from the answer how its request arrived.
  LoopbackServer server{[](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{request.path == "/" ? 200 : 404, request.method + request.body};
  }};
  Http http;
  // Stands for an asker that still exists; fetch() gets it as a weak pointer.
  std::shared_ptr<int> alive = std::make_shared<int>();
};

TEST_F(HttpTest, AnswersWithStatusAndBody) {
  // A request with a body goes out as a POST. The 404 below counts as received but is not ok().
  EXPECT_EQ(fetch({server.address(), "{}"}, alive)->body, "POST{}");
  const auto missing = fetch({server.address() + "none"}, alive);
  EXPECT_TRUE(missing->received);
  EXPECT_FALSE(missing->ok());
}

TEST_F(HttpTest, RefusesLongAnswersAndOtherProtocolsAndForgetsTheDeparted) {
  // The answer is "GET", three bytes, one more than allowed.
  EXPECT_FALSE(fetch({.address = server.address(), .max_answer_bytes = 2}, alive)->received);
  EXPECT_FALSE(fetch({"ftp://127.0.0.1/"}, alive)->received);
  // The empty weak pointer counts as a departed asker, so there is no response at all, not even a
  // failed one.
  EXPECT_FALSE(fetch({server.address()}, {}));
}

TEST_F(HttpTest, FollowsRedirectsOnlyOnTheServersOwnOrigin) {
  using Reply = LoopbackServer::Reply;
  const LoopbackServer elsewhere([](const auto&) { return Reply{200, "elsewhere"}; });
  // The handler needs the server's own port, which is known only once the server runs. It captures
  // this string by reference and reads it during a request, so `port` must be filled before the
  // first fetch().
  std::string port;
  const LoopbackServer redirecting([&](const LoopbackServer::Request& request) -> Reply {
    const std::map<std::string, std::string> redirects = {
        {"/here", "/there"},
        {"/form", "/there"},
        {"/away", elsewhere.address()},
        {"/renamed", "http://localhost:" + port + "/there"},
        {"/secure", "https://127.0.0.1:" + port + "/there"},
        {"/file", "file:///etc/hostname"},
        {"/loop", "/loop"}};
    if (request.path == "/there") return {200, request.method + " there"};
    const auto redirect = redirects.find(request.path);
    if (redirect == redirects.end()) return {404, ""};
    return {request.path == "/form" ? 303 : 302, "", redirect->second};
  });
  port = redirecting.address().substr(redirecting.address().rfind(':') + 1);
  // address() ends in a slash, which is still behind the port number here.
  port.pop_back();

  EXPECT_EQ(fetch({redirecting.address() + "here"}, alive)->body, "GET there");
  EXPECT_EQ(fetch({redirecting.address() + "form", "{}"}, alive)->body, "GET there");
  for (const char* path : {"away", "renamed", "secure", "file", "loop"}) {
    SCOPED_TRACE(path);
    const auto answer = fetch({redirecting.address() + path}, alive);
    EXPECT_FALSE(answer->received);
    EXPECT_THAT(answer->error, testing::HasSubstr("redirected"));
  }
  // Looking at the servers' own records shows that the refused redirects were not even tried.
  // "/renamed" points back to this same server under another host name, so following it would have
  // made a third "/there".
  EXPECT_TRUE(elsewhere.requests().empty());
  const auto requests = redirecting.requests();
  EXPECT_EQ(std::ranges::count(requests, "/there", &LoopbackServer::Request::path), 2);
}

TEST_F(HttpTest, OneTimeLimitCoversARequestAndItsRedirects) {
  using namespace std::chrono_literals;
  // Each answer comes well within the limit, but the five redirects to the last one do not.
  constexpr auto kLimit = 600ms;
  constexpr auto kEachAnswer = 200ms;
  constexpr char kLast = '5';
  const LoopbackServer slow([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    // Six answers, hop0 to hop5, take 1200 ms together, twice the limit, though each alone takes a
    // third of it.
    std::this_thread::sleep_for(kEachAnswer);
    const char hop = request.path.back();
    if (hop == kLast) return {200, "arrived"};
    return {302, "", "/hop" + std::string(1, static_cast<char>(hop + 1))};
  });
  const auto start = std::chrono::steady_clock::now();
  const auto answer = fetch({.address = slow.address() + "hop0", .time_limit = kLimit}, alive);
  const auto taken = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(answer->received) << answer->body;
  EXPECT_THAT(answer->error, testing::HasSubstr("Timeout"));
  EXPECT_GE(taken, kLimit);
  // The bound is 1000 ms, less than the whole chain needs, so a limit that started afresh at each
  // redirect would fail here.
  EXPECT_LT(taken, kLimit + 2 * kEachAnswer);
}

/// An https server whose certificate names this machine but that nobody vouches for.
class SelfSignedServer {
 public:
  // Subject and issuer are the same name and the certificate is signed with its own key. Its dates
  // and its address are right, so the missing trust is the one reason left to refuse it. Signing
  // comes last because the signature covers the fields set before it.
  SelfSignedServer() {
    X509* certificate = certificate_.get();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key_.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_EXTENSION* address =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    // X509_add_ext() stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(address);
    X509_sign(certificate, key_.get(), EVP_sha256());

    server_ = std::make_unique<httplib::SSLServer>(certificate, key_.get());
    server_->Get(".*", [](const httplib::Request&, httplib::Response& out) {
      out.set_content("trusted", "text/plain");
    });
    // Binding first makes the port known before the thread starts. listen_after_bind() blocks,
    // hence the thread, and the constructor waits until the server runs so that a request or
    // stop() cannot come too early.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  ~SelfSignedServer() {
    // stop() makes listen_after_bind() return; without it join() would wait forever.
    server_->stop();
    thread_.join();
  }
  SelfSignedServer(const SelfSignedServer&) = delete;
  SelfSignedServer& operator=(const SelfSignedServer&) = delete;

  [[nodiscard]] std::string address() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/";
  }

 private:
  // Declared before the server, so the key and the certificate are destroyed after it.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), &X509_free};
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(HttpTest, RefusesAServerThatCannotProveWhoItIs) {
  const SelfSignedServer impostor;
  const auto answer = fetch({impostor.address()}, alive);
  EXPECT_FALSE(answer->received);
  // The body would be "trusted" only if the connection had been accepted.
  EXPECT_NE(answer->body, "trusted");
}

}  // namespace
}  // namespace tarnwick
