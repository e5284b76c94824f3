/*
 * Feeds server answers to ConnectUtil and GameTools and checks what becomes of them in the player,
 * the global state, the database and the message queues. An answer arrives either by stepping the
 * game until a sent request is done, or directly through reply and redeem, which is how malformed
 * bodies get in. Requests collect in `requests` and calls to the host in hostCalls, so tests that
 * look at one round clear them first. Messages wait in their queue until drain takes them, which
 * also empties it for the next check.
 */
#include <algorithm>
#include <csignal>

#include "Scene/GameScene/TopLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tests/Classes/OnlineTest.h"
#include "tests/Classes/util/PictureBytes.h"
#include "util/ConnectUtil.h"
#include "util/GameTools.h"
#include "util/JsonText.h"
#include "util/MessageQueue.h"
#include "util/NoticePictures.h"
#include "util/Text.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ServerReplies : public OnlineTest {
protected:
    static ConnectUtil& web() { return *ConnectUtil::instance(); }
    // Skips the network and enters where a finished request would; the tag alone decides how the
    // body is read.
    static void reply(const std::string& tag, const std::string& body) {
        web().httpReqFinished({tag, true, 200, body});
    }
    // Sends a copy of the request, since sending it adds to `requests`.
    static std::string answerTo(http::Request request) { return http::fetch(request).body; }
    static void redeem(const std::string& body) { GameTools::onHttpRequestCompleted({"", true, 200, body}); }
    // Empties the queue and returns the types in the order they were posted, so a comparison also
    // catches messages that should not be there.
    static std::vector<int> drain(MessageQueue* queue) {
        std::vector<int> types;
        while (const auto message = queue->pop()) types.push_back(message->getMesType());
        return types;
    }
};

TEST_F(ServerReplies, NothingButAGiftCodeIsSentWhileRequestsAreOff) {
    global().canNetLogic = 0;
    web().requestServerTime();
    web().getGameNotice();
    web().sendActionLog_petGot(1);
    EXPECT_FALSE(web().requestRegister("5550001", "Ann"));
    // A request that was never sent must not count as pending, because a pending one holds back
    // the next.
    EXPECT_FALSE(global().serverTimePending);
    GameTools::sendCodeToServer("X");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, R"({   "appid" : "game",   "inviteCode" : "X"})");
}

TEST_F(ServerReplies, TheServerTimeIsTakenOnlyWhenItIsAPossibleTime) {
    wallclock::set(1'800'000'000);
    web().requestServerTime();
    // The first request is still unanswered, so this second one must not be sent.
    web().requestServerTime();
    EXPECT_EQ(requests.size(), 1u);
    steps(1);
    const std::int64_t taken = player().serverTime;
    EXPECT_EQ(taken / 1000, 1'800'000'000);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_SERVER_TIME), toString(taken));
    EXPECT_FALSE(global().serverTimePending);

    // The two flags say whether the game goes on waiting and whether the online reward is
    // released. Unusable text and impossible times end the wait, an empty body leaves it as it is,
    // and -1 does too but also releases the reward.
    for (const auto& [body, staysPending, isAnswer] : {std::tuple("<html>", false, false),
                                                       {"12 o'clock", false, false},
                                                       {"99999999999999999999", false, false},
                                                       {"253402300800000", false, false},
                                                       {"", true, false},
                                                       {"-1", true, true}}) {
        global().serverTimePending = true;
        // Both flags outlive a round, so they are set afresh; otherwise one body's result would be
        // taken for the next one's.
        TopLayer::s_isOnlineReward = false;
        reply("getserverTime", body);
        EXPECT_EQ(global().serverTimePending, staysPending) << body;
        EXPECT_EQ(TopLayer::s_isOnlineReward, isAnswer) << body;
        EXPECT_EQ(player().serverTime, taken) << body;
    }
}

TEST_F(ServerReplies, BulletinsAndTickerWordsArrive) {
    web().getGameNotice();
    // The reply has to add its words beside the entry at 0, not replace it.
    Global::s_shopRollWordMap[0] = "kept";
    web().getShopLayerNotice();
    steps(1);
    ASSERT_FALSE(player().gameNotices.empty());
    EXPECT_EQ(player().gameNotices.back().title, "Welcome to Bluefin Bay");
    EXPECT_EQ(Global::s_shopRollWordMap[0], "kept");
    EXPECT_GT(Global::s_shopRollWordMap.size(), 1u);
}

TEST_F(ServerReplies, ManyBulletinsAreCutToTheirBoundAndTheirPicturesFetchedAFewAtATime) {
    const auto bulletins = [](int count) {
        std::vector<JsonText> list;
        for (int oid = 0; oid < count; ++oid) {
            list.push_back(
                JsonText::object({{"oid", oid}, {"bulltinImage", format("http://127.0.0.1:1/adImage_%d.png", oid)}}));
        }
        return JsonText::array(list).compact();
    };
    // Counts the picture requests made so far and, in passing, checks that each request carries
    // the size limit for its kind.
    const auto pictureRequests = [this] {
        return std::ranges::count_if(requests, [](const http::Request& request) {
            const bool picture = request.tag.starts_with("adImage_");
            EXPECT_EQ(request.maxBodyBytes, picture ? NoticePictures::kMaxBytes : ConnectUtil::kMaxReplyBytes);
            return picture;
        });
    };
    reply("getNotice", bulletins(3000));
    // The same pictures again, while they are on their way.
    reply("getMenuNotice", bulletins(GameData::kMaxBulletins));
    ASSERT_EQ(player().gameNotices.size(), GameData::kMaxBulletins);
    // The first bulletins of the list are kept and stored in reverse, so oid 0 ends up at the
    // back.
    EXPECT_EQ(player().gameNotices.front().oid, GameData::kMaxBulletins - 1);
    EXPECT_EQ(player().gameNotices.back().oid, 0);
    EXPECT_EQ(pictureRequests(), ConnectUtil::kMaxDownloads);

    // Each that ends lets the next begin.
    web().noticeImageReqFinished({"adImage_0.png", true, 200, pictureBytes({50, 50})});
    EXPECT_EQ(pictureRequests(), ConnectUtil::kMaxDownloads + 1);
    EXPECT_TRUE(files::exists(folder + "adImage_0.png"));
    // Pictures that fail must also make room for the next. The bound on the steps turns a stalled
    // queue into a failed check instead of an endless loop.
    for (int step = 0; step < 6000 && pictureRequests() < GameData::kMaxBulletins; ++step) steps(1);
    EXPECT_EQ(pictureRequests(), GameData::kMaxBulletins);
    // More time must bring no new requests, so a picture that failed is not asked for again.
    steps(60);
    EXPECT_EQ(pictureRequests(), GameData::kMaxBulletins);
}

TEST_F(ServerReplies, PicturesThatNoSourceNamesAnyMoreAreRemovedOnceEachHasAnswered) {
    for (const char* name : {"adImage_old.png", "adImage_7.png", "adImage_8.png"}) {
        ASSERT_TRUE(files::write(folder + name, pictureBytes({8, 8})));
    }
    const auto kept = [this](const char* name) { return files::exists(folder + name); };
    // A body that cannot be read does not count as an answer, so the battle's bulletins remain
    // unheard of and nothing may be removed yet.
    reply("getNotice", "<html>");
    reply("getMenuNotice", R"([{"bulltinImage": "http://127.0.0.1:1/adImage_7.png"}])");
    reply("wfSwitch", R"({"limitAdImage": "http://127.0.0.1:1/adImage_8.png"})");
    EXPECT_TRUE(kept("adImage_old.png")) << "the battle's bulletins have not been heard of";
    // An empty list is a valid answer and completes the three sources. The old picture goes, while
    // 7 is still named by the menu's bulletins and 8 by the ranking.
    reply("getNotice", "[]");
    EXPECT_FALSE(kept("adImage_old.png"));
    EXPECT_TRUE(kept("adImage_7.png"));
    EXPECT_TRUE(kept("adImage_8.png"));
    reply("wfSwitch", R"({"limitAdImage": ""})");
    EXPECT_FALSE(kept("adImage_8.png"));
    // Both named pictures were already in the folder, so neither had to be fetched.
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(ServerReplies, APlayerRegistersPostsAndIsKnownAgainWithoutSecretsInTheLog) {
    std::string log;
    setLogLevel(LogLevel::Debug);
    // The sink gathers the log of the whole exchange, so that the end of the test can search it
    // for what must not appear there.
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    web().requestActivitySwitch();
    web().requestCheckRegister();
    steps(1);
    EXPECT_FALSE(global().rankingClosed);
    EXPECT_THAT(drain(queues::map), ElementsAre(msgType_NotRegistered));
    EXPECT_EQ(global().registerState, "-1");

    // The ampersand would cut the query short if it were not escaped, and the Chinese characters
    // show that the name survives the way to the server and back.
    web().requestRegister("5550001", "小鱼 & co");
    // md5sum of "02:00-123game5550001englishapkpelora1.82".
    EXPECT_THAT(requests.back().url, HasSubstr("&sign=5748575c979b5d080160d4392ca7e4e7&flag=worldFight"));
    // This reply comes from answering the request itself, so it also shows that the signature is
    // accepted.
    ASSERT_EQ(answerTo(requests.back()), "0");
    // Accepting the registration would start a battle, so the game hears of it as on its next start.
    requests.clear();
    web().requestCheckRegister();
    reply("checkRegister", answerTo(requests.back()));
    EXPECT_EQ(player().nick, "小鱼 & co");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_MOBILE), "5550001");
    // Known at once, also where no ring is there to read its queue.
    EXPECT_EQ(global().registerState, "1");
    EXPECT_THAT(drain(queues::map), ElementsAre(msgType_Registered));

    player().dataValue = 4200;
    player().baitCount = 3;
    global().postWFScore("postScore");
    // Unescaped, this begins {"baitCount":"3","clockCount": the counts travel as JSON strings
    // inside a single parameter.
    EXPECT_THAT(requests.back().url, HasSubstr("&checkData=%7B%22baitCount%22%3A%223%22%2C%22clockCount%22"));
    reply("postScore", answerTo(requests.back()));
    EXPECT_EQ(player().wfServerScore, 4200);
    EXPECT_EQ(player().wfRank, "1");
    EXPECT_THAT(drain(queues::hud), ElementsAre(msgType_PostScoreOk));

    // The sink refers to the local log, so it has to be removed before that string goes out of
    // scope.
    setLogSink(nullptr);
    // The value with a colon is looked for in its escaped form too, because that is how it would
    // stand in a logged URL.
    for (const char* secret : {"5550001", "02:00", "02%3A00", "sign="}) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

// A battle entered from the main menu never sees the ring, so the first open ranking of a run asks who the player is,
// naming the ranking that it asks about.
TEST_F(ServerReplies, TheFirstOpenRankingOfARunAsksOnceWhetherThePlayerIsRegistered) {
    const auto checks = [this] { return std::ranges::count(requests, "checkRegister", &http::Request::tag); };
    // With both rankings closed there is no reason to ask who the player is.
    reply("wfSwitch", R"({"status": "0", "limitStatus": "0"})");
    EXPECT_EQ(checks(), 0);
    reply("wfSwitch", R"({"status": "0", "limitStatus": "1"})");
    ASSERT_EQ(checks(), 1);
    EXPECT_THAT(requests.back().url, HasSubstr("&flag=limitStatus"));
    // Another ranking opens, but the question has been asked in this run and is not repeated.
    reply("wfSwitch", R"({"status": "1"})");
    EXPECT_EQ(checks(), 1);
}

TEST_F(ServerReplies, TheNormalRankingGoesBeforeTheLimitedOneWhichPostsTheDiamonds) {
    web().requestRegister("5550001", "Ann");
    ASSERT_EQ(answerTo(requests.back()), "0");
    // The acceptance is not passed on to the game, so the number it would have stored is set by
    // hand.
    player().mobile = "5550001";
    player().dataValue = 4200;
    player().offlinePkDiamonds = 30;
    global().rankingClosed = false;
    // The service refuses a post whose signature does not hold.
    for (const auto& [normal, limited, action, score] :
         {std::tuple("1", "1", "action_post&", "4200"), {"0", "1", "action_postLimit&", "30"}}) {
        global().wfStatus = normal;
        global().limitStatus = limited;
        requests.clear();
        global().postWFScore("postScore");
        ASSERT_EQ(requests.size(), 1u) << limited;
        EXPECT_THAT(requests[0].url, HasSubstr(action));
        EXPECT_THAT(requests[0].url, HasSubstr(std::string("&dataValue=") + score + "&"));
        reply("postScore", answerTo(requests[0]));
        EXPECT_THAT(drain(queues::hud), ElementsAre(msgType_PostScoreOk)) << limited;
    }
    // Each reply must have updated the score of the ranking it was posted to and left the other
    // alone.
    EXPECT_EQ(player().wfServerScore, 4200);
    EXPECT_EQ(player().limitScore, 30);

    // The loop left wfStatus at 0, so this closes the second ranking as well and nothing may be
    // posted.
    global().limitStatus = "0";
    requests.clear();
    global().postWFScore("postScore");
    EXPECT_THAT(requests, IsEmpty());
    // A reply that comes when neither ranking is open still brings its rank and its message, but
    // the 5 must not be stored as either score.
    reply("postScore", R"({"score": 5, "rank": "3"})");
    EXPECT_EQ(player().wfRank, "3");
    EXPECT_EQ(player().wfServerScore, 4200);
    EXPECT_EQ(player().limitScore, 30);
    EXPECT_THAT(drain(queues::hud), ElementsAre(msgType_PostScoreOk));
}

TEST_F(ServerReplies, RefusalsAndFailuresBecomeMessages) {
    for (const char* body : {"1", "2", "3", "4", "", "<html>"}) reply("register", body);
    // Only the tag is given, so the other fields keep their defaults and the request counts as
    // failed.
    web().httpReqFinished({.tag = "register"});
    // The codes 1 to 3 have messages of their own, 40 to 42. Code 4, the empty body and the page
    // share 43, and the failed request gives 49.
    EXPECT_THAT(drain(queues::map), ElementsAre(40, 41, 42, 43, 43, 43, 49));
    EXPECT_EQ(global().registerState, "-1");

    reply("postScore", "<html>");
    web().httpReqFinished({.tag = "postScore"});
    web().httpReqFinished({.tag = "postScore_noMsg"});
    // Two messages for three failures: the tag ending in _noMsg fails without telling the player.
    EXPECT_THAT(drain(queues::hud), ElementsAre(46, 46));
}

TEST_F(ServerReplies, TheLimitedRankingsPictureIsFetchedOnceAndReadWhereItIsStored) {
    const std::string switches = R"({"limitStatus": "1", "limitAdImage": "http://127.0.0.1:1/adImage_7.png"})";
    const std::string picture = pictureBytes({600, 200});
    reply("wfSwitch", switches);
    EXPECT_FALSE(global().rankingClosed);
    // The picture has not arrived yet, so the path must not point to it.
    EXPECT_THAT(global().limitAdImagePath, Not(HasSubstr("adImage_")));
    web().noticeImageReqFinished({requests.at(0).tag, true, 200, picture});
    EXPECT_TRUE(files::read(global().limitAdImagePath) == picture);
    // The same switches again must lead to the stored picture without another request.
    reply("wfSwitch", switches);
    EXPECT_TRUE(files::read(global().limitAdImagePath) == picture);

    // A name with path parts in it must not be requested, and a finished download under such a
    // name must not be written to disk.
    reply("wfSwitch", R"({"limitAdImage": "http://127.0.0.1:1/adImage_/../x"})");
    web().noticeImageReqFinished({"./x", true, 200, "picture"});
    // Besides asking who the player is, the game asked for the one picture.
    std::erase_if(requests, [](const http::Request& request) { return request.tag == "checkRegister"; });
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(files::exists(folder + "x"));
}

TEST_F(ServerReplies, AGiftCodePaysOnceAndSaysSo) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        hostCalls.clear();
        GameTools::sendCodeToServer("BLUEFIN");
        steps(1);
        // The balances are the same after both rounds, so the second use of the code added
        // nothing.
        EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "5000");
        EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "20");
        EXPECT_THAT(hostCalls.back(),
                    HasSubstr(attempt == 0 ? "You got 20 diamonds!" : "showMessage Code has been used!"));
    }
    // The unknown kind 99 is passed over, 1000 levels stop at 99, and kind 57 sets its row to 1
    // even with a count of -1.
    redeem(R"({"rtnCode": "0000", "props": [{"prop_id": 99}, {"prop_id": 56, "prop_count": 1000},
                                            {"prop_id": 57, "prop_count": -1}]})");
    EXPECT_EQ(player().level, 99);
    EXPECT_EQ(DBTools::readFromDB(DB_ID_BINFEN_GIFT), "1");
    redeem("<html>");
    EXPECT_EQ(hostCalls.back(), "showMessage Network Error!");
}

TEST_F(ServerReplies, AGiftCodeThatNamesAKindAgainIsFoldedIntoOneGiftOfIt) {
    const auto props = [](std::initializer_list<std::pair<int, int>> kinds, int times) {
        std::vector<JsonText> list;
        for (int time = 0; time < times; ++time) {
            for (const auto& [id, count] : kinds)
                list.push_back(JsonText::object({{"prop_id", id}, {"prop_count", count}}));
        }
        return JsonText::object({{"rtnCode", "0000"}, {"props", JsonText::array(list)}}).compact();
    };
    const auto dialogs = [this] {
        std::vector<std::string> shown;
        // Taking the calls out of hostCalls lets each use see only the dialogs since the one
        // before.
        for (const std::string& call : std::exchange(hostCalls, {})) {
            // Eleven characters are "showDialog" and the space after it; the rest is the dialog's
            // JSON.
            if (call.starts_with("showDialog")) shown.push_back(JsonText::parse(call.substr(11))["content"].asString());
        }
        return shown;
    };
    redeem(props({{54, 5000}, {55, 20}}, 1));
    EXPECT_THAT(dialogs(), ElementsAre("You got 5000 coins!", "You got 20 diamonds!"));

    const int stars = player().starCount;
    // 100,000 props.
    redeem(props({{54, 1}, {126, 1}, {99, 1}, {56, 40}, {54, 2}, {55, -3}, {56, 12}, {54, -9}, {126, 5}, {99, 7}},
                 10'000));
    // Each round adds 1 and 2 coins and ignores the -9, so 10,000 rounds make 30000. The pack is
    // given once whatever its counts, and the level is the later 12, not a sum with the 40. Kind
    // 55 has just a negative count and gets no dialog. The dialogs follow the order in which the
    // kinds first appear.
    EXPECT_THAT(dialogs(),
                ElementsAre("You got 30000 coins!", "You got the small gift pack!", "You are now level 12!"));
    // The 5000 come from the first code, the 30'000 from the folded props and the 28'888 from the
    // one gift pack.
    EXPECT_EQ(player().goldCount, 5000 + 30'000 + 28'888);
    EXPECT_EQ(player().diamondCount, 20);
    EXPECT_EQ(player().starCount, stars + 1);
    EXPECT_EQ(player().level, 12);

    // Three times 2,000,000,000 does not fit an int, so the sum must stop at 2147483647 instead of
    // wrapping to a negative gift.
    redeem(props({{55, 2'000'000'000}}, 3));
    EXPECT_THAT(dialogs(), ElementsAre("You got 2147483647 diamonds!"));
}

TEST_F(ServerReplies, AKillRightAfterAGiftCodeInBattleKeepsTheGoods) {
    const auto redeemAndDie = [this] {
        // A battle keeps a transaction open, and whatever is uncommitted at the kill is lost, so
        // redeeming the code has to commit by itself.
        DBTools::begin();
        GameTools::sendCodeToServer("BLUEFIN");
        steps(1);
        std::raise(SIGKILL);
    };
    // The statement runs in a child process, so the balances read afterwards can come only from
    // the database and not from this process's memory.
    EXPECT_EXIT(redeemAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "5000");
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "20");
}

TEST_F(ServerReplies, HostileRepliesChangeNoBalance) {
    player().goldCount = 777;
    player().diamondCount = 77;
    // The bodies run from text that is no JSON, through JSON of the wrong shape and fields of the
    // wrong type, to accepted codes whose props cannot be paid: not a list, not an object, a
    // negative count, a count that is a list.
    const std::string bodies[] = {
        "",
        "null",
        "[]",
        "{}",
        "7",
        "\"text\"",
        "[[1], {\"a\": []}, null]",
        "\xff\xfe%n%s",
        std::string(5000, '['),
        R"({"status": [1], "score": {"a": 1}, "rank": [], "rtnCode": {}, "limitAdImage": 5})",
        R"({"status": "1", "score": 1e99, "nick": {}, "mobile": [], "id": null})",
        R"([{"oid": "x", "type": [], "title": {}, "bulltinImage": "adImage_/../../x"}])",
        R"({"rtnCode": "0000", "props": {"prop_id": 54, "prop_count": 5}})",
        R"({"rtnCode": "0000", "props": [7, [], {"prop_id": 54, "prop_count": -500}, {"prop_id": 55, "prop_count": [9]}]})",
    };
    for (const std::string& body : bodies) {
        // Every body goes to every tag, so each handler also meets shapes meant for another one,
        // and one tag has no handler to match.
        for (const char* tag : {"sendActionLog", "getNotice", "getMenuNotice", "getGameRollNotice", "getShopRollNotice",
                                "checkRegister", "register", "postScore", "wfSwitch", "unknown"}) {
            reply(tag, body);
        }
        redeem(body);
    }
    EXPECT_EQ(player().goldCount, 777);
    EXPECT_EQ(player().diamondCount, 77);
    // Nothing was sent but the one question that a reply opening the ranking asks: who the player is.
    ASSERT_LE(requests.size(), 1u);
    for (const http::Request& request : requests) EXPECT_EQ(request.tag, "checkRegister");
}

TEST_F(ServerReplies, TheHostIsToldWhenTheFreeCoinsAreFull) {
    // At 250 coins the host hears the seconds still to go, and at 1000 there are none left. With
    // binfenGift set the ceiling lies higher, so the same 1000 coins leave 840 seconds.
    for (const auto& [coins, binfen, seconds] : {std::tuple(250, 0, "480"), {1000, 0, "0"}, {1000, 1, "840"}}) {
        player().goldCount = coins;
        player().binfenGift = binfen;
        ConnectUtil::postSysAddTime(1);
        EXPECT_EQ(hostCalls.back(), std::string("postSysaddTime ") + seconds);
    }
}

}  // namespace
}  // namespace tide7
