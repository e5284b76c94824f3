#pragma once

#include <cstddef>
#include <string>

// The payments that the store refused, kept in the file "held-payments" beside it. The file and its room
// "held-payments.room" are both as large as the list needs and more, and stay so: a list is written into the room,
// synced, and swapped with the file in one rename, so that a full disk still takes it and a kill at any moment
// leaves the old list or the new one. Neither name is followed where it is a link, or opened where it is anything
// but a regular file; such a name is replaced.
namespace tide7::heldPaymentsFile {

// "" when there is no list, or when what lies there is not one.
std::string read();
// False when it could not be written. An empty text leaves an empty list, which keeps its room.
bool write(const std::string& list);
// Grows the file and its room, where the disk has space, to hold a list this long and as much again.
void takeRoom(std::size_t listLength);

}  // namespace tide7::heldPaymentsFile
