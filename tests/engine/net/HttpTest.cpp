#include "engine/net/Http.h"

#include <httplib.h>

#include <atomic>
#include <future>

#include "tests/engine/Stage.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public Stage {
protected:
    HttpTest() {
        server.Post("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_header_value("X-Note") + request.body, "text/plain");
        });
        server.Post("/slow", [this](const auto&, auto&) { released.wait(); });
        server.Post("/file", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        server.Post("/moved", [this](const auto&, auto& response) {
            response.set_redirect("http://localhost:" + std::to_string(port) + "/elsewhere", 307);
        });
        server.Post("/elsewhere", [this](const auto&, auto&) { ++redirected; });
        server.Post("/bound",
                    [](const auto&, auto& response) { response.set_content(std::string(kBound, 'x'), "image/png"); });
        // Says how long it will be, then sends nothing.
        server.Post("/declared", [this](const auto&, auto& response) {
            response.set_content_provider(kBound + 1, "image/png", [this](std::size_t, std::size_t, auto&) {
                released.wait();
                return false;
            });
        });
        // Never ends, nor says how long it is.
        server.Post("/endless", [](const auto&, auto& response) {
            response.set_chunked_content_provider("image/png", [](std::size_t, httplib::DataSink& sink) {
                const std::string block(4096, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        url = "http://127.0.0.1:" + std::to_string(port);
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        release.set_value();
        server.stop();
        listener.join();
    }

    static constexpr std::size_t kBound = 100'000;

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::string url;
    std::atomic<int> redirected = 0;
};

TEST_F(HttpTest, AReplyArrivesInAStepAndOvertakesASlowOne) {
    const auto onReply = [this](const http::Response& response) { events.push_back(response.tag + response.body); };
    http::send({.url = url + "/slow", .tag = "slow"}, onReply);
    http::awaitRepliesFrom(url + "/echo");
    http::send({.url = url + "/echo", .body = {"a\0b", 3}, .headers = {"X-Note: hi"}, .tag = "echo "}, onReply);
    EXPECT_THAT(events, IsEmpty());
    steps(1);
    EXPECT_THAT(events, ElementsAre(std::string("echo hia\0b", 10)));
}

TEST_F(HttpTest, OnlyATimelyAnswerOfStatus2xxOverHttpSucceeds) {
    EXPECT_TRUE(http::fetch({.url = url + "/echo"}).succeeded);
    for (const std::string& address :
         {url + "/absent", url + "/slow", url + "/file", std::string("file:///etc/passwd")}) {
        const http::Response response = http::fetch({.url = address, .readTimeoutSeconds = 1});
        EXPECT_FALSE(response.succeeded) << address;
        EXPECT_NE(response.error, "") << address;
        EXPECT_EQ(response.body, "") << address;
    }
}

TEST_F(HttpTest, ARedirectIsNotFollowed) {
    const http::Response response = http::fetch({.url = url + "/moved", .body = "imei=123"});
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.status, 307);
    EXPECT_EQ(redirected, 0);
}

TEST_F(HttpTest, AnAnswerBeyondItsBoundFailsEmptyAsItIsDeclaredOrArrives) {
    for (const char* path : {"/declared", "/endless"}) {
        const http::Response response =
            http::fetch({.url = url + path, .readTimeoutSeconds = 30, .maxBodyBytes = kBound});
        EXPECT_FALSE(response.succeeded) << path;
        EXPECT_EQ(response.body, "") << path;
        EXPECT_THAT(response.error, testing::Not(testing::HasSubstr("Timeout"))) << path;
    }
    const http::Response whole = http::fetch({.url = url + "/bound", .maxBodyBytes = kBound});
    EXPECT_TRUE(whole.succeeded) << whole.error;
    EXPECT_EQ(whole.body.size(), kBound);
}

TEST_F(HttpTest, ExitWaitsForNoTransfer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileWaiting = [this] {
        http::send({.url = url + "/slow", .readTimeoutSeconds = 3600}, nullptr);
        http::fetch({.url = url + "/echo"});
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileWaiting(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tide7
