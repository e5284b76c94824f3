/*
 * The build must define all four macros as strings, or this does not compile.
 */
#include "util/SupportContacts.h"

namespace tide7::support {

const char* const kPhone = TIDE7_SUPPORT_PHONE;
const char* const kEmail = TIDE7_SUPPORT_EMAIL;
const char* const kQQ = TIDE7_SUPPORT_QQ;
const char* const kWeChat = TIDE7_SUPPORT_WECHAT;

}  // namespace tide7::support
