/*
 * Builds a HostAnswers for an edition and then calls Interface's static functions as the game
 * would, to check what a desktop host answers. Each HostAnswers is a local that stays alive while
 * its answers are being read. Dialogs, messages and the pay sheet are found by walking the
 * director's overlay tree, and taps or the back key go in through the director. Posted input needs
 * a step of the game before its effect can be checked.
 */
#include "hosts/desktop/HostAnswers.h"

#include "Scene/ShopScene/ShopManager.h"
#include "tests/Classes/CoreTest.h"
#include "util/GameData.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

class HostAnswersTest : public CoreTest {
protected:
    // Searches depth first and tests a node before its children, so the outermost match wins when
    // a name or text occurs twice. The root must not be null.
    static const Node* findNode(const Node* root, const std::string& nameOrText) {
        if (root->isNamed(nameOrText) || root->shownText() == nameOrText) return root;
        for (const Node* child : root->children()) {
            if (const Node* found = findNode(child, nameOrText)) return found;
        }
        return nullptr;
    }
    bool shows(const std::string& nameOrText) { return findNode(director.overlay(), nameOrText) != nullptr; }
    void tap(const std::string& name) {
        const Node* button = findNode(director.overlay(), name);
        // A missing button ends tap() but not the test that called it, so later expectations still
        // run.
        ASSERT_TRUE(button) << name;
        for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
            director.postTouch(phase, 0, button->toWorld(button->center()));
        }
        steps(1);
    }
};

TEST_F(HostAnswersTest, TheEditionOverridesTheUsualAnswers) {
    // The edition names some answers and leaves the rest alone: isNetwork is turned off with "0",
    // while isCanNetLogic is not listed and keeps its usual answer, on.
    const HostAnswers host({.channel = "tq",
                            .switches = {{"isNetwork", "0"}},
                            .states = {{"isADopen", "x"}},
                            .answers = {{"getIMEI", "7"}},
                            .server = "http://bay.test"});
    EXPECT_EQ(Interface::callPlatformFunction("getChannel"), "tq");
    EXPECT_FALSE(Interface::isSwitchOn("isNetwork"));
    EXPECT_TRUE(Interface::isSwitchOn("isCanNetLogic"));
    EXPECT_EQ(Interface::callPlatformFunction("getUmengState", "isADopen"), "x");
    EXPECT_EQ(Interface::callPlatformFunction("getIMEI"), "7");
    EXPECT_EQ(Interface::callPlatformFunction("unknown"), "{}");
    // The address was given without a final slash, and the host adds one so that paths can be
    // appended.
    EXPECT_EQ(Servers::current().giftCode, "http://bay.test/");
    EXPECT_EQ(host.servicesUrl(), "");
}

TEST_F(HostAnswersTest, EachSaveHasADeviceOfItsOwn) {
    // Every call makes a new host, so equal keys for "a/" do not depend on one object living on.
    const auto deviceOf = [this](const char* save) {
        files::setWritableFolder(folder + save);
        const HostAnswers host({});
        return Interface::deviceKey();
    };
    EXPECT_EQ(deviceOf("a/"), deviceOf("a/"));
    EXPECT_NE(deviceOf("a/"), deviceOf("b/"));
}

TEST_F(HostAnswersTest, OnlyWebLinksAreOpened) {
    const HostAnswers host({}, {.openLink = [this](const std::string& link, const std::function<void(bool)>& done) {
                               events.push_back(link);
                               done(true);
                           }});
    Interface::callPlatformFunction("openUrl", "file:///etc/passwd");
    Interface::callPlatformFunction("loadWorldRank", R"({"rankUrl": "https://bay.test/top"})");
    // One entry proves that the file: link never reached openLink, while the rank link was taken
    // out of its JSON.
    EXPECT_THAT(events, testing::ElementsAre("https://bay.test/top"));
}

TEST_F(HostAnswersTest, ALinkIsCalledOpenedOnlyOnceTheBrowserHasIt) {
    std::function<void(bool)> answer;
    // The stub keeps the callback instead of calling it, which lets the test look at the screen
    // between the request and the browser's reply.
    const HostAnswers host({.language = Language::English},
                           {.openLink = [&](const std::string&, std::function<void(bool)> done) { answer = done; }});
    player().init();
    Interface::callPlatformFunction("openUrl", "https://bay.test/top");
    EXPECT_FALSE(shows("Opened in your browser"));
    answer(false);
    EXPECT_TRUE(shows("That link cannot be opened"));
    EXPECT_FALSE(shows("Opened in your browser"));
}

TEST_F(HostAnswersTest, DialogsTakeTurnsAndAMessageFades) {
    const HostAnswers host({});
    Interface::showDialog("", "first", "OK");
    Interface::showDialog("", "second", "OK");
    Interface::showMessage("note");
    // The second dialog waits for the first to close, but a message is shown beside a dialog.
    EXPECT_TRUE(shows("first") && shows("note") && !shows("second"));
    tap("host_confirm");
    EXPECT_TRUE(shows("second"));
    director.postBackKey();
    wait(3);
    // An empty overlay needs both: the back key closed the second dialog and the message has gone.
    EXPECT_TRUE(director.overlay()->children().empty());
}

TEST_F(HostAnswersTest, OnlyConfirmingThePaySheetPays) {
    const HostAnswers host({.language = Language::English});
    player().init();
    ShopManager::instance()->loadAllShopMap();
    Interface::instance()->loadingEnded();
    Interface::callPlatformFunction("startPay", "1");
    EXPECT_TRUE(shows("This is a pretend purchase. No money moves."));
    tap("host_cancel");
    Interface::callPlatformFunction("startPay", "1");
    director.postBackKey();
    steps(1);
    // Neither way of refusing, the cancel button or the back key, may add gold. The sheet is
    // opened afresh for each.
    EXPECT_EQ(player().goldCount, 0);

    Interface::callPlatformFunction("startPay", "1");
    tap("host_confirm");
    EXPECT_EQ(player().goldCount, ShopManager::instance()->getShopDomainByPayId(1)->count);
}

}  // namespace
}  // namespace tide7
