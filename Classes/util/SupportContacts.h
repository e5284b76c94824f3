#pragma once

// How a player reaches customer service. These are settings of the build.
namespace tide7::support {

extern const char* const kPhone;
extern const char* const kEmail;
extern const char* const kQQ;
extern const char* const kWeChat;

}  // namespace tide7::support
