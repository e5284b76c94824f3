/*
 * Holds the timed tasks as constant rows and copies them into the task manager's records under
 * their ids. Most fields are copied as they stand, while the picture name and the description are
 * worked out during the copy. The number of tasks comes from the table itself and does not depend
 * on the records having been loaded.
 */
#include "Scene/TaskScene/TaskManager.h"
#include "engine/core/Log.h"
#include "util/GameData.h"
#include "util/Text.h"

namespace tide7 {
namespace {

// The rows are filled by position, not by field name, so the order of these fields is the order of
// the numbers in the table. Most fields are plain integers, so swapping two of them here, such as
// seconds and target, would still compile and would silently change the meaning of the rows.
struct TaskRow {
    // Ids run from 1 to 117 without gaps or repeats. An id also picks the record and the
    // description, so renumbering a row gives its task another text.
    int id;
    // Most rows follow the level bands of the waits between tasks: 1 to 14, 15 to 24, 25 to 34 and
    // 35 to 100. Some straddle them, as the rows for 11 to 24 do. Row 1 has 0 to 0, a range that
    // holds no level from 1 up.
    int minLevel;
    int maxLevel;
    TaskType kind;
    // The full time allowed, which becomes the record's time left: 300 gives five minutes. A row
    // with 0 here would count as failed at the first check after it starts running.
    int seconds;
    // What the number means depends on the kind of task. For a catch task it is the fish kind, for
    // a prop task the award type of the prop, and for the remaining kinds a number from 101 up
    // that also names the picture.
    int target;
    // The progress at which a running task becomes complete. Counting stops at this number, so a
    // task that asks for 5 never shows 6 of 5.
    int required;
    AwardType awardType;
    // Counted in units of the award type, so the sizes differ widely between rows: 4500 is an
    // amount of coins, while a star or a conch comes in ones, twos or threes.
    int awardCount;
};

// A catch task has to ask for fewer fish than the routes bring in its time. In a minute that is about 25 of each of
// the kinds 1 to 4, 5 of the kinds 5 and 6, 1 to 3 of the kinds up to 23, and at most one giant.
constexpr TaskRow taskData[] = {
    {1, 0, 0, TaskType_CatchFish, 300, 8, 5, AwardType_SeaHorse, 3},

    {2, 1, 14, TaskType_CatchFish, 480, 1, 60, AwardType_Coin, 4500},
    {3, 1, 14, TaskType_CatchFish, 480, 2, 40, AwardType_Coin, 4000},
    {4, 1, 14, TaskType_CatchFish, 480, 3, 40, AwardType_Coin, 4500},
    {5, 1, 14, TaskType_CatchFish, 480, 4, 40, AwardType_Coin, 4500},
    {6, 1, 14, TaskType_CatchFish, 480, 6, 10, AwardType_Coin, 4000},
    {7, 1, 14, TaskType_CatchFish, 480, 8, 5, AwardType_Coin, 4000},
    {8, 1, 14, TaskType_CatchFish, 600, 9, 6, AwardType_Coin, 4500},
    {9, 1, 14, TaskType_CatchFish, 600, 12, 5, AwardType_Coin, 4500},
    {10, 1, 14, TaskType_CatchFish, 600, 13, 3, AwardType_Coin, 4500},
    {11, 11, 24, TaskType_CatchFish, 600, 29, 1, AwardType_Coin, 6000},
    {12, 11, 24, TaskType_CatchFish, 600, 27, 1, AwardType_Coin, 6000},
    {13, 1, 14, TaskType_CatchFish, 600, 15, 3, AwardType_Coin, 5000},
    {14, 1, 14, TaskType_CatchFish, 600, 17, 2, AwardType_Coin, 5000},
    {15, 1, 14, TaskType_CatchFish, 600, 23, 2, AwardType_Coin, 5000},
    {16, 11, 24, TaskType_CatchFish, 600, 25, 1, AwardType_Coin, 4500},
    {17, 11, 24, TaskType_CatchFish, 600, 22, 1, AwardType_Coin, 4500},

    {18, 15, 24, TaskType_CatchFish, 300, 1, 50, AwardType_Coin, 6000},
    {19, 15, 24, TaskType_CatchFish, 300, 2, 40, AwardType_Coin, 6000},
    {20, 15, 24, TaskType_CatchFish, 300, 3, 40, AwardType_Coin, 6000},
    {21, 15, 24, TaskType_CatchFish, 300, 4, 40, AwardType_Coin, 6000},
    {22, 15, 24, TaskType_CatchFish, 480, 29, 4, AwardType_Star, 1},
    {23, 15, 24, TaskType_CatchFish, 480, 5, 15, AwardType_Coin, 6500},
    {24, 15, 24, TaskType_CatchFish, 480, 6, 15, AwardType_Coin, 6500},
    {25, 15, 24, TaskType_CatchFish, 480, 7, 8, AwardType_Coin, 6500},
    {26, 15, 24, TaskType_CatchFish, 480, 8, 10, AwardType_Coin, 6500},
    {27, 15, 24, TaskType_CatchFish, 480, 9, 10, AwardType_Coin, 6500},
    {28, 15, 24, TaskType_CatchFish, 480, 11, 8, AwardType_Coin, 7000},
    {29, 15, 24, TaskType_CatchFish, 480, 12, 6, AwardType_Coin, 7000},
    {30, 15, 24, TaskType_CatchFish, 480, 13, 6, AwardType_Coin, 7000},
    {31, 15, 24, TaskType_CatchFish, 480, 14, 5, AwardType_Coin, 7000},
    {32, 15, 24, TaskType_CatchFish, 600, 15, 6, AwardType_Coin, 7500},
    {33, 15, 24, TaskType_CatchFish, 600, 17, 3, AwardType_Coin, 7500},
    {34, 15, 24, TaskType_CatchFish, 600, 1, 120, AwardType_Coin, 7500},
    {35, 15, 24, TaskType_CatchFish, 600, 2, 80, AwardType_Coin, 7500},
    {36, 15, 24, TaskType_CatchFish, 600, 3, 90, AwardType_Coin, 8000},
    {37, 15, 24, TaskType_CatchFish, 600, 4, 90, AwardType_Coin, 8000},
    {38, 15, 24, TaskType_CatchFish, 600, 18, 4, AwardType_Coin, 7500},
    {39, 15, 24, TaskType_CatchFish, 600, 19, 3, AwardType_Coin, 8000},
    {40, 15, 24, TaskType_CatchFish, 600, 20, 3, AwardType_Coin, 8000},
    {41, 15, 24, TaskType_CatchFish, 600, 22, 3, AwardType_Conch, 1},
    {42, 15, 24, TaskType_CatchFish, 600, 23, 3, AwardType_Conch, 1},
    {43, 15, 24, TaskType_CatchFish, 900, 25, 2, AwardType_Coin, 8500},
    {44, 15, 24, TaskType_CatchFish, 900, 26, 2, AwardType_Coin, 8500},
    {45, 15, 24, TaskType_CatchFish, 900, 27, 2, AwardType_Star, 1},
    {46, 15, 24, TaskType_CatchFish, 900, 28, 2, AwardType_Coin, 8500},

    {47, 25, 34, TaskType_CatchFish, 300, 1, 50, AwardType_Coin, 5000},
    {48, 25, 34, TaskType_CatchFish, 300, 4, 45, AwardType_Coin, 5000},
    {49, 25, 34, TaskType_CatchFish, 300, 6, 10, AwardType_Coin, 6000},
    {50, 25, 34, TaskType_CatchFish, 480, 2, 70, AwardType_Coin, 7000},
    {51, 25, 34, TaskType_CatchFish, 480, 3, 80, AwardType_Coin, 7000},
    {52, 25, 34, TaskType_CatchFish, 480, 5, 18, AwardType_Coin, 7500},
    {53, 25, 34, TaskType_CatchFish, 480, 7, 10, AwardType_Coin, 7500},
    {54, 25, 34, TaskType_CatchFish, 480, 8, 12, AwardType_Coin, 8000},
    {55, 25, 34, TaskType_CatchFish, 480, 9, 12, AwardType_Coin, 8000},
    {56, 25, 34, TaskType_CatchFish, 540, 11, 10, AwardType_Coin, 8500},
    {57, 25, 34, TaskType_CatchFish, 540, 12, 8, AwardType_Coin, 8500},
    {58, 25, 34, TaskType_CatchFish, 540, 13, 8, AwardType_Coin, 8500},
    {59, 25, 34, TaskType_CatchFish, 540, 14, 6, AwardType_Coin, 8500},
    {60, 25, 34, TaskType_CatchFish, 600, 15, 8, AwardType_Coin, 9000},
    {61, 25, 34, TaskType_CatchFish, 600, 17, 4, AwardType_Coin, 9000},
    {62, 25, 34, TaskType_CatchFish, 600, 19, 4, AwardType_Coin, 9500},
    {63, 25, 34, TaskType_CatchFish, 600, 20, 4, AwardType_Coin, 9500},
    {64, 25, 34, TaskType_CatchFish, 600, 22, 5, AwardType_Coin, 10000},
    {65, 25, 34, TaskType_CatchFish, 600, 23, 4, AwardType_Coin, 10000},
    {66, 25, 34, TaskType_CatchFish, 900, 4, 150, AwardType_Coin, 11000},
    {67, 25, 34, TaskType_CatchFish, 900, 25, 3, AwardType_Coin, 11000},
    {68, 25, 34, TaskType_CatchFish, 900, 27, 3, AwardType_Coin, 12000},
    {69, 25, 34, TaskType_CatchFish, 540, 29, 2, AwardType_Star, 3},
    {70, 25, 34, TaskType_CatchFish, 900, 28, 3, AwardType_Coin, 12000},
    {71, 25, 34, TaskType_CatchFish, 900, 31, 2, AwardType_Coin, 12000},

    {72, 35, 100, TaskType_CatchFish, 900, 31, 2, AwardType_Coin, 15000},
    {73, 35, 100, TaskType_CatchFish, 300, 1, 60, AwardType_Coin, 7000},
    {74, 35, 100, TaskType_CatchFish, 300, 2, 45, AwardType_Coin, 7000},
    {75, 35, 100, TaskType_CatchFish, 300, 3, 50, AwardType_Coin, 7000},
    {76, 35, 100, TaskType_CatchFish, 300, 4, 55, AwardType_Coin, 7000},
    {77, 35, 100, TaskType_CatchFish, 480, 5, 20, AwardType_Coin, 9000},
    {78, 35, 100, TaskType_CatchFish, 480, 6, 20, AwardType_Coin, 9000},
    {79, 35, 100, TaskType_CatchFish, 600, 30, 2, AwardType_SeaHorse, 1},
    {80, 35, 100, TaskType_CatchFish, 480, 7, 12, AwardType_Coin, 9000},
    {81, 35, 100, TaskType_CatchFish, 480, 8, 14, AwardType_Coin, 10000},
    {82, 35, 100, TaskType_CatchFish, 480, 9, 14, AwardType_Coin, 10000},
    {83, 35, 100, TaskType_CatchFish, 540, 11, 12, AwardType_Coin, 11000},
    {84, 35, 100, TaskType_CatchFish, 540, 12, 10, AwardType_Coin, 11000},
    {85, 35, 100, TaskType_CatchFish, 540, 13, 10, AwardType_Coin, 11000},
    {86, 35, 100, TaskType_CatchFish, 540, 14, 8, AwardType_Coin, 11000},
    {87, 35, 100, TaskType_CatchFish, 600, 15, 10, AwardType_Coin, 12000},
    {88, 35, 100, TaskType_CatchFish, 600, 17, 5, AwardType_Coin, 12000},
    {89, 35, 100, TaskType_CatchFish, 600, 18, 6, AwardType_Coin, 12000},
    {90, 35, 100, TaskType_CatchFish, 900, 3, 250, AwardType_Coin, 12000},
    {91, 35, 100, TaskType_CatchFish, 600, 19, 5, AwardType_Coin, 13000},
    {92, 35, 100, TaskType_CatchFish, 600, 20, 5, AwardType_Coin, 13000},
    {93, 35, 100, TaskType_CatchFish, 600, 22, 6, AwardType_Conch, 1},
    {94, 35, 100, TaskType_CatchFish, 600, 23, 5, AwardType_Conch, 1},
    // The flying fish, the lobster and the king crab swim only in the waves. No ground lets a player choose them
    // until a gift does, and a catch task is drawn only for a kind that the player has chosen.
    {95, 35, 100, TaskType_CatchFish, 900, 10, 20, AwardType_Coin, 12000},
    {96, 35, 100, TaskType_CatchFish, 900, 16, 12, AwardType_Coin, 12000},
    {97, 35, 100, TaskType_CatchFish, 900, 21, 8, AwardType_Coin, 12000},
    {98, 35, 100, TaskType_CatchFish, 900, 25, 4, AwardType_Coin, 15000},
    {99, 35, 100, TaskType_CatchFish, 900, 26, 5, AwardType_Coin, 16000},
    {100, 35, 100, TaskType_CatchFish, 900, 27, 5, AwardType_Coin, 18000},
    {101, 35, 100, TaskType_CatchFish, 900, 28, 4, AwardType_Coin, 17000},
    {102, 35, 100, TaskType_CatchFish, 900, 29, 5, AwardType_Coin, 18000},
    {103, 35, 100, TaskType_CatchFish, 900, 30, 3, AwardType_Star, 2},
    {104, 35, 100, TaskType_CatchFish, 540, 27, 2, AwardType_Star, 2},
    {105, 35, 100, TaskType_CatchFish, 600, 28, 2, AwardType_SeaHorse, 1},
    {106, 40, 100, TaskType_CatchFish, 600, 15, 20, AwardType_Coin, 15000},

    {107, 1, 14, TaskType_KeepFire, 180, 101, 10, AwardType_Conch, 1},
    {108, 15, 24, TaskType_KeepFire, 180, 101, 15, AwardType_Coin, 5000},
    {109, 25, 34, TaskType_KeepFire, 300, 101, 20, AwardType_Conch, 1},
    {110, 35, 100, TaskType_KeepFire, 300, 101, 30, AwardType_SeaHorse, 1},
    {111, 1, 100, TaskType_UseProp, 120, AwardType_Star, 1, AwardType_Coin, 5000},
    {112, 1, 100, TaskType_UseProp, 120, AwardType_SeaHorse, 1, AwardType_Coin, 5000},
    {113, 1, 100, TaskType_UseProp, 120, AwardType_Conch, 1, AwardType_Coin, 5000},
    {114, 1, 24, TaskType_FeedPet, 120, 105, 1, AwardType_Coin, 8000},
    {115, 25, 100, TaskType_FeedPet, 120, 105, 2, AwardType_Star, 2},
    {116, 1, 24, TaskType_UseLottery, 300, 106, 1, AwardType_Coin, 4000},
    {117, 25, 100, TaskType_UseLottery, 300, 106, 2, AwardType_Conch, 1},
};

// The task-fish sheet is numbered by target, except for the props, whose award types are also fish kinds.
int pictureNumber(const TaskRow& row) {
    // A catch task for kind 8 gets picture 8, and a fire task gets 101 straight from its row.
    if (row.kind != TaskType_UseProp) return row.target;
    // Rows 111, 112 and 113 get pictures 102, 103 and 104. The last number is also what any other
    // prop would get, so a prop task for a new award type needs its own case here.
    return row.target == AwardType_Star ? 102 : row.target == AwardType_SeaHorse ? 103 : 104;
}

}  // namespace

// The count is taken from the array's size, so adding or removing a row changes it without another
// edit.
void TaskManager::calculateTaskNum() {
    // The result, 117, is also the highest id, because the ids start at 1 and leave no gap.
    // Deleting a row from the middle would break that match: the count would drop to 116 while the
    // last id stayed 117.
    setTaskNum(std::size(taskData));
}

// Loading again writes the same values over the same records. Status and progress are not set
// here, so they do not come from the table.
void TaskManager::loadTask() {
    for (const TaskRow& row : taskData) {
        // The record is taken by reference so that the assignments below reach the stored task and
        // not a copy. It is chosen by id, not by the row's position: two rows with one id would
        // share a record, and the later row would win, though both would still be counted.
        TaskDomain& task = records[row.id];
        task.id = row.id;
        task.minLevel = row.minLevel;
        task.maxLevel = row.maxLevel;
        task.kind = row.kind;
        // The record starts with its whole time, so a task copied from it has the full span to
        // count down.
        task.timeLeft = row.seconds;
        task.target = row.target;
        // The number is padded to three digits to fit the picture names: 8 gives taskfish008.png
        // and 101 gives taskfish101.png.
        task.image = format("taskfish%03d.png", pictureNumber(row));
        task.required = row.required;
        task.awardType = row.awardType;
        task.awardCount = row.awardCount;
        // The key takes the id without padding, so row 12 looks up task_desc_12. The numbers in
        // the row are not passed to the text, so a changed target or count needs its dictionary
        // entry checked as well.
        task.description = GameData::getDictStr("task_desc_" + toString(row.id));
    }
}

}  // namespace tide7
