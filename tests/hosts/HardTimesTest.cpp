// The game stays playable when the services or the disk fail it.

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/net/Http.h"
#include "tests/driver/GameTest.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"

namespace tide7 {
namespace {

// A loopback port that refuses connections until told to do worse.
class BadServer {
public:
    BadServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(socket_, name, size) == 0 && getsockname(socket_, name, &size) == 0);
        url_ = "http://127.0.0.1:" + toString(static_cast<int>(ntohs(address.sin_port))) + "/";
    }

    ~BadServer() {
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(socket_);
    }

    const std::string& url() const { return url_; }
    void hang() const { listen(socket_, SOMAXCONN); }

    void answerRubbish() {
        hang();
        thread_ = std::thread([this] {
            for (std::size_t turn = 0;; ++turn) {
                const int client = accept(socket_, nullptr, nullptr);
                if (client < 0) return;
                const std::string reply = rubbish(turn);
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                shutdown(client, SHUT_WR);
                for (char request[4096]; read(client, request, sizeof request) > 0;) continue;
                close(client);
            }
        });
    }

private:
    static std::string rubbish(std::size_t turn) {
        const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
        const std::string replies[] = {ok + "<html>Please log in to the hotel's network</html>",
                                       ok + R"({"status": [], "rtnCode": "0000", "props": 7, "data": {"0": null)",
                                       ok + R"([{"oid": "%s%n", "type": {}, "title": 1e999}, null, -1])",
                                       ok + std::string(5000, '['),
                                       ok + "-99999999999999999999999",
                                       ok + "\xff\xfe\x01",
                                       ok,
                                       "HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\n{",
                                       "HTTP/1.0 500 Oops\r\n\r\n{}",
                                       "\x16\x03 no HTTP at all",
                                       ""};
        return replies[turn % std::size(replies)];
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    std::thread thread_;
};

class HardTimes : public GameTest {
protected:
    void launchWith(const std::string& options) {
        launch("--row 1301=1 --row 1100=1 --row 521=[0,2] --row 523=1 --row 538=1 --row 304=20000 " + options);
    }

    // Goods that the store cannot keep are not credited until it can.
    void fishAndBuy(int credited = 50) {
        ASSERT_TRUE(play("until MainMenuLayer 30\nwait 2\ntap btn_continueCallBack\nuntil TopLayer\nwait 1"));
        ASSERT_TRUE(play("down 480 400\nwait 6\nup"));
        EXPECT_GT(player().bombCoinTotal.get(), 0);
        const int diamonds = player().diamondCount;
        driver->call("payCallBack", R"({"payID": "10"})");
        EXPECT_EQ(player().diamondCount.get(), diamonds + credited);
    }

    void expectPlayable(int credited = 50) {
        ASSERT_NO_FATAL_FAILURE(fishAndBuy(credited));
        EXPECT_TRUE(play("monkey 30\nescape"));
    }

    BadServer server;
};

TEST_F(HardTimes, TheServicesAreDown) {
    launchWith("--server " + server.url());
    http::awaitRepliesFrom(server.url());
    expectPlayable();
}

TEST_F(HardTimes, TheServicesHang) {
    server.hang();
    launchWith("--server " + server.url());
    expectPlayable();
}

TEST_F(HardTimes, TheServicesAnswerRubbish) {
    server.answerRubbish();
    launchWith("--server " + server.url());
    http::awaitRepliesFrom(server.url());
    expectPlayable();
}

TEST_F(HardTimes, TheDiskIsFull) {
    launchWith("");
    ASSERT_TRUE(play("until MainMenuLayer 30"));
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit full{0, room.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);

    EXPECT_TRUE(play("pause\nresume\nexpect text not being saved\ntap host_confirm"));
    expectPlayable(0);
    const int diamonds = player().diamondCount;

    setrlimit(RLIMIT_FSIZE, &room);
    ASSERT_TRUE(play("pause"));
    EXPECT_EQ(player().diamondCount.get(), diamonds + 50);
    DBTools::purge();
    EXPECT_EQ(driver->row(DB_ID_PAID_USER), "1");
    EXPECT_EQ(driver->row(DB_ID_DIAMONDS), toString(diamonds + 50));
    EXPECT_EQ(driver->row(DB_ID_STAR), toString(player().starCount));
}

// Every row of the save holds the same damaged text.
class DamagedSave : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSave, IsPlayedWithoutABalanceBelowZero) {
    prepare();
    DBTools::writeWhole([] {
        for (int id = 0; id <= DB_ID_PAYMENTS_CREDITED_IDS; ++id) DBTools::saveToDB(static_cast<DB_ID>(id), GetParam());
    });
    ASSERT_TRUE(driver->start());
    EXPECT_TRUE(play("until MainMenuLayer 30\nmonkey 30\nescape"));
}

INSTANTIATE_TEST_SUITE_P(HardTimes, DamagedSave,
                         testing::Values("-99999", "99999999999999999999", "[{",
                                         "[-2147483648,2147483647,-1,0,1e400]"));

}  // namespace
}  // namespace tide7
