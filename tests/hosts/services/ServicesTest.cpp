/*
 * Starts the web services on a store file in the test's folder and talks to them over HTTP at the
 * base address they report. Registrations and scores carry an MD5 signature over their fields,
 * which the helpers compute as a game client must. Restarting in the middle of a test keeps the
 * store file, so what is still known afterwards was really saved.
 */
#include "hosts/services/Services.h"

#include "engine/core/Clock.h"
#include "engine/net/Http.h"
#include "tests/Classes/CoreTest.h"
#include "util/JsonText.h"
#include "util/MD5.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServicesTest : public CoreTest {
protected:
    // GoogleTest skips the test body after a fatal failure here, so no test runs with a null
    // services pointer.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(restart()); }

    void restart() {
        // The old services must be gone before new ones open the same store. A single assignment
        // would start the new ones first, with both alive at once.
        services = nullptr;
        services = Services::start({.storePath = folder + "services.sqlite3"});
        ASSERT_TRUE(services);
    }
    http::Response post(const std::string& path, const std::string& body = "") {
        return http::fetch({.url = services->baseUrl() + path, .body = body});
    }
    std::string signUp(const std::string& device, const std::string& mobile, const std::string& nick) {
        // The signature covers the device followed by the mobile number: "a" and "5550001" are
        // signed as "a5550001".
        return post(withQuery("apiv1/community/gameUser?action_register", {{"imei", device},
                                                                           {"mobile", mobile},
                                                                           {"nick", nick},
                                                                           {"sign", MD5(device + mobile).hexdigest()}}))
            .body;
    }
    http::Response score(const std::string& device, const std::string& mobile, const std::string& value) {
        // Here the mobile number comes first, then the device and the value, as in "5550001a900".
        // Another order gives another digest.
        const std::string sign = MD5(mobile + device + value).hexdigest();
        return post(withQuery("apiv1/community/gameRank?action_post",
                              {{"imei", device}, {"mobile", mobile}, {"dataValue", value}, {"sign", sign}}));
    }
    std::string redeem(const std::string& code) {
        const std::string request = Interface::createInterfaceJson({{"inviteCode", code}});
        return JsonText::parse(post("g1/redeem", request).body)["rtnCode"].asString();
    }

    std::unique_ptr<Services> services;
};

TEST_F(ServicesTest, TellTheTimeOfTheWallClock) {
    wallclock::set(1'800'000'000);
    // The clock is set in seconds and the service answers in milliseconds, hence three more zeros.
    EXPECT_EQ(post("apiv1/community/getTide7ServerTime").body, "1800000000000");
    EXPECT_EQ(post("apiv1/community/nothing").status, 404);
}

TEST_F(ServicesTest, RefuseBadRegistrationsAndRememberGoodOnes) {
    EXPECT_EQ(signUp("a", "5550001", "Ann'); drop table players;--"), "0");
    restart();
    EXPECT_EQ(signUp("b", "555x002", "Bob"), "1");
    // The same nick is now refused as taken, which shows that its quote and SQL text were stored
    // as plain data and outlived the restart.
    EXPECT_EQ(signUp("b", "5550002", "Ann'); drop table players;--"), "2");
    EXPECT_EQ(signUp("b", "5550001", "Bob"), "3");
    // These fields would otherwise be acceptable, so the answer "4" is due to the signature alone.
    EXPECT_EQ(post("apiv1/community/gameUser?action_register&imei=b&mobile=5550002&nick=Bob&sign=0").body, "4");

    const auto check = [&](const std::string& device) {
        return JsonText::parse(post("apiv1/community/gameUser?action_checkUser&imei=" + device).body);
    };
    EXPECT_EQ(check("a")["mobile"].asString(), "5550001");
    // The text means "outside the top 50", the answer for a registered player who has no score
    // yet.
    EXPECT_EQ(check("a")["rank"].asString(), "50名外");
    EXPECT_EQ(check("b")["status"].asString(), "0");
}

TEST_F(ServicesTest, RankEachPlayersBestSignedScore) {
    signUp("a", "5550001", "<script>&");
    signUp("b", "5550002", "Bob");
    score("a", "5550001", "900");
    EXPECT_EQ(JsonText::parse(score("b", "5550002", "1000").body)["rank"].asString(), "1");
    const JsonText worse = JsonText::parse(score("a", "5550001", "10").body);
    EXPECT_EQ(worse["score"].asInt(), 900);
    EXPECT_EQ(worse["rank"].asString(), "2");

    // The signature is right but the device never registered. The next request is the reverse, a
    // known player with a wrong signature. Had either counted, 7777 would lead the table.
    EXPECT_EQ(score("stranger", "5550001", "7777").status, 403);
    EXPECT_EQ(post("apiv1/community/gameRank?action_post&imei=a&mobile=5550001&dataValue=7777&sign=0").status, 403);

    const std::string link = JsonText::parse(post("apiv1/activitySwitch?appid=1").body)["limitRankUrl"].asString();
    const std::string page = http::fetch({.method = http::Request::Method::Get, .url = link}).body;
    EXPECT_THAT(page, HasSubstr("<td>1<td>Bob<td>1000"));
    EXPECT_THAT(page, HasSubstr("&#60;script&#62;&#38;"));
    EXPECT_THAT(page, Not(HasSubstr("7777")));
}

TEST_F(ServicesTest, RedeemACodeOnce) {
    EXPECT_EQ(redeem("bluefin"), "0000");
    restart();
    // The other spelling counts as the same code, and its use is remembered across the restart.
    EXPECT_EQ(redeem("BLUEFIN"), "0002");
    EXPECT_EQ(redeem("MINNOW"), "0003");
    EXPECT_EQ(redeem(""), "0001");
}

TEST_F(ServicesTest, AcceptALongUsageBatch) {
    // The body is 60,018 bytes long and must be read whole, since the sendtime field comes last.
    EXPECT_EQ(post("apiv1/actionLog", "data=" + std::string(60'000, ',') + "&sendtime=now").body, "ok");
    EXPECT_NE(post("apiv1/actionLog", "nonsense").body, "ok");
}

TEST_F(ServicesTest, DoNotStartOnADamagedFile) {
    files::write(folder + "damaged", "neither JSON nor a store");
    EXPECT_FALSE(Services::start({.storePath = folder + "damaged"}));
    EXPECT_FALSE(Services::start({.storePath = folder + "other.sqlite3", .dataPath = folder + "damaged"}));
    // Refusing to start must also leave the file's contents as they were.
    EXPECT_EQ(files::read(folder + "damaged"), "neither JSON nor a store");
}

}  // namespace
}  // namespace tide7
