/*
 * Runs notices across a strip, one after another, for as long as the node's actions run. initObj
 * builds the strip and starts the first round after two seconds; rollFunc then draws a text
 * through resetWord, moves the label and, at the end of its sequence, calls itself. The texts and
 * the pools they are drawn with are static members of Global, so all strips of one kind share
 * them.
 */
#include "widgets/NotiveScrollview.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/ResourceUtil.h"
#include "util/Text.h"

namespace tide7 {
namespace {

constexpr Size kStrip{495, 30};
// Just beyond the strip's right end.
constexpr Point kWordStart{kStrip.width, kStrip.height / 2};
constexpr float kFontSize = 22;
constexpr float kSecondsPerPoint = 0.04f;
constexpr float kFirstWordSeconds = 2;
constexpr float kRestSeconds = 59;
constexpr int kShopWords = 6;
constexpr int kGameWords = 15;

std::string drawWord(std::map<int, std::string>& words, std::vector<int>& pool, const char* keyPattern, int keyCount) {
    if (words.empty()) {
        // Loaded on the first draw only. The map counts from 0 and the dictionary keys from 1, so
        // entry 0 holds "shop_noticeWord1".
        for (int i = 0; i < keyCount; ++i) words[i] = GameData::getDictStr(createBuf(keyPattern, i + 1));
    }
    const auto word = words.find(Global::getDataMapid(static_cast<int>(words.size()), pool, false));
    // A number that is not in the map gives an empty text.
    return word == words.end() ? "" : word->second;
}

}  // namespace

NotiveScrollview* NotiveScrollview::createObj(NOTIVESCROLLVIEWTYPE_ kind) {
    return make<NotiveScrollview>(kind);
}

bool NotiveScrollview::initObj() {
    setSize(kStrip);
    strip_ = Node::create(kStrip);
    strip_->add(Sprite::create(ResourceUtil::getImagePath("images/Scene/GameScene/", "rollBg.png"))).centered();
    add(ScrollView::create(kStrip, ScrollView::Direction::Both, strip_)).at(0, 15)->setTouchEnabled(false);
    run(delay(kFirstWordSeconds), [this] { rollFunc(); });
    return true;
}

void NotiveScrollview::resetWord() {
    if (kind_ == NOTIVESCROLLVIEWTYPE_SHOP) {
        word_ = drawWord(Global::s_shopRollWordMap, Global::s_shopRollWordIDVec, "shop_noticeWord%d", kShopWords);
    } else if (kind_ == NOTIVESCROLLVIEWTYPE_GAME) {
        word_ = drawWord(Global::s_gameRollWordMap, Global::s_gameRollWordIDVec, "game_noticeWord%d", kGameWords);
    }
    // The label is created once and reused, since each round brings it back to its start.
    if (!wordLabel_) wordLabel_ = strip_->add(Label::create("", kFontSize)).anchor(0, 0.5f).at(kWordStart);
    wordLabel_->setText(word_);
}

void NotiveScrollview::rollFunc() {
    resetWord();
    // The width is estimated as one font size per character. Ten characters count as 220 points,
    // so the label travels 220 + 495 = 715 points to the left, in 220 * 0.04 = 8.8 s.
    const float length = kFontSize * static_cast<float>(GameTools::calcCharCount(word_));
    const auto flip = [this] { visFunc(); };
    // The label is hidden during the rest and the jump back to the right end. visFunc toggles, so
    // the two flips must stay paired, or every second round would run unseen.
    wordLabel_->run(moveBy(length * kSecondsPerPoint, {-(length + kStrip.width), 0}), flip, delay(kRestSeconds),
                    moveTo(0, kWordStart), flip, [this] { rollFunc(); });
}

void NotiveScrollview::visFunc() {
    wordLabel_->setVisible(!wordLabel_->isVisible());
}

}  // namespace tide7
