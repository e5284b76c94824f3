/*
 * Reads layouts from text and files and checks the nodes, bound members, timelines and reports
 * that result. The reader makes the registered class of the root, builds its children, calls
 * bindLayout so that the owner can pick up members and buttons, and then layoutLoaded. The fixture
 * sends log lines into events, where the tests look for messages, while a separate listener
 * gathers the short reports of what is missing. Finger events come from the stage and take a step
 * apiece.
 */
#include "engine/ui/Layout.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/ui/Finger.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Sets traps for the parser: a comment after the root, an empty line between children, and a # and
// quotes inside a quoted title. In the timelines each key is a time and a value, so .5:1 means the
// value 1 after half a second.
constexpr std::string_view kDialog = R"(
Dialog  # the root
  node body size=400,200 at=50%,100%-120 anchor=.5,.5 tag=3

    label title "A # \"b\"" color=#f80 hidden
    menu
      button size=50,50 at=100%,100% calls=btn_close
timeline "In" autoplay
  body scale 0:0 .5:1 backOut
  body move 0:0,100 1:0,0
timeline "Out"
  body move 0:0,0 .5:0,-50
  title visible 0:0 .25:1
)";

struct Dialog : Layer, LayoutOwner {
    void bindLayout(Layout& layout) override {
        layout.member("body", body);
        layout.member("title", title);
        // Keeps apart three outcomes: -1 if binding never ran, 0 if no button calls btn_close and
        // 1 if one does.
        closeButtons = layout.button("btn_close", [this] { ++closes; }) ? 1 : 0;
    }
    void layoutLoaded() override {
        loaded = true;
        // Runs after binding, so body is set if the layout has one. The scale of 2 becomes the
        // resting pose that the timelines build on.
        if (body) body->setScale(2);
    }

    WeakPtr<Node> body;
    RefPtr<Label> title;
    int closes = 0;
    int closeButtons = -1;
    bool loaded = false;
};

struct Sparkling : Layer, LayoutOwner {
    void bindLayout(Layout& layout) override { layout.member("glint", glint); }

    WeakPtr<ParticleSystem> glint;
};

class LayoutTest : public FingerStage {
protected:
    LayoutTest() {
        reader.registerClass("Dialog", [] { return make<Dialog>(); });
        reader.registerClass("Sparkling", [] { return make<Sparkling>(); });
        // The sink refers to this fixture, so the destructor has to take it out before events
        // goes.
        setLogSink([this](LogLevel, std::string_view line) { events.emplace_back(line); });
    }
    ~LayoutTest() override { setLogSink(nullptr); }

    Dialog* open() { return scene->add(dynamic_cast<Dialog*>(reader.readText(kDialog, "Dialog.layout"))); }

    LayoutReader reader;
};

TEST_F(LayoutTest, BuildsPlacesAndBinds) {
    const WeakPtr<Dialog> dialog = open();
    ASSERT_TRUE(dialog);
    wait(1);
    EXPECT_EQ(dialog->childByTag(3), dialog->body);
    // The stage is 960 by 640: half the width is 480, and the full height less 120 is 520.
    EXPECT_EQ(dialog->body->position(), Point(480, 520));
    EXPECT_EQ(dialog->title->text(), "A # \"b\"");
    EXPECT_EQ(dialog->title->color(), Color({255, 136, 0}));

    // The button sits on the upper right corner of the body, so the tap goes through the body's
    // position and its scale of 2.
    tap(dialog->body->toWorld({400, 200}));
    EXPECT_EQ(dialog->closes, 1);

    // Removed with a timeline still running, the dialog must die all the same; neither the
    // timeline nor the button's callback may keep it.
    dialog->animationManager->play("Out");
    dialog->removeFromParent();
    steps(1);
    EXPECT_FALSE(dialog);
}

TEST_F(LayoutTest, TimelinesBuildOnTheRestingPoseAndTakeOverFromEachOther) {
    Dialog* dialog = open();
    // Autoplay sets the first keys on opening, before any step: scale 0 * 2 = 0 and y 520 + 100 =
    // 620. Half a second later the scale is 1 * 2 = 2.
    EXPECT_EQ(dialog->body->scale(), 0);
    EXPECT_EQ(dialog->body->y(), 620);
    wait(0.5);
    EXPECT_FLOAT_EQ(dialog->body->scale(), 2);

    // Starts while the first timeline is still moving the body. If that went on it would bring y
    // back to 520; the new one has to end at 520 - 50 = 470.
    dialog->animationManager->play("Out");
    wait(0.2);
    EXPECT_FALSE(dialog->title->isVisible());
    wait(1);
    EXPECT_TRUE(dialog->title->isVisible());
    EXPECT_NEAR(dialog->body->y(), 470, 0.01);
}

TEST_F(LayoutTest, AMemberThatIsAbsentOrOfAnotherKindIsReportedAndLeftEmpty) {
    std::vector<std::string> reports;
    setMissingListener([&reports](const std::string& report) { reports.push_back(report); });
    auto* dialog = dynamic_cast<Dialog*>(reader.readText("Dialog\n  node title", "x"));
    // Comes before the assertions, because the listener refers to a local and a failed ASSERT
    // leaves the test at once.
    setMissingListener(nullptr);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->body);
    EXPECT_FALSE(dialog->title);
    EXPECT_TRUE(dialog->loaded);
    // The binding names itself: its source file, its function and its line.
    EXPECT_THAT(events,
                Contains(testing::ContainsRegex("LayoutTest.cpp function:.*bindLayout.* line:[0-9]+: the member "
                                                "body of x is absent")));
    EXPECT_THAT(events, Contains(HasSubstr("title of x is of another kind")));
    EXPECT_THAT(reports, testing::ElementsAre("member body of x", "member title of x"));
}

// A folder under the layout's name exists but cannot be read as a file, so it has to end like an
// absent one: the class is made without children, and binding and layoutLoaded still run. A class
// that is not registered gives null.
TEST_F(LayoutTest, AScreenWhoseFileCannotBeReadIsItsClassBare) {
    const std::string folder = testing::TempDir() + "folder.layout";
    std::filesystem::create_directories(folder);
    for (const std::string& path : {std::string("absent.layout"), folder}) {
        auto* dialog = dynamic_cast<Dialog*>(reader.readScreen(path, "Dialog"));
        ASSERT_TRUE(dialog) << path;
        EXPECT_TRUE(dialog->loaded);
        EXPECT_FALSE(dialog->body);
        EXPECT_EQ(dialog->closeButtons, 0);
        EXPECT_THAT(takeEvents(), Contains(HasSubstr("body of " + path + " is absent")));
    }
    // A faulty file is the same, also one whose root is of another kind, and one that is whole is read.
    EXPECT_FALSE(reader.readScreen("absent.layout", "Unknown"));
    const std::string faulty = testing::TempDir() + "faulty.layout";
    // An unknown setting, a root of another registered class and a root that is a plain node. Each
    // must give a Dialog without its body, not a half-built tree.
    for (const char* text : {"Dialog\n  node body colour=#fff", "Sparkling\n  node body", "node\n  node body"}) {
        files::write(faulty, text);
        EXPECT_FALSE(dynamic_cast<Dialog*>(reader.readScreen(faulty, "Dialog"))->body) << text;
    }
    EXPECT_THAT(takeEvents(), Contains(HasSubstr("faulty.layout:1: the root must be a Dialog")));
    const std::string whole = testing::TempDir() + "whole.layout";
    files::write(whole, std::string(kDialog));
    EXPECT_EQ(dynamic_cast<Dialog*>(reader.readScreen(whole, "Dialog"))->closeButtons, 1);
}

TEST_F(LayoutTest, AnEffectThatCannotBeReadIsReportedAndLeftOut) {
    std::vector<std::string> reports;
    setMissingListener([&reports](const std::string& report) { reports.push_back(report); });
    const std::string damaged = testing::TempDir() + "damaged.plist";
    // Breaks off after a particle count of 5, which may not be used although it could be read.
    files::write(damaged, "<plist><dict><key>maxParticles</key><real>5");
    for (const std::string& file : {damaged, std::string("absent.plist")}) {
        auto* screen = dynamic_cast<Sparkling*>(reader.readText("Sparkling\n  particles glint " + file, "x"));
        ASSERT_TRUE(screen) << file;
        scene->add(screen);
        wait(1);
        // The node itself is there and bound, but stays empty even after a second on the stage.
        EXPECT_EQ(screen->glint->particleCount(), 0) << file;
    }
    setMissingListener(nullptr);
    EXPECT_THAT(reports, testing::ElementsAre("readable plist " + damaged, "plist absent.plist"));
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "x:1: there is no root"},
        {"Unknown", "x:1: no node of the kind 'Unknown'"},
        {"node\n    node\n  node", "x:3: the indentation"},
        {"node\n\n  node at=5", "x:3: '5' is no value for at"},
        {"node\n  node colour=#fff", "x:2: there is no setting 'colour'"},
        {"node\n  node a hiden", "x:2: 'hiden' is out of place"},
        {"node a\n  node a", "x:2: the name 'a' is given twice"},
        {"node\n  label \"open", "x:2: a quote is not closed"},
        {"node\n  button size=1,1", "x:2: a button must"},
        {"node\nnode", "x:2: only 'timeline"},
        {"node a\ntimeline \"T\"\n  b move 0:0,0", "x:3: no node is named 'b'"},
        {"node a\ntimeline \"T\"\n  a scale 1:1 0:2", "x:3: '0:2' goes back in time"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(reader.readText(text, "x"), nullptr) << text;
        EXPECT_THAT(takeEvents(), Contains(HasSubstr(message)));
    }
    EXPECT_EQ(reader.read("absent.layout"), nullptr);
    EXPECT_THAT(events, Contains(HasSubstr("absent.layout")));
}

}  // namespace
}  // namespace tide7
