/*
 * Checks that property lists and files give their values when sound, and give nothing, with a
 * report where one is due, when damaged, absent or out of reach.
 */
#include "engine/core/Files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace tide7 {
namespace {

TEST(Plist, ReadsNestedValuesAndGivesNothingForWhatIsAbsent) {
    const auto list = Plist::parse(
        "<plist><dict><key>鱼</key><dict><key>x</key><real>-1.5</real><key>on</key><true/></dict>"
        "<key>text</key><string> a &amp; b</string></dict></plist>");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["鱼"]["x"].number(), -1.5f);
    EXPECT_EQ((*list)["鱼"]["on"].number(), 1);
    EXPECT_EQ((*list)["text"].text, " a & b");
    // Looking inside a text finds nothing, and the number then falls back to the given 7.
    EXPECT_EQ((*list)["text"]["deeper"].number(7), 7);
}

TEST(Files, BadFilesAndFoldersAreRefusedAndNamed) {
    std::vector<std::string> reports;
    setMissingListener([&](const std::string& what) { reports.push_back(what); });
    ASSERT_TRUE(files::setWritableFolder(testing::TempDir() + "tide7-files-" + std::to_string(getpid()) + "/deep"));
    const std::string folder = files::writableFolder();
    const std::string damaged = folder + "damaged.plist";
    ASSERT_TRUE(files::write(damaged, "<plist><dict><key>"));

    EXPECT_FALSE(Plist::load(damaged));
    EXPECT_FALSE(Plist::load("absent.plist"));
    EXPECT_FALSE(Plist::load("absent.plist"));
    // The absent list was loaded twice but is reported once.
    EXPECT_THAT(reports, testing::ElementsAre("readable plist " + damaged, "plist absent.plist"));
    EXPECT_FALSE(files::read(folder));
    EXPECT_FALSE(files::write(folder + "no/such/folder", "x"));
    // A folder cannot be made below a regular file.
    EXPECT_FALSE(files::setWritableFolder(damaged + "/below"));
    // The way through ".." is resolved first, because it leads through the very folder that is
    // being deleted. This removes the level above "deep" as well.
    std::filesystem::remove_all(std::filesystem::canonical(folder + ".."));
}

}  // namespace
}  // namespace tide7
