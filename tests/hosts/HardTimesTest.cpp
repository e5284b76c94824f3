// The game stays playable when the services or the disk fail it.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "tests/Classes/util/PictureBytes.h"
#include "tests/Classes/util/StoreTrouble.h"
#include "tests/driver/GameTest.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/NoticePictures.h"
#include "util/Text.h"

namespace tide7 {
namespace {

// A loopback port that refuses connections until told to do worse.
class BadServer {
public:
    BadServer() {
        // Port 0 lets the system choose a free one, and getsockname then reads which it was. The
        // socket is bound but does not listen, so the port is taken while connections to it are
        // refused.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(socket_, name, size) == 0 && getsockname(socket_, name, &size) == 0);
        url_ = "http://127.0.0.1:" + toString(static_cast<int>(ntohs(address.sin_port))) + "/";
    }

    ~BadServer() {
        // The shutdown makes a blocked accept fail, which ends the thread. The socket is closed
        // only after the join, so its descriptor cannot be reused while the thread still has it.
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(socket_);
    }

    const std::string& url() const { return url_; }
    // With listen but no accept, the system completes connections by itself: a client gets through
    // and then waits for a reply that does not come.
    void hang() const { listen(socket_, SOMAXCONN); }

    void answerRubbish() {
        hang();
        thread_ = std::thread([this] {
            for (std::size_t turn = 0;; ++turn) {
                const int client = accept(socket_, nullptr, nullptr);
                if (client < 0) return;
                const std::string reply = rubbish(turn);
                // The reply goes out before the request is read. MSG_NOSIGNAL turns a client that
                // has already gone into an error instead of a signal that would end the test.
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                shutdown(client, SHUT_WR);
                // Reads on until the client closes its side, since closing with unread input could
                // reset the connection and lose the reply.
                for (char request[4096]; read(client, request, sizeof request) > 0;) continue;
                close(client);
            }
        });
    }

private:
    static std::string rubbish(std::size_t turn) {
        // Each reply without a Content-Length ends where the sending side is shut down. The
        // replies take turns by connection: with eleven of them, turn 11 gets the first again.
        // Among them are cut-off JSON, numbers out of range, 5000 nested arrays and a body shorter
        // than it declares.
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

// Services that send too much: thousands of bulletins in each list, whose pictures are far too long by what they
// declare, endless, or of a page's size, and a ticker longer than any reply that is read.
class Flood {
public:
    // As many as a reply that is read can hold.
    static constexpr int kBulletins = 1000;

    Flood() {
        // Enough workers that a low peak in mostAtOnce shows the game's own limit and not this
        // server's.
        server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        server_.Post("/bulletin", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(bulletins(request.get_param_value("type"), request.get_param_value("pageFlag")),
                                 "application/json");
        });
        server_.Post(R"(/pictures/adImage_\d_(\d+)\.png)", [this](const auto& request, auto& response) {
            const int running = ++running_;
            // Raises the peak without a lock. If another handler stores 4 while this one tries to
            // replace 2 by 3, the exchange fails, most becomes 4 and the loop ends.
            for (int most = mostAtOnce_; running > most && !mostAtOnce_.compare_exchange_weak(most, running);) {
            }
            ++asked_;
            // Long enough for downloads that run together to meet here.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            picture(std::stoi(request.matches[1]), response);
            // The count covers the handler alone; the streamed bodies are sent after it returns.
            --running_;
        });
        // The port is known before the thread starts, so url is valid as soon as the constructor
        // is done.
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Flood() {
        server_.stop();
        listener_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + toString(port_) + "/"; }
    int asked() const { return asked_; }
    int mostAtOnce() const { return mostAtOnce_; }
    bool idle() const { return running_ == 0; }

private:
    std::string bulletins(const std::string& type, const std::string& ticker) const {
        // With its brackets and quotes the reply is 4 bytes over the limit.
        if (ticker == "getShopRollNotice") return "[\"" + std::string(ConnectUtil::kMaxReplyBytes, 'w') + "\"]";
        std::vector<JsonText> list;
        for (int oid = 0; type != "4" && oid < kBulletins; ++oid) {
            list.push_back(
                JsonText::object({{"oid", oid},
                                  {"type", toInt(type)},
                                  {"title", "Catch of the day"},
                                  {"content", "Big fish off the reef."},
                                  {"bulltinImage", url() + format("pictures/adImage_%s_%d.png", type.c_str(), oid)}}));
        }
        return JsonText::array(list).compact();
    }

    void picture(int oid, httplib::Response& response) const {
        // Hands out at most 64 KiB at a time, and stops when the write fails because the client
        // has left.
        const auto zeros = [](std::size_t, std::size_t length, httplib::DataSink& sink) {
            const std::string block(std::min<std::size_t>(length, 1 << 16), '\0');
            return sink.write(block.data(), block.size());
        };
        // The number in the picture's name picks the kind: 0, 3, 6 declare 31 MiB, 1, 4, 7 never
        // finish, and 2, 5, 8 are a real picture.
        switch (oid % 3) {
            case 0: response.set_content_provider(31 << 20, "image/png", zeros); break;
            case 1:
                response.set_chunked_content_provider(
                    "image/png", [zeros](std::size_t, httplib::DataSink& sink) { return zeros(0, 1 << 16, sink); });
                break;
            default: response.set_content(page_, "image/png");
        }
    }

    // Built once and never changed, so handlers on several threads can read it without a lock.
    const std::string page_ = pictureBytes({1400, 600}, 300 << 10);
    httplib::Server server_;
    std::thread listener_;
    int port_ = 0;
    std::atomic<int> asked_ = 0;
    std::atomic<int> running_ = 0;
    std::atomic<int> mostAtOnce_ = 0;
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
        // Read after the fishing, so that the difference is the payment's alone.
        const int diamonds = player().diamondCount;
        driver->call("payCallBack", R"({"payID": "10"})");
        EXPECT_EQ(player().diamondCount.get(), diamonds + credited);
    }

    void expectPlayable(int credited = 50) {
        // A failed ASSERT leaves only the helper it stands in; this check ends the caller too.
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
    // No replies are awaited in this test, as none will come: the game has to be playable with its
    // requests still open.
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
    // A size limit of 0 makes writes to files fail. The hard limit is kept, or the soft one could
    // not be raised again below.
    const rlimit full{0, room.rlim_max};
    // Must come before the limit, because the signal's default action would kill the process at
    // the first write beyond it.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);

    EXPECT_TRUE(play("pause\nresume\nexpect text not being saved\ntap host_confirm"));
    expectPlayable(0);
    const int diamonds = player().diamondCount;

    // With room again, the next pause must credit the 50 diamonds held back, both in memory and in
    // the stored row.
    setrlimit(RLIMIT_FSIZE, &room);
    ASSERT_TRUE(play("pause"));
    EXPECT_EQ(player().diamondCount.get(), diamonds + 50);
    DBTools::purge();
    EXPECT_EQ(driver->row(DB_ID_PAID_USER), "1");
    EXPECT_EQ(driver->row(DB_ID_DIAMONDS), toString(diamonds + 50));
    EXPECT_EQ(driver->row(DB_ID_STAR), toString(player().starCount));
}

TEST_F(HardTimes, ServicesThatSendTooMuchLeaveTheSaveItsRoomAndTheGameItsFiles) {
    // mkdtemp fills in the name in place and returns a pointer into the temporary string, which is
    // copied before that string goes.
    const std::string folder = std::string(mkdtemp((testing::TempDir() + "tide7-flood-XXXXXX").data())) + '/';
    const SmallDisk disk(folder, "8m");
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Lowers the limit on open files to 256, or leaves it if it is lower already, so that a
    // download for every bulletin at once would be felt.
    const rlimit fewFiles{std::min<rlim_t>(files.rlim_cur, 256), files.rlim_max};
    setrlimit(RLIMIT_NOFILE, &fewFiles);
    Flood flood;

    launchWith("--save-dir " + folder + " --server " + flood.url());
    ASSERT_TRUE(play("until MainMenuLayer 30"));
    // The downloads' time-outs count on the clock on the wall, which an optimised game outruns.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // Ends once each kept bulletin of both lists has had its picture asked for and no handler is
    // running. If that never happens the deadline ends it, and the count below fails instead of
    // the test hanging.
    while (std::chrono::steady_clock::now() < deadline &&
           !(flood.asked() == 2 * GameData::kMaxBulletins && flood.idle())) {
        driver->wait(0.1);
    }
    driver->wait(1);
    EXPECT_EQ(flood.asked(), 2 * GameData::kMaxBulletins);
    EXPECT_LE(flood.mostAtOnce(), ConnectUtil::kMaxDownloads);
    EXPECT_EQ(player().gameNotices.size(), GameData::kMaxBulletins);
    EXPECT_EQ(player().menuNotices.size(), GameData::kMaxBulletins);
    EXPECT_TRUE(Global::s_shopRollWordMap.empty());

    std::uintmax_t taken = 0;
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with("adImage_")) continue;
        ++kept;
        taken += entry.file_size();
        const auto size = Image::measure(files::read(entry.path().string()).value_or(""));
        EXPECT_TRUE(size && size->width <= NoticePictures::kMaxSide) << entry.path();
    }
    // Without this, a folder with no pictures would pass all the checks in the loop.
    EXPECT_GT(kept, 0);
    EXPECT_LE(taken, NoticePictures::kRoomBytes);
    struct statvfs room {};
    statvfs(folder.c_str(), &room);
    // If the small disk could not be mounted, the folder lies on an ordinary one whose size says
    // nothing here.
    if (disk.mounted()) {
        EXPECT_LE(taken + NoticePictures::kSaveRoomBytes, std::uintmax_t{room.f_blocks} * room.f_frsize);
    }

    // The menu shows its bulletins where they came before it.
    if (!findNodes("TipLayer").empty()) {
        ASSERT_TRUE(play("tap btn_closeCallBack\nwait 0.5"));
    }
    expectPlayable();
    // The limit belongs to the whole process and would otherwise carry over to later tests.
    setrlimit(RLIMIT_NOFILE, &files);
}

// Records that are nothing but their braces are the most that a reply can make the game parse: half a megabyte of
// them takes a good tenth of a second, and the two lists of bulletins may come in one frame.
TEST_F(HardTimes, HalfAMegabyteOfEmptyBulletinsIsNotRead) {
    httplib::Server empty;
    empty.Post("/bulletin", [](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("type") == "4") return response.set_content("[]", "application/json");
        // Every record takes 3 bytes with its bracket or comma, so the loop stops at 524289 bytes,
        // which is 174763 records.
        std::string records = "[{}";
        while (records.size() < (512 << 10)) records += ",{}";
        response.set_content(records + "]", "application/json");
    });
    const int port = empty.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { empty.listen_after_bind(); });
    const std::string url = "http://127.0.0.1:" + toString(port) + "/";
    launchWith("--server " + url);
    http::awaitRepliesFrom(url);
    EXPECT_TRUE(play("until MainMenuLayer 30\nwait 1"));
    // The reply is refused as a whole: a list cut to its maximum would not be empty.
    EXPECT_EQ(player().gameNotices.size(), 0u);
    EXPECT_EQ(player().menuNotices.size(), 0u);
    empty.stop();
    listener.join();
}

// Every row of the save holds the same damaged text.
class DamagedSave : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSave, IsPlayedWithoutABalanceBelowZero) {
    prepare();
    DBTools::writeWhole([] {
        // Goes through every number up to the last, so each row gets the text whatever kind of
        // value it normally holds.
        for (int id = 0; id <= DB_ID_PAYMENTS_CREDITED_IDS; ++id) DBTools::saveToDB(static_cast<DB_ID>(id), GetParam());
    });
    ASSERT_TRUE(driver->start());
    EXPECT_TRUE(play("until MainMenuLayer 30\nmonkey 30\nescape"));
}

// A negative number, one beyond 64 bits, a list that breaks off, and a list with the extremes of a
// 32-bit integer and a number too large for a double.
INSTANTIATE_TEST_SUITE_P(HardTimes, DamagedSave,
                         testing::Values("-99999", "99999999999999999999", "[{",
                                         "[-2147483648,2147483647,-1,0,1e400]"));

}  // namespace
}  // namespace tide7
