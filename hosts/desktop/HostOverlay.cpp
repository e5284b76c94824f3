/*
 * Puts the host's messages and dialogs on the director's overlay. What is up is found again by its
 * tag: a new message replaces the old one, while a new dialog joins the queue of the one that is
 * shown. A closing dialog passes the rest of its queue to the next, so they appear one at a time
 * and in order. Sizes are meant for a window of 960 by 640 and scaled to the real one.
 */
#include "hosts/desktop/HostOverlay.h"

#include <algorithm>

#include "engine/render/Label.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

namespace tide7::overlay {
namespace {

// In front of everything that the game can put up.
constexpr int kTouchPriority = -1'000'000;
constexpr int kDialogTag = 1;
constexpr int kMessageTag = 2;

constexpr Color kShade{2, 12, 36, 160};
constexpr Color kPale{234, 248, 255};
constexpr Color kGold{255, 216, 60};
constexpr Color kNavy{6, 36, 92};
constexpr Color kDarkGreen{20, 80, 12};

constexpr float kPanelWidth = 580;
constexpr float kTextWidth = 490;
constexpr float kMaxTextHeight = 300;
constexpr float kMaxMessageWidth = 840;
constexpr float kMessageFontSize = 24;
constexpr float kMessageSeconds = 2.5f;
// One of several lines, such as a file's path, takes longer to read.
constexpr float kLongMessageSeconds = 6;

std::string picture(const std::string& name) {
    return "images/Host/" + name + ".png";
}

float fitScale() {
    const Size window = Director::instance()->windowSize();
    // The smaller ratio makes the whole 960 by 640 area fit: a window of 1920 by 1080 gives min(2,
    // 1.69), so 1.69.
    return std::min(window.width / 960, window.height / 640);
}

// The dialog that is up. It hands those that came after it to its successor.
class HostDialog : public ColorLayer {
public:
    HostDialog(Dialog dialog, std::vector<Dialog> waiting)
        : ColorLayer(kShade), dialog_(std::move(dialog)), waiting_(std::move(waiting)) {}

    static void open(Dialog dialog, std::vector<Dialog> waiting = {}) {
        Director::instance()->overlay()->addChild(make<HostDialog>(std::move(dialog), std::move(waiting)), 0,
                                                  kDialogTag);
    }

    void enqueue(Dialog dialog) { waiting_.push_back(std::move(dialog)); }

    bool init() override {
        setTouchPriority(kTouchPriority);
        setTouchEnabled(true);
        setBackKeyEnabled(true);

        panel_ = add(NineSlice::create(picture("panel"), {52, 52, 29, 29})).centered(0, -10).scale(0.9f * fitScale());
        panel_->run(easeBackOut(scaleTo(0.2f, fitScale())));

        const bool asks = !dialog_.cancel.empty();
        // Two answers stand at x = 175 and 405 on the panel of 580; a lone confirm button is
        // centred at 290.
        if (asks) addAnswer("cancel", dialog_.cancel, kNavy, -115, [this] { close(false); });
        addAnswer("confirm", dialog_.confirm, kDarkGreen, asks ? 115 : 0, [this] { close(true); });

        // Stacks from the bottom up, since the panel's height is known only at the end. With a
        // title, no footnote and a content 100 high, the top comes to 122 + 100 + 12 = 234 and the
        // panel to 290.
        float top = 122;
        top = stack(dialog_.footnote, {.size = 22, .color = kGold}, top);
        top = stack(dialog_.content, {.size = 28, .color = kPale}, top);
        panel_->setSize({kPanelWidth, top + (dialog_.title.empty() ? 40 : 56)});
        // Has to follow setSize(), because the plate is placed from the panel's top edge.
        if (!dialog_.title.empty()) addHeading();
        return true;
    }

    // Claims every touch that reaches the layer, so that none falls through to the game.
    bool touchBegan(const Touch&) override { return true; }

    // Counts as a refusal even when there is only a confirm button: onConfirm does not run.
    bool backPressed() override {
        close(false);
        return true;
    }

private:
    void addAnswer(const std::string& role, const std::string& words, Color outline, float offset,
                   MenuCallback action) {
        auto* item =
            MenuItem::create(picture(role + "_up"), picture(role + "_down"), {"host_" + role, std::move(action)});
        // One step ahead of the layer, which would otherwise claim the touch before the button.
        addButton(panel_, item, kTouchPriority - 1).at(kPanelWidth / 2 + offset, 66);
        item->add(Label::create(words, {.size = 30, .strokeWidth = 2.5f, .strokeColor = outline, .fitWidth = 150}))
            .centered(0, 3);
    }

    // Puts a paragraph above `bottom` and answers where the next may start.
    float stack(const std::string& text, TextStyle style, float bottom) {
        // An empty paragraph takes no room, not even the gap of 12.
        if (text.empty()) return bottom;
        style.width = kTextWidth;
        style.shadow = {0, -2};
        Label* label = panel_->add(Label::create(text, style)).anchor(0.5f, 0).at(kPanelWidth / 2, bottom);
        if (label->height() > kMaxTextHeight) label->setDimensions(kTextWidth, kMaxTextHeight);
        return bottom + label->height() + 12;
    }

    void addHeading() {
        const TextStyle style{
            .size = 32, .color = kGold, .strokeWidth = 2.5f, .strokeColor = {90, 42, 0}, .fitWidth = 260};
        Node* plate = panel_->add(Sprite::create(picture("heading"))).at(kPanelWidth / 2, panel_->height() - 8);
        plate->add(Label::create(dialog_.title, style)).centered(0, 2);
    }

    void close(bool confirmed) {
        // Removal may drop the last reference to this dialog, and its members are still needed
        // below.
        const KeepAlive keep(this);
        removeFromParent();
        // The next dialog goes up before onConfirm runs, so one that the callback shows queues
        // behind those already waiting.
        if (!waiting_.empty()) open(waiting_.front(), {waiting_.begin() + 1, waiting_.end()});
        if (confirmed && dialog_.onConfirm) dialog_.onConfirm();
    }

    Dialog dialog_;
    std::vector<Dialog> waiting_;
    WeakPtr<Node> panel_;
};

}  // namespace

void showMessage(const std::string& text) {
    Node* root = Director::instance()->overlay();
    // Runs before the check for an empty text, so an empty text just takes the current message
    // away.
    root->removeChildByTag(kMessageTag);
    if (text.empty()) return;

    Label* label = Label::create(text, {.size = kMessageFontSize, .color = kPale, .shadow = {0, -2}});
    // Only a label that is too wide gets a fixed width, so a short one keeps its own.
    if (label->width() > kMaxMessageWidth) label->setDimensions(kMaxMessageWidth);
    // Measured after the wrapping: a height above 48 counts as several lines.
    const float seconds = label->height() > 2 * kMessageFontSize ? kLongMessageSeconds : kMessageSeconds;
    const Size window = Director::instance()->windowSize();
    // The box is the label plus a margin, but at least 120 by 56. Its order of 1 puts it over a
    // dialog, which has 0. The label runs the same delay and fade as the box, so that both go out
    // together.
    root->add(NineSlice::create(picture("message"), {30, 27, 60, 2}), 1, kMessageTag)
        .size(std::max(label->width() + 64, 120.0f), std::max(label->height() + 26, 56.0f))
        .anchor(0.5f, 0)
        .at(window.width / 2, window.height * 0.18f)
        .scale(fitScale())
        .run(delay(seconds), fadeOut(0.3f), removeSelf())
        ->add(label)
        .centered(0, 1)
        .run(delay(seconds), fadeOut(0.3f));
}

void showDialog(Dialog dialog) {
    if (auto* shown = Director::instance()->overlay()->childByTag<HostDialog>(kDialogTag)) {
        shown->enqueue(std::move(dialog));
    } else {
        HostDialog::open(std::move(dialog));
    }
}

}  // namespace tide7::overlay
