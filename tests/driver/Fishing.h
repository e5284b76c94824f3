#pragma once

#include <functional>

namespace tide7 {

class Driver;

// Plays a battle by touch: fires where the fish are thickest, and closes the dialogs that come up by themselves.
// Stops when none is open and `isDone` says so, or after that many seconds.
void fishUntil(Driver& driver, double seconds, const std::function<bool()>& isDone);

}  // namespace tide7
