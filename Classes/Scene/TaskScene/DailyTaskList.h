#pragma once

#include <string>

namespace tide7 {

class MenuCallback;
class ScrollView;

// Today's tasks as cards in two columns, placed for the page of the tasks dialog or of the notice board. A claim
// button shows the picture at `claimWord`, and its tag is the task's id.
ScrollView* createDailyTaskList(const std::string& claimWord, const MenuCallback& claim);

}  // namespace tide7
