/*
 * Runs the HTTP client against a real httplib server on a loopback port, which the fixture starts
 * and stops for each test. Callbacks given to http::send run when the stage steps, so the tests
 * gather replies in events or counters and turn the steps themselves, while http::fetch hands its
 * response straight back. Handlers that must hang wait on one shared future, which the destructor
 * fulfils before it stops the server. The flood test adds a raw listening socket that never
 * accepts, so that connections pile up while descriptors are scarce.
 */
#include "engine/net/Http.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>

#include "engine/core/Files.h"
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
        // Gives no answer until the destructor fulfils the promise; a shared future lets several
        // handler threads wait on it at once.
        server.Post("/slow", [this](const auto&, auto&) { released.wait(); });
        server.Post("/file", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        server.Post("/moved", [this](const auto&, auto& response) {
            // The port is read when a request comes in, not when the handler is registered, as it
            // is still 0 at that point.
            response.set_redirect("http://localhost:" + std::to_string(port) + "/elsewhere", 307);
        });
        server.Post("/elsewhere", [this](const auto&, auto&) { ++redirected; });
        server.Post("/bound",
                    [](const auto&, auto& response) { response.set_content(std::string(kBound, 'x'), "image/png"); });
        // Says how long it will be, then sends nothing.
        server.Post("/declared", [this](const auto&, auto& response) {
            // One byte over the bound, 100001, so the declared length alone is enough to refuse
            // the answer; no byte of the body is ever sent.
            response.set_content_provider(kBound + 1, "image/png", [this](std::size_t, std::size_t, auto&) {
                released.wait();
                return false;
            });
        });
        // Never ends, nor says how long it is.
        server.Post("/endless", [](const auto&, auto& response) {
            // Blocks of 4096 bytes pass the bound of 100000 with the 25th (24 make 98304, 25 make
            // 102400). A write that fails returns false, which ends the stream once the client has
            // hung up.
            response.set_chunked_content_provider("image/png", [](std::size_t, httplib::DataSink& sink) {
                const std::string block(4096, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        // One request per connection, so that no idle kept-alive connection occupies a server
        // thread when the destructor joins the listener.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        url = "http://127.0.0.1:" + std::to_string(port);
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        // Must come first: handlers waiting on the future would otherwise keep the server's
        // threads busy, and the join below would not return.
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
    // Atomic because a server thread counts while the test thread reads.
    std::atomic<int> redirected = 0;
};

TEST_F(HttpTest, AReplyArrivesInAStepAndOvertakesASlowOne) {
    const auto onReply = [this](const http::Response& response) { events.push_back(response.tag + response.body); };
    http::send({.url = url + "/slow", .tag = "slow"}, onReply);
    http::awaitRepliesFrom(url + "/echo");
    // The length is given because the body holds a zero byte, at which a plain C string would end.
    // The expected ten characters below are the tag "echo " (5), the header's "hi" (2) and the
    // body (3).
    http::send({.url = url + "/echo", .body = {"a\0b", 3}, .headers = {"X-Note: hi"}, .tag = "echo "}, onReply);
    // Even a reply that has already arrived waits for the next step before its callback runs.
    EXPECT_THAT(events, IsEmpty());
    steps(1);
    EXPECT_THAT(events, ElementsAre(std::string("echo hia\0b", 10)));
}

TEST_F(HttpTest, OnlyATimelyAnswerOfStatus2xxOverHttpSucceeds) {
    EXPECT_TRUE(http::fetch({.url = url + "/echo"}).succeeded);
    // Four ways to fail: a path the server lacks, an answer later than the one second allowed, a
    // redirect to a file address, and a file address asked for directly. Each must leave a reason
    // and no body.
    for (const std::string& address :
         {url + "/absent", url + "/slow", url + "/file", std::string("file:///etc/passwd")}) {
        const http::Response response = http::fetch({.url = address, .readTimeoutSeconds = 1});
        EXPECT_FALSE(response.succeeded) << address;
        EXPECT_NE(response.error, "") << address;
        EXPECT_EQ(response.body, "") << address;
    }
}

TEST_F(HttpTest, ARedirectIsNotFollowed) {
    // Status 307 tells a client to repeat the same method and body at the new address, so
    // following it would post this body to /elsewhere and raise the counter.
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
        // The read timeout of 30 seconds is long enough to tell the causes apart: an error that
        // names a timeout would mean the clock, not the bound, ended the transfer.
        EXPECT_THAT(response.error, testing::Not(testing::HasSubstr("Timeout"))) << path;
    }
    // The bound is inclusive: exactly 100000 bytes still succeed.
    const http::Response whole = http::fetch({.url = url + "/bound", .maxBodyBytes = kBound});
    EXPECT_TRUE(whole.succeeded) << whole.error;
    EXPECT_EQ(whole.body.size(), kBound);
}

TEST_F(HttpTest, ExitWaitsForNoTransfer) {
    // The listener thread is already running, and the threadsafe style starts the test binary
    // afresh for the child instead of going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileWaiting = [this] {
        // Nothing answers this within the hour it may take, so an exit that waited for the
        // transfer would hang the child instead of ending it with code 0.
        http::send({.url = url + "/slow", .readTimeoutSeconds = 3600}, nullptr);
        http::fetch({.url = url + "/echo"});
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileWaiting(), testing::ExitedWithCode(0), "");
}

// Without one to spare, more than any limit.
int openDescriptors() {
    std::error_code error;
    const std::filesystem::directory_iterator list("/proc/self/fd", error);
    // The count includes the descriptor that the iterator itself holds open for the listing.
    return error ? std::numeric_limits<int>::max() : static_cast<int>(std::distance(list, {}));
}

// A loopback port whose connections wait in the queue of the kernel, each costing the game one descriptor.
class NeverAccepting {
public:
    NeverAccepting() {
        // The port stays 0, so the kernel picks a free one, and getsockname below reads it back
        // into the same structure.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(socket_, name, size) == 0 && getsockname(socket_, name, &size) == 0 &&
                    listen(socket_, SOMAXCONN) == 0);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/picture";
    }
    ~NeverAccepting() { close(); }
    NeverAccepting(const NeverAccepting&) = delete;
    NeverAccepting& operator=(const NeverAccepting&) = delete;

    const std::string& url() const { return url_; }
    // Those waiting are reset.
    void close() {
        // The exchange leaves -1 behind, so the destructor does nothing after an explicit close;
        // closing the old number twice could hit a descriptor opened since.
        if (socket_ >= 0) ::close(std::exchange(socket_, -1));
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
};

TEST_F(HttpTest, AFloodOfRequestsLeavesDescriptorsForFilesAndEachIsAnswered) {
    const std::string file = testing::TempDir() + "flood.txt";
    std::ofstream(file) << "still readable";
    NeverAccepting server;
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit lowered = before;
    // Counted after the listening socket was opened, so that it belongs to the base. A hundred
    // spare descriptors cannot hold 400 connections. Only the soft limit drops, which lets the
    // test raise it again.
    lowered.rlim_cur = static_cast<rlim_t>(openDescriptors() + 100);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);

    constexpr int kRequests = 400;
    int failed = 0;
    for (int i = 0; i < kRequests; ++i) {
        // Ten minutes of patience rule out timeouts as the cause of the failures counted below;
        // they come from closing the server.
        http::send({.url = server.url(), .connectTimeoutSeconds = 600, .readTimeoutSeconds = 600},
                   [&failed](const http::Response& response) { failed += !response.succeeded; });
    }
    // Time for the courier to start whatever it starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int atTheHeight = openDescriptors();
    const std::optional<std::string> text = files::read(file);
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(text, "still readable");
    // The limit is the base plus 100, so this allows fewer than 50 more than at the start: with 20
    // open before, the limit is 120 and the height must stay below 70.
    EXPECT_LT(atTheHeight, static_cast<int>(lowered.rlim_cur) - 50);

    server.close();
    // At least six seconds in all, left early once every request has been answered.
    for (int turn = 0; turn < 600 && failed < kRequests; ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        steps(1);
    }
    EXPECT_EQ(failed, kRequests);

    // And the queue moves on with answers as well.
    int answered = 0;
    for (int i = 0; i < 40; ++i) {
        http::send({.url = url + "/echo", .body = "ok"},
                   [&answered](const http::Response& response) { answered += response.body == "ok"; });
    }
    for (int turn = 0; turn < 600 && answered < 40; ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        steps(1);
    }
    EXPECT_EQ(answered, 40);
}

}  // namespace
}  // namespace tide7
