#include "platform/http.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace tarnwick {
namespace {

class HttpTest : public testing::Test {
 protected:
  std::optional<HttpResponse> fetch(HttpRequest request, std::weak_ptr<void> asker) {
    std::optional<HttpResponse> response;
    http.send(std::move(request), asker, [&](HttpResponse answer) { response = answer; });
    EXPECT_FALSE(response) << "answered inside send()";
    while (http.busy()) http.poll(100);
    return response;
  }

  LoopbackServer server{[](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{request.path == "/" ? 200 : 404, request.method + request.body};
  }};
  Http http;
  std::shared_ptr<int> alive = std::make_shared<int>();
};

TEST_F(HttpTest, AnswersWithStatusAndBody) {
  EXPECT_EQ(fetch({server.address(), "{}"}, alive)->body, "POST{}");
  const auto missing = fetch({server.address() + "none"}, alive);
  EXPECT_TRUE(missing->received);
  EXPECT_FALSE(missing->ok());
}

TEST_F(HttpTest, RefusesLongAnswersAndOtherProtocolsAndForgetsTheDeparted) {
  EXPECT_FALSE(fetch({.address = server.address(), .max_answer_bytes = 2}, alive)->received);
  EXPECT_FALSE(fetch({"ftp://127.0.0.1/"}, alive)->received);
  EXPECT_FALSE(fetch({server.address()}, {}));
}

}  // namespace
}  // namespace tarnwick
