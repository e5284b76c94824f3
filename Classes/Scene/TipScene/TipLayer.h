#pragma once

#include <string>

#include "widgets/DialogLayer.h"

namespace tide7 {

enum TIP_TYPE : int {
    TIP_TYPE_ACTIVE_CODE = 0,
    TIP_TYPE_MORE_MENU = 1,
    TIP_TYPE_SCREENSHOT = 2,
    TIP_TYPE_NOTICE_BOARD = 3,
    TIP_TYPE_LACK_GOTO = 4,
    TIP_TYPE_LACK_DIAMOND_BUY = 5,
    TIP_TYPE_MESSAGE = 6,
    TIP_TYPE_TASK = 7,
    TIP_TYPE_LACK_BUY = 8,
    TIP_TYPE_ADD_COIN = 9,
    TIP_TYPE_DAILY_REMEDY = 10,
    TIP_TYPE_COMING_SOON = 11,
    TIP_TYPE_ROOKIE_TASK = 12,
    TIP_TYPE_ROOKIE_MORROW = 13,
    TIP_TYPE_SIREN_TASK = 14,
    TIP_TYPE_NEW_VERSION = 15,
    TIP_TYPE_TEACH_ASK = 16,
    TIP_TYPE_REGISTER = 17,
    TIP_TYPE_BATTLE_REPORT = 18,
    TIP_TYPE_POST_FAILED = 19,
    TIP_TYPE_BATTLE_INFO = 20,
    TIP_TYPE_BATTLE_COST = 21,
    TIP_TYPE_WAIT = 22,
    TIP_TYPE_FREE_COIN = 23,
};

// The game's one modal dialog, in all its kinds.
class TipLayer : public DialogLayer {
public:
    // The kind says what the value and the texts carry. The caller adds the dialog to its own node.
    static TipLayer* createLayer(TIP_TYPE kind, bool swallow = true, int value = -1, const std::string& text1 = "",
                                 const std::string& text2 = "", const std::string& text3 = "");
};

}  // namespace tide7
