/*
 * Shows a window with the support contacts, either alone or below a payment message. createLayer
 * stores the type and the text, and the window is built when the layer first enters the scene. It
 * is laid out from top to bottom: most helpers take the height where the part above ends and
 * answer where their own part ends. Tapping a contact hands it to the platform through Interface,
 * and the OK button or the back key removes the window.
 */
#include "Scene/ServiceScene/ServiceLayer.h"

#include "Interface.h"
#include "engine/render/NineSlice.h"
#include "util/GameTools.h"
#include "util/SupportContacts.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Color kShade{0, 0, 0, 180};
constexpr Color kHighlight{255, 240, 0};
constexpr int kTouchPriority = -178;
// Derived from the layer's own priority, -179 against -178, so the two stay next to each other if
// that one is changed.
constexpr int kMenuPriority = kTouchPriority - 1;
constexpr float kFrameWidth = 500;
constexpr float kGap = 10;

Label* shadowed(std::string_view text, float size, Color color = kWhite, float wrapWidth = 0) {
    return Label::create(
        text, {.size = size, .color = color, .width = wrapWidth, .shadow = {1, -2}, .fitWidth = kFrameWidth - 50});
}

// Holds for a node anchored at half its height, as the ones passed here are. At y 200 with a
// height of 40 the bottom is 180; below() then puts a node 30 high at 180 - 10 - 15 = 155.
float bottomOf(const Node* node) {
    return node->y() - node->height() / 2;
}

// Centred in the frame, a gap below `above`.
Point below(float above, const Node* node) {
    return {kFrameWidth / 2, above - kGap - node->height() / 2};
}

struct ContactRow {
    const char* icon;
    const char* captionKey;
    const char* number;
    const char* actionKey;
    // The underscores of each line under the number.
    std::vector<std::size_t> underlines;
    MenuCallback action;
};

// Answers the bottom of the row's icon.
float addRow(Node* frame, float above, const ContactRow& row) {
    Sprite* icon = art::kService.sprite(row.icon);
    const float y = below(above, icon).y;
    // Puts a part with its left edge at x, level with the icon, and answers its right edge for the
    // next one. An icon 30 wide at 70 ends at 100, so the caption starts at 107; if that is 60
    // wide, the number starts at 167 - 8 = 159.
    const auto startAt = [y](Node* part, float x) {
        place(part).anchor(0, 0.5f).at(x, y);
        return x + part->width();
    };
    // The number and the action word both become buttons with the same action, so either can be
    // tapped.
    const auto link = [&](Label* label) {
        return addButton(frame, MenuItem::create(label, row.action), kMenuPriority);
    };

    const float iconEnd = startAt(frame->add(icon), 70);
    const float captionEnd = startAt(frame->add(shadowed(dictText(row.captionKey), 20)), iconEnd + 7);
    const float numberEnd = startAt(link(shadowed(row.number, 20, kHighlight)), captionEnd - 8);
    startAt(link(shadowed(dictText(row.actionKey), 19)), numberEnd + 7);

    // Each line is lowered before it is placed. For lengths 17 and 13 the first sits 2 below the
    // middle of the row and the second 4 below, both with the same left edge.
    float lineY = y;
    for (const std::size_t length : row.underlines) {
        frame->add(shadowed(std::string(length, '_'), 20, kHighlight)).anchor(0, 0.5f).at(captionEnd - 9, lineY -= 2);
    }
    return bottomOf(icon);
}

}  // namespace

ServiceLayer* ServiceLayer::createLayer(ServiceType type, std::string text, int /*value*/) {
    ServiceLayer* window = make<ServiceLayer>();
    if (window) window->initData(type, std::move(text));
    return window;
}

void ServiceLayer::initData(ServiceType type, std::string text) {
    serviceType = type;
    tipText = std::move(text);
}

void ServiceLayer::onEnter() {
    setFill(kShade);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    ColorLayer::onEnter();
    // The layer can enter the scene more than once, and the window must not be built a second
    // time.
    if (!frame) initTipWin();
}

void ServiceLayer::initTipWin() {
    if (serviceType == ServiceType_Contact) buildContactWindow();
    if (serviceType == ServiceType_PaySuccess) buildPayNotice();
}

void ServiceLayer::buildContactWindow() {
    // The frame comes first, because every helper after it adds its parts to frame.
    addFrame(320);
    const float rowsEnd = addContactRows(addTitle(dictText("service_title"), kGap));
    const Node* line = addLine(rowsEnd);
    const Label* note = frame->add(shadowed(dictText("service_followNote"), 17, {246, 255, 150}))
                            .at(line->x(), line->y() - line->height() - 20);
    addOkButton(bottomOf(note));
}

void ServiceLayer::buildPayNotice() {
    addFrame(370);
    Label* news = shadowed(tipText, 25, kHighlight);
    // The text is created before it is placed, since below() needs its height.
    frame->add(news).at(below(addTitle(dictText("service_payTitle"), 0), news));
    const Label* note = frame->add(shadowed(dictText("service_payNote"), 15, {246, 255, 180}, 310))
                            .at(news->x(), news->y() - news->height() - kGap);
    // Reads from the inside out: the line goes under the note, the contact rows under the line and
    // the button under the rows.
    addOkButton(addContactRows(bottomOf(addLine(bottomOf(note)))));
}

void ServiceLayer::addFrame(float height) {
    Node* holder = add(Node::create({GameTools::designSize.width, height})).anchor(0.5f, 0.5f).centered();
    frame = holder->add(NineSlice::create(art::kService.path("bg.png"), {30, 30, 1, 1}), -1)
                .size(kFrameWidth, height)
                .centered();
    // The parts are placed in the frame's own coordinates, 500 wide, so scaling the frame carries
    // the whole layout with it.
    GameTools::scaleFitOutScreen(frame);
}

// A larger drop lowers the title. In a frame 320 high, a title 36 high with a drop of 10 is
// centred at 274 and ends at 256; the line goes to 246 and, if it is 4 high, the answer is 244.
float ServiceLayer::addTitle(const std::string& text, float drop) {
    Label* title = shadowed(text, 30);
    frame->add(title).anchor(0, 0.5f).at(40, frame->height() - title->height() - drop);
    return bottomOf(frame->add(art::kService.sprite("line.png")).at(kFrameWidth / 2, bottomOf(title) - kGap));
}

Node* ServiceLayer::addLine(float above) {
    Sprite* line = art::kService.sprite("line.png");
    return frame->add(line).at(below(above, line));
}

float ServiceLayer::addContactRows(float above) {
    const ContactRow phone{"ico_tel.png",
                           "service_phone",
                           support::kPhone,
                           "service_call",
                           {19},
                           calls<&ServiceLayer::toPhoneCallBack>(this)};
    const ContactRow qq{"ico_qq.png",   "service_qq", support::kQQ,
                        "service_copy", {17, 13},     calls<&ServiceLayer::toCopyQQCallBack>(this)};
    // The inner call runs first, and the bottom of the phone row is where the second row starts.
    return addRow(frame, addRow(frame, above, phone), qq);
}

void ServiceLayer::addOkButton(float above) {
    MenuItem* ok = art::kService.localised().button("btn_ok.png", calls<&ServiceLayer::okCallBack>(this));
    addButton(frame, ok, kMenuPriority).at(below(above, ok));
}

void ServiceLayer::toPhoneCallBack() {
    Interface::callPlatformFunction("phone", support::kPhone);
}

void ServiceLayer::toCopyQQCallBack() {
    Interface::callPlatformFunction("copyText", support::kQQ);
}

void ServiceLayer::toCopyWXCallBack() {
    Interface::callPlatformFunction("copyText", support::kWeChat);
}

void ServiceLayer::okCallBack() {
    removeFromParent();
}

bool ServiceLayer::backPressed() {
    okCallBack();
    return true;
}

}  // namespace tide7
