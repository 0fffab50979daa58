/*
 * Runs engine::HttpGet against a LocalHttpServer that sends one scripted reply, and checks the
 * body or the error text that comes back. Full answers with a failing status give "HTTP" and the
 * number, while broken transfers give the message in libcurl's wording, compared word for word.
 */
#include "engine/io/http_get.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/http_get_test_server.h"

namespace {

using engine::testing::LocalHttpServer;

TEST(HttpGetTest, SuccessfulAnswersGiveTheirBody) {
    // A 204 answer has no body, so success must not depend on receiving one.
    for (const auto& [status, reason] : {std::pair{200, "OK"}, std::pair{204, "No Content"}}) {
        const std::string body = status == 204 ? "" : "{\"levels\":[]}";
        LocalHttpServer server(LocalHttpServer::Reply(status, reason, body));
        const auto result = engine::HttpGet(server.Url());
        ASSERT_TRUE(result.ok()) << status << ": " << result.error();
        EXPECT_EQ(result.value(), body);
    }
}

TEST(HttpGetTest, EveryOtherOutcomeIsAFailureWithItsReason) {
    struct Case {
        const char* name;
        std::string reply;
        std::string error;
    };
    // An empty reply makes the server close the connection unanswered. The body cut short
    // announces 100 bytes and sends the 5 bytes {"lev, which leaves the 95 named in the message.
    const Case cases[] = {
        {"not found", LocalHttpServer::Reply(404, "Not Found", "no such file"), "HTTP 404"},
        {"server error", LocalHttpServer::Reply(500, "Internal Server Error", "boom"), "HTTP 500"},
        {"redirect without a target", LocalHttpServer::Reply(302, "Found", ""), "HTTP 302"},
        {"dropped connection", "", "Empty reply from server"},
        {"body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n{\"lev",
         "transfer closed with 95 bytes remaining to read"},
        {"not HTTP at all", "hello\r\n\r\n", "Received HTTP/0.9 when not allowed"},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(c.reply);
        const auto result = engine::HttpGet(server.Url());
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error(), c.error) << c.name;
    }
}

TEST(HttpGetTest, NoServerAndForeignSchemesFail) {
    // The server takes a free port and its destructor closes it again before the lambda returns,
    // so nothing should listen there. Url with an empty path ends in the port, and cutting off the
    // fixed prefix leaves its digits for stoi.
    const int closedPort = [] {
        LocalHttpServer server;
        return std::stoi(server.Url("").substr(std::string("http://127.0.0.1:").size()));
    }();
    const auto refused = engine::HttpGet("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    EXPECT_FALSE(refused.ok());
    // The message has to name the host that was tried.
    EXPECT_NE(refused.error().find("127.0.0.1"), std::string::npos) << refused.error();

    const auto file = engine::HttpGet("file:///etc/hostname");
    EXPECT_FALSE(file.ok());
    EXPECT_FALSE(file.error().empty());
}

}  // namespace
