/*
 * Checks which notice pictures may stay in the folder they share with the save. The plan of what
 * to remove is tested as a plain function over sizes, times and free space. The other tests run on
 * real files: they store pictures or prune the folder, then list what is left. Time order matters
 * throughout, since the oldest pictures give way first, and the room set aside for the save comes
 * before pictures.
 */
#include "util/NoticePictures.h"

#include <sys/statvfs.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "tests/Classes/CoreTest.h"
#include "tests/Classes/util/PictureBytes.h"
#include "tests/Classes/util/StoreTrouble.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;

constexpr std::uintmax_t kMB = 1 << 20;

class NoticePicturesTest : public CoreTest {
protected:
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The prefix alone decides, so a leftover such as adImage_3.png.new counts as well.
            // The listing has no fixed order, hence the unordered matchers where several names are
            // expected.
            if (entry.path().filename().string().starts_with("adImage_")) names.push_back(entry.path().filename());
        }
        return names;
    }
    std::uintmax_t freeBytes() const {
        struct statvfs disk {};
        statvfs(folder.c_str(), &disk);
        // Blocks open to ordinary users are counted, not those reserved for root. Widening before
        // the product keeps it from overflowing, and a failed call leaves the zeroed struct, which
        // reads as no room.
        return std::uintmax_t{disk.f_bavail} * disk.f_frsize;
    }
};

TEST(PicturesToRemove, AreTheOldestThatMakeRoomForTheNewOne) {
    constexpr std::uintmax_t kPlenty = NoticePictures::kSaveRoomBytes + 100 * kMB;
    // Listed out of age order on purpose of the check: the third value is the time, so "a" is the
    // oldest. Together they take 15 MB.
    const std::vector<KeptPicture> kept = {{"b", 6 * kMB, 20}, {"a", 6 * kMB, 10}, {"c", 3 * kMB, 30}};
    using Removed = std::optional<std::vector<std::string>>;
    // With plenty of disk, 15 + 1 MB still fits, while 15 + 2 MB costs "a"; so the pictures' room
    // is 16 MB. With no free disk, removing "a" for a 1 MB picture leaves 5 MB, which is enough
    // for the save, but removing all three for 12 MB leaves 3 MB, which is not.
    for (const auto& [bytes, free, removed] : {
             std::tuple<std::uintmax_t, std::uintmax_t, Removed>{1 * kMB, kPlenty, std::vector<std::string>{}},
             {2 * kMB, kPlenty, std::vector<std::string>{"a"}},
             {8 * kMB, kPlenty, std::vector<std::string>{"a", "b"}},
             {16 * kMB, kPlenty, std::vector<std::string>{"a", "b", "c"}},
             {16 * kMB + 1, kPlenty, std::nullopt},
             // The disk rather than the pictures' room is short.
             {1 * kMB, NoticePictures::kSaveRoomBytes + kMB, std::vector<std::string>{}},
             {1 * kMB, NoticePictures::kSaveRoomBytes, std::vector<std::string>{"a"}},
             {10 * kMB, NoticePictures::kSaveRoomBytes + kMB, std::vector<std::string>{"a", "b"}},
             {1 * kMB, 0, std::vector<std::string>{"a"}},
             {12 * kMB, 0, std::nullopt},
         }) {
        EXPECT_EQ(picturesToRemove(kept, bytes, free), removed) << bytes << " " << free;
    }
    // An empty list means the picture fits as things are; no value at all means it cannot fit
    // whatever is removed.
    EXPECT_THAT(picturesToRemove({}, kMB, kPlenty), Optional(IsEmpty()));
}

TEST_F(NoticePicturesTest, OnlyPicturesWithinTheirBoundsAreKept) {
    const std::string picture = pictureBytes({700, 300});
    EXPECT_TRUE(NoticePictures::keep("adImage_1.png", picture));
    EXPECT_EQ(files::read(folder + "adImage_1.png"), picture);
    // The same name again replaces the file, and the size limit itself is still allowed; one byte
    // more is refused below.
    EXPECT_TRUE(NoticePictures::keep("adImage_1.png", pictureBytes({20, 20}, NoticePictures::kMaxBytes)));
    EXPECT_TRUE(NoticePictures::keep("adImage_2.png", pictureBytes({NoticePictures::kMaxSide, 1})));

    for (const auto& [name, bytes] : {
             std::pair<std::string, std::string>{"adImage_3.png",
                                                 pictureBytes({20, 20}, NoticePictures::kMaxBytes + 1)},
             {"adImage_4.png", pictureBytes({NoticePictures::kMaxSide + 1, 1})},
             {"adImage_5.png", pictureBytes({1, NoticePictures::kMaxSide + 1})},
             {"adImage_6.png", "<html>Please log in</html>"},
             {"adImage_7.png", ""},
             // Beside the save, no file but a picture's.
             {"Tide7DB.sqlite3", picture},
             {"adImage_/../x", picture},
         }) {
        EXPECT_FALSE(NoticePictures::keep(name, bytes)) << name;
    }
    EXPECT_THAT(pictures(), UnorderedElementsAre("adImage_1.png", "adImage_2.png"));
    // Needs its own check, because the listing above sees only names with the picture prefix.
    EXPECT_FALSE(files::exists(folder + "Tide7DB.sqlite3"));
}

TEST_F(NoticePicturesTest, ThoseThatNoBulletinNamesAreRemoved) {
    for (const char* name : {"adImage_1.png", "adImage_2.png", "adImage_3.png.new"}) {
        ASSERT_TRUE(files::write(folder + name, "x"));
    }
    DBTools::saveToDB(DB_ID_DIAMONDS, 5);
    // A name without a file, here adImage_9.png, is simply passed over.
    NoticePictures::keepOnly({"adImage_2.png", "adImage_9.png"});
    EXPECT_THAT(pictures(), ElementsAre("adImage_2.png"));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_DIAMONDS), "5");
}

// As an earlier version of the game left them: the bulletins still name them, so they are not fetched again.
TEST_F(NoticePicturesTest, ThoseBeyondTheBoundsGoThoughABulletinNamesThem) {
    std::set<std::string> named{"adImage_long.png"};
    // One byte over the limit. It is written as recently as the newest of the others, so its size
    // and not its age must remove it.
    ASSERT_TRUE(files::write(folder + "adImage_long.png", std::string(NoticePictures::kMaxBytes + 1, '\0')));
    // One more than the pictures' room holds.
    const std::string picture = pictureBytes({20, 20}, NoticePictures::kMaxBytes - (64 << 10));
    const auto now = std::filesystem::file_time_type::clock::now();
    constexpr int kFitting = NoticePictures::kRoomBytes / NoticePictures::kMaxBytes;
    // The number in a name is its age in minutes. Times are set by hand because files written in
    // one burst could hardly be told apart by age. All are named by a bulletin, so only the lack
    // of room can remove adImage_<kFitting>.png.
    for (int oldest = kFitting; oldest >= 0; --oldest) {
        const std::string name = "adImage_" + std::to_string(oldest) + ".png";
        ASSERT_TRUE(files::write(folder + name, picture));
        std::filesystem::last_write_time(folder + name, now - std::chrono::minutes(oldest));
        named.insert(name);
    }
    NoticePictures::keepOnly(named);
    std::vector<std::string> expected;
    for (int newer = 0; newer < kFitting; ++newer) expected.push_back("adImage_" + std::to_string(newer) + ".png");
    EXPECT_THAT(pictures(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(NoticePicturesTest, LeaveTheSaveItsRoomOnASmallDisk) {
    // Must come before any picture is written, as the mount hides what the folder held.
    const SmallDisk disk(folder, "6m");
    if (!disk.mounted()) GTEST_SKIP() << "this user cannot mount a small disk";
    const std::string picture = pictureBytes({100, 100}, 900 << 10);
    // Room for two beside the save's room: the third takes the place of the oldest.
    EXPECT_TRUE(NoticePictures::keep("adImage_1.png", picture));
    EXPECT_TRUE(NoticePictures::keep("adImage_2.png", picture));
    EXPECT_TRUE(NoticePictures::keep("adImage_3.png", picture));
    EXPECT_THAT(pictures(), UnorderedElementsAre("adImage_2.png", "adImage_3.png"));
    EXPECT_GE(freeBytes(), NoticePictures::kSaveRoomBytes);

    // The save takes what it needs, and pictures have to go without.
    std::filesystem::remove(folder + "adImage_2.png");
    // Leaves half of the save's room free. Giving up the last picture would return only 900 KB,
    // too little to restore that room.
    ASSERT_TRUE(
        files::write(folder + "save-log", std::string(freeBytes() - (NoticePictures::kSaveRoomBytes / 2), 's')));
    EXPECT_FALSE(NoticePictures::keep("adImage_4.png", pictureBytes({10, 10})));
    // A refusal must cost nothing: the old picture stays when removing it would not have let the
    // new one in.
    EXPECT_THAT(pictures(), ElementsAre("adImage_3.png"));
}

}  // namespace
}  // namespace tide7
