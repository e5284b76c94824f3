// The end of a world fight: the report, or the notice that the score did not reach the server.

#include "Scene/GameScene/TopLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

using namespace tip;

namespace {

constexpr int kCountUpSteps = 100;
constexpr Color kScoreColor{0, 255, 252};

// Which table the fight counts for.
enum class Ranking { None, Score, Diamonds };

// A closed ranking wins over any status. While it is open, only the exact text "1" selects the
// score table; every other value, an empty one included, selects diamonds.
Ranking openRanking() {
    if (global().rankingClosed) return Ranking::None;
    return global().wfStatus == "1" ? Ranking::Score : Ranking::Diamonds;
}

// Picks the number for the second row: the locally kept record when no ranking is open, else the
// figure of the open table. In the score and closed cases recordBest has already raised it, so a
// new record shows at once.
int bestValue() {
    if (openRanking() == Ranking::None) return player().wfBestScore;
    return openRanking() == Ranking::Score ? player().wfServerScore : player().limitScore;
}

// Only a strictly higher score replaces a record. With the ranking open the change stays in
// memory, whichever table counts; with it closed the record is also saved to the database.
void recordBest() {
    GameData& user = player();
    const int score = user.dataValue;
    if (!global().rankingClosed) {
        if (score > user.wfServerScore) user.wfServerScore = score;
    } else if (score > user.wfBestScore) {
        user.wfBestScore = score;
        DBTools::saveToDB(DB_ID_WF_BEST_SCORE, score);
    }
}

// The rows of the report. Their values line up behind the first row's caption.
struct ReportBoard {
    Node* board;
    // Zero means that no row has been added yet; the first addRow fixes it for the rows after it.
    float valueX = 0;

    // `level` is the row's height on the board, as a share.
    Label* addRow(float level, std::string_view caption, Color color = kWhite) {
        const Sprite* word = board->add(kWordArt.sprite(caption)).anchor(0, 0.5f).at(30, board->height() * level);
        // The caption starts at 30, so the value begins 30 past its right edge: a first caption
        // 120 wide gives 180. Rows added later keep 180 whatever the width of their own captions.
        if (valueX == 0) valueX = word->width() + 60;
        return board->add(plainLabel("", 24, color)).anchor(0, 0.5f).at(valueX, word->y());
    }
};

// Accepts null because the rank row is not built while the ranking is closed. The label starts
// transparent, waits 0.1 seconds and fades in over one.
void reveal(Label* label, std::string_view text) {
    if (!label) return;
    label->setText(text);
    place(label).opacity(0).run(delay(0.1f), fadeIn(1));
}

}  // namespace

// Builds the report in its counting state: only the score has a text, and both buttons are hidden.
// upWFscore then counts up and hands over to showOtherInfor, which fills in the rest. recordBest
// has to run before that, as the best value is read only at the end.
void TipLayer::buildBattleReport() {
    recordBest();
    shapeFrame(550, 400, kBare);
    addCorners();
    ReportBoard board{frame_->add(kArt.sprite("battleReport/bgMask.png")).centered(0, 45)};
    Sprite* ribbon = frame_->add(titleRibbon()).at(w() / 2, h()).scale(0.7f);
    ribbon->add(kWordArt.sprite("battleReport/congratulation.png")).centered(0, 20);

    const bool diamonds = openRanking() == Ranking::Diamonds;
    scoreLabel_ = board.addRow(0.75f, "battleReport/currentScoreWord.png", kScoreColor);
    scoreLabel_->setText("0");
    bestLabel_ = board.addRow(0.5f, diamonds ? "battleReport/totalDiamondWord.png" : "battleReport/maxScoreWord.png");
    // Without an open ranking there is no rank to show, so rankLabel_ stays null and the report
    // has two rows.
    if (openRanking() != Ranking::None) {
        rankLabel_ = board.addRow(0.25f, diamonds ? "battleReport/diamondRankWord.png" : "battleReport/myRankWord.png");
    }

    backButton_ = addBackButton().at(w() / 3, 60).hidden();
    MenuItem* again =
        longButton(kWordArt.sprite("battleReport/fightAgainst.png"), calls<&TipLayer::btn_againstCallBack>(this));
    Sprite* diamond = again->add(diamondIcon()).anchor(0, 0.5f).at(10, again->height() / 2);
    // The price is a child of the diamond icon, so it moves with it; the same constant is checked
    // and charged in btn_againstCallBack.
    diamond->add(priceDigits(kWorldFightDiamonds)).anchor(1, 0).at(diamond->width(), 0).scale(0.7f);
    againButton_ = addButton(frame_, again).at(w() * 2 / 3, 60).hidden();
    schedule(&TipLayer::upWFscore);
}

// Runs on every tick until it unschedules itself. A score of 1055 gives a step of 10: the label
// climbs to 1050, and the next tick finds only 5 left and jumps to 1055. A score below 100 gives a
// step of 0 and is shown whole on the first tick, which keeps the count from standing still for
// ever.
void TipLayer::upWFscore() {
    const int score = player().dataValue;
    const int step = score / kCountUpSteps;
    const bool counting = shownScore_ < score && step != 0;
    shownScore_ = counting && score - shownScore_ >= step ? shownScore_ + step : score;
    scoreLabel_->setText(toString(shownScore_));
    // This flag was taken before the step, so the tick that reaches the full score still returns
    // here and the next one ends the count.
    if (counting) return;
    unschedule(&TipLayer::upWFscore);
    showOtherInfor();
}

// Reached once, when the count has ended. Until then the player cannot leave or fight again
// through the two buttons.
void TipLayer::showOtherInfor() {
    reveal(bestLabel_, toString(bestValue()));
    // The server words a rank beyond the first fifty in Chinese only.
    reveal(rankLabel_, player().isBeyondRanking() ? dictText("battle_rankBeyond") : player().wfRank);
    backButton_->setVisible(true);
    againButton_->setVisible(true);
}

// No count runs here, so both buttons are visible from the start. The fight's score is left as it
// is for the button that sends it again.
void TipLayer::buildPostFailed() {
    shapeFrame(450, 300, kBare);
    addCorners();
    Sprite* board = frame_->add(kArt.sprite("battleReport/bgMask.png")).centered(0, 25);
    const Sprite* sorry = board->add(kArt.sprite("battleReport/sorry.png")).anchor(0, 0.5f).at(60, board->height() / 2);
    board->add(plainLabel(dictText("tip_post_failed"), 25, kTextColor, 235))
        .anchor(0, 0.5f)
        .at(sorry->width() + 70, sorry->y());
    addBackButton().at(w() / 3 - 10, 50);
    addButton(frame_,
              longButton(kWordArt.sprite("battleReport/repostScore.png"), calls<&TipLayer::btn_rePostCallBack>(this)))
        .at(w() * 2 / 3 + 10, 50);
}

// Shared by the report and the failure notice. The position is left to the caller, since the two
// frames differ in size.
Placed<MenuItem> TipLayer::addBackButton() {
    return addButton(frame_,
                     longButton(kWordArt.sprite("battleReport/back.png"), calls<&TipLayer::btn_backMapCallBack>(this)));
}

void TipLayer::btn_backMapCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // The score of the finished fight must not carry over into the next one.
    player().dataValue = 0;
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAP);
}

void TipLayer::btn_againstCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // Too few diamonds opens the offer over the parent and leaves the report in place, so the
    // player can press again after buying.
    if (player().diamondCount < kWorldFightDiamonds) {
        global().dialogWhenAbsenceDiamond(parent(), kWorldFightDiamonds);
        return;
    }
    // Everything after this line works on shared state and not on members, so it does not depend
    // on the dialog still existing.
    removeFromParent();
    // The charge is a negative amount in the message that adds diamonds.
    TopLayer::msgQueue->post(msgType_AddDiamond).setCount(-kWorldFightDiamonds);
    TopLayer::worldFightTimer = TopLayer::kWorldFightSeconds;
    global().worldFight = true;
    player().dataValue = 0;
    // bestValue shows this figure in the diamond ranking, so the last fight's value is dropped
    // along with the score.
    player().limitScore = -1;
}

void TipLayer::btn_rePostCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // The waiting dialog goes up before anything is posted, so that either outcome below finds it
    // there. Without a top layer it is skipped, but the score is still handled.
    if (TopLayer* hud = GameTools::getTopLayer()) hud->addChild(createLayer(TIP_TYPE_WAIT), kZ, kTagWaiting);
    if (global().canNetLogic && !global().rankingClosed) {
        global().postWFScore("postScore");
    } else {
        // Nothing would be sent, so no reply would end the wait.
        TopLayer::msgQueue->post(msgType_PostScoreFailed);
    }
    removeFromParent();
}

}  // namespace tide7
