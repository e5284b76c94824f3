/*
 * Runs driver scripts against a small scene and checks what they print and which lines they
 * refuse. The fixture's button sets off a chain: the host's answer becomes the field's text, and a
 * second later the field appears and takes the keyboard. The last test claims the save folder that
 * this process already holds.
 */
#include <filesystem>

#include "Interface.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/TextField.h"
#include "hosts/desktop/SaveFolder.h"
#include "tests/driver/GameTest.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A scene of its own: a button that asks the host and, a second later, shows a text field.
class DriverTest : public GameTest {
protected:
    DriverTest() {
        prepare("--row '9001=two words' --switch isLit=yes");
        Scene* scene = Scene::create();
        TextField* field = scene->add(TextField::create("", 20)).hidden();
        const auto ask = [field] {
            field->setText(Interface::switchValue("isLit"));
            field->run(delay(1), show(), [field] { field->attachKeyboard(); });
        };
        addButton(scene, MenuItem::createInvisible({50, 50}, {"ask", ask})).at(-300, 200);
        addButton(scene, MenuItem::createInvisible({50, 50}, {"ask", ask})).at(300, 200);
        Director::instance()->runScene(scene);
        driver->step();
    }
};

TEST_F(DriverTest, PlaysAScript) {
    // The field appears after 1 s, so 1.1 s is enough to wait. What is typed keeps its space, and
    // a row that is not there prints as its number alone.
    EXPECT_TRUE(play(R"(
        # Only the second button of this name is on the screen.
        tap ask
        expect host getSwitchValue isLit
        until TextField 1.1
        type 鱼 1
        expect text yes鱼 1
        expect row 9001 two words
        row 9001
        row 9002
    )"));
    EXPECT_THAT(transcript, testing::ElementsAre("host getSwitchValue isLit", "row 9001 two words", "row 9002"));
    EXPECT_TRUE(play("tree"));
    EXPECT_THAT(transcript, Contains(HasSubstr("MenuItem name=ask tag=-1 z=0 position=300,200 size=50x50")));
}

TEST_F(DriverTest, PrintsTheAnswerToAHostCallback) {
    EXPECT_TRUE(play("call noSuchCall"));
    EXPECT_THAT(transcript, Contains("answer -1"));
}

TEST_F(DriverTest, ALineThatDoesNotHoldFails) {
    ASSERT_TRUE(play("down 300 200\nmove 305 200\nup"));
    // A returned message means that the line failed. The order matters: the field stays hidden for
    // a second after the press, so the early lines about its text, its appearance within 0.5 s and
    // typing must come before that. The row holds two words, and a match on the first is not
    // enough.
    for (const char* line : {"expect text yes", "until TextField 0.5", "tap nothing",
                             "expect host getSwitchValue other", "expect row 9001 two", "expect row 9002", "type early",
                             "up", "jump", "expect", "wait", "wait soon", "wait -1", "tap 1 2 3", "back twice"}) {
        EXPECT_TRUE(driver->runLine(line)) << line;
    }
    EXPECT_THAT(driver->run("wait 0\n\njump\nwait 0").value_or(""), HasSubstr("3: jump"));
}

TEST_F(DriverTest, ASecondCopyCannotClaimTheSaveEvenWithTheLockFileDeleted) {
    const std::string folder(files::writableFolder());
    EXPECT_EQ(SaveFolder::claim(folder), nullptr);
    std::string log;
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    // The claim must rest on more than the file's presence. The log is caught only from the second
    // attempt on, and the sink is reset because it refers to a local string.
    std::filesystem::remove(folder + "lock");
    EXPECT_EQ(SaveFolder::claim(folder), nullptr);
    setLogSink(nullptr);
    EXPECT_THAT(log, HasSubstr("already running"));
}

}  // namespace
}  // namespace tide7
