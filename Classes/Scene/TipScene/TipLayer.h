#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "widgets/DialogLayer.h"

namespace tide7 {

class Label;
class MenuItem;
class QZTextFieldTTF;
class ScrollView;
struct NoticeDomain;

// The kinds of dialog, with what the value and the texts of `TipLayer::createLayer` carry for each.
enum TIP_TYPE : int {
    TIP_TYPE_ACTIVE_CODE = 0,
    TIP_TYPE_MORE_MENU = 1,
    TIP_TYPE_SCREENSHOT = 2,
    TIP_TYPE_NOTICE_BOARD = 3,  // 1 starts at the last notice; "menu" for the menu's notices, else the battle's
    TIP_TYPE_LACK_GOTO = 4,     // a `Lack`
    TIP_TYPE_LACK_DIAMOND_BUY = 5,
    TIP_TYPE_MESSAGE = 6,   // no value; the message
    TIP_TYPE_TASK = 7,      // the award code; "ingProp", "ingNoProp" or "complete"
    TIP_TYPE_LACK_BUY = 8,  // a `Lack`; for a pack its amount, its price and its pay id
    TIP_TYPE_ADD_COIN = 9,  // the coins granted
    TIP_TYPE_DAILY_REMEDY = 10,
    TIP_TYPE_COMING_SOON = 11,
    TIP_TYPE_ROOKIE_TASK = 12,  // these three: the novice task's id; "ing" or "complete"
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
    TIP_TYPE_FREE_COIN = 23,  // the size of the offer, 0 to 3
};

// The game's one modal dialog, in all its kinds. Whoever opens one adds it to a node and forgets it: the dialog
// removes itself. TipLayer.cpp has the frame and the table of kinds; each family of kinds has a file of its own.
class TipLayer : public DialogLayer {
public:
    // What the player is short of.
    enum Lack : int {
        Lack_Coin = 0,
        Lack_Diamond = 1,
        Lack_Achieve = 2,
        Lack_PetFeed = 3,
        Lack_Star = 4,
        Lack_SeaHorse = 5,
        Lack_Conch = 6,
        Lack_Clock = 7,
        Lack_Bait = 8,
    };

    struct Texts {
        std::string first, second, third;
    };

    // The usual z of a dialog in its parent.
    static constexpr int kZ = 20000;

    static TipLayer* createLayer(TIP_TYPE kind, bool swallow = true, int value = -1, const std::string& text1 = "",
                                 const std::string& text2 = "", const std::string& text3 = "");

    TipLayer(TIP_TYPE kind, bool swallow, int value, Texts texts);

    bool init() override;
    void onExit() override;
    // Only the screenshot, which is a screen of its own, listens for the key.
    bool backPressed() override;
    bool touchBegan(const Touch& /*touch*/) override { return swallow_; }

    TIP_TYPE getType() const { return type_; }
    void setType(TIP_TYPE kind) { type_ = kind; }
    bool getIsSwallow() const { return swallow_; }
    void setIsSwallow(bool swallow) { swallow_ = swallow; }
    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }

    // The frame. The layer itself always covers the window.
    void setSize(float width, float height);
    using DialogLayer::setSize;
    Size getSize() const { return frame_->size(); }
    void setPos(Point position) { frame_->setPosition(position); }
    Point getPos() const { return frame_->position(); }
    template <class T, class... ZAndTag>
    Placed<T> setChild(T* node, ZAndTag... zAndTag) {
        return frame_->add(node, zAndTag...);
    }

    void btn_closeCallBack();
    void btn_okCallBack();

    // These settle the timed task, for this dialog and for the tasks screen. The button's tag is the award code.
    // `owner` is removed, unless the player is short of diamonds.
    static void taskGetAwardFunc(Node* owner, MenuItem* button);
    static void taskDoubleGetAwardFunc(Node* owner, MenuItem* button);
    static void taskResetFunc(Node* owner, MenuItem* button);
    static void taskCompleteImmed(Node* owner, MenuItem* button);
    static int taskGetDoubleAwardDiamondCount(int kind, int amount);
    // What a shared screenshot says, ending in the link when there is one.
    static std::string shareText(std::string_view downloadLink);

private:
    struct Kind;
    // The common parts that a kind can keep.
    enum Part : unsigned { kBare = 0, kClose = 1, kOk = 2, kOrnaments = 4 };

    // The frame: TipLayer.cpp.
    static const Kind* findKind(TIP_TYPE type);
    void addFrame();
    void fitAllElement();
    void shapeFrame(float width, float height, unsigned parts);
    void raiseAboveKeyboard();
    void addCorners(bool topLeft = true);
    void addTitle(Node* title);
    // In the dialogs' text style, in the middle of the frame. A text that is too long for the box is set smaller.
    Placed<Label> addText(std::string_view text, float fontSize, Size box);
    // Opens something else beside this dialog.
    void addSibling(Node* node, int tag = kNoTag);
    float w() const { return frame_->width(); }
    float h() const { return frame_->height(); }

    // TipOffers.cpp
    void buildShortage(std::string_view text, unsigned parts);
    void buildLackGoto();
    void buildLackBuy();
    void buildAddCoin();
    void buildFreeCoin();
    bool openAchievements();
    bool buyWhatIsLacking();
    bool openGiftPack();
    bool takeFreeCoins();

    // TipMessages.cpp
    void buildMessage();
    void buildComingSoon();
    void buildNewVersion();
    void buildDailyRemedy();
    void dailyRemedyFunc(MenuItem* button);
    void declineRemedy();

    // TipTasks.cpp
    void buildTask();
    void buildRookieTask();
    void buildSirenTask();
    void addRookieAward(int kind, int amount, int index);
    Placed<MenuItem> addRookieAwardButton();
    void taskRookieGetAwardFunc(MenuItem* button);

    // TipFightEntry.cpp
    void buildBattleInfo();
    void buildBattleCost();
    void buildRegister();
    void buildWait();
    bool openRegistration();
    bool startFight();
    bool sendRegistration();
    void openNickboardCallBack();
    void openIphoneboardCallBack();

    // TipFightReport.cpp
    void buildBattleReport();
    void buildPostFailed();
    Placed<MenuItem> addBackButton();
    void upWFscore();
    void showOtherInfor();
    void btn_backMapCallBack();
    void btn_againstCallBack();
    void btn_rePostCallBack();

    // TipServices.cpp
    void buildActiveCode();
    void buildMoreMenu();
    void buildScreenShot();
    bool sendGiftCode();
    void clearGiftCode();
    void openKeyboardCallBack();
    void screenShotBackFunc();
    void screenShotShareFunc();

    // TipNotices.cpp
    void buildNoticeBoard();
    void noticeShow(int index, int priority);
    void turnNoticePage(int pages);
    void noticeLeftFunc() { turnNoticePage(-1); }
    void noticeRightFunc() { turnNoticePage(1); }
    void updateNoticeArrowShow(int index);
    void noticeLinkFunc();
    // Read anew each time, because a reply of the server may replace them while the board is open.
    const std::vector<NoticeDomain>& notices() const;
    // Null beyond the ends of the list.
    const NoticeDomain* noticeAt(int index) const;

    TIP_TYPE type_;
    bool swallow_;
    int value_;
    Texts texts_;

    // Kept even by the kind that takes it off the screen.
    RefPtr<Node> frame_;
    WeakPtr<Node> container_, topOrnament_, bottomOrnament_;
    WeakPtr<MenuItem> closeButton_, okButton_;

    WeakPtr<QZTextFieldTTF> codeField_, nickField_, phoneField_;

    int noticeIndex_ = 0;
    WeakPtr<ScrollView> noticeView_;
    WeakPtr<MenuItem> leftArrow_, rightArrow_;

    int shownScore_ = 0;
    WeakPtr<Label> scoreLabel_, bestLabel_, rankLabel_;
    WeakPtr<MenuItem> backButton_, againButton_;
};

}  // namespace tide7
