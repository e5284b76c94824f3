/*
 * Builds the contact page in code and hands the taps on its rows to the platform. The background
 * fills the window, the rows sit on a page of design size that is scaled as one piece, and the
 * title bar is scaled apart from both, at the top edge. Phone, feedback and Weibo go out through
 * Interface, while leaving pops the scene.
 */
#include "Scene/ContactScene/ContactScreen.h"

#include "Interface.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/SupportContacts.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kContact{"images/Scene/contactScene/"};
constexpr int kTagScreen = 123;

// The value is read only where there is a plate, so a row without a plate may leave both null.
struct Row {
    const char* normal;
    const char* pressed;
    const char* icon;
    // A plate and the setting that is written on it, or null.
    const char* plate;
    const char* value;
    MenuCallback action;
};

MenuItem* createRow(const Row& row) {
    MenuItem* item = kContact.button(row.normal, row.pressed, row.action);
    // Icon and plate are anchored at their left middle, so pictures of different heights share one
    // line.
    const float middle = item->height() / 2;
    item->add(kContact.localised().sprite(row.icon)).anchor(0, 0.5f).at(50, middle);
    if (row.plate) {
        Sprite* plate = item->add(kContact.sprite(row.plate)).anchor(0, 0.5f).at(270, middle);
        plate->add(plainLabel(row.value, 26, kYellow, plate->width() - 20)).centered();
    }
    return item;
}

}  // namespace

ContactScreen* ContactScreen::create() {
    return make<ContactScreen>();
}

Scene* ContactScreen::scene() {
    return Scene::around(place(create()).tag(kTagScreen));
}

bool ContactScreen::init() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(add(kContact.sprite("bg.png")).centered());
    // Positions on the page are in design units, and the scale is applied to the page as a whole,
    // which keeps the rows' distances in any window.
    Node* page = add(Node::create(GameTools::designSize)).anchor(0.5f, 0.5f).centered();
    GameTools::scaleFitInScreen(page);
    page->add(kContact.localised().sprite("inform.png")).anchor(0, 0.5f).at(30, 320);
    buildTitleBar();
    buildRows(page);
    return true;
}

void ContactScreen::buildTitleBar() {
    // Anchored at its top middle, the bar stays against the upper edge whatever its scale.
    Node* bar = add(Node::create({GameTools::designSize.width, 200})).anchor(0.5f, 1).at(width() / 2, height());
    GameTools::scaleFitOutScreen(bar);
    Sprite* band = bar->add(kContact.sprite("topBg.png")).anchor(0.5f, 1).at(bar->width() / 2, bar->height());
    band->add(kContact.localised().sprite("title.png")).centered();
    addButton(band, kContact.button("back_up.png", "back_down.png", calls<&ContactScreen::backFunc>(this)))
        .anchor(0, 0.5f)
        .at(10, band->height() / 2);
}

// The last two rows use one picture for both states and have empty callbacks, so they only display
// their values.
void ContactScreen::buildRows(Node* page) {
    // clang-format off
    const Row rows[] = {
        {"edge_up.png",   "edge_down.png",   "phone.png",  "phoneNumber.png",  support::kPhone,  calls<&ContactScreen::phoneFunc>(this)},
        {"middle_up.png", "middle_down.png", "advise.png", nullptr,            nullptr,          calls<&ContactScreen::adviseFunc>(this)},
        {"middle_up.png", "middle_down.png", "sina.png",   nullptr,            nullptr,          calls<&ContactScreen::sinaFunc>(this)},
        {"bgtemp2.png",   "bgtemp2.png",     "qq.png",     "qqNumber.png",     support::kQQ,     calls<&ContactScreen::qqFunc>(this)},
        {"bgtemp1.png",   "bgtemp1.png",     "weixin.png", "weixinNumber.png", support::kWeChat, calls<&ContactScreen::weixinFunc>(this)},
    };
    // clang-format on
    Menu* menu = page->add(Menu::create());
    float y = 470;
    for (const Row& row : rows) {
        MenuItem* item = createRow(row);
        // The exchange hands out the current height and then lowers it, giving 470, 390, 310, 230
        // and 150. A new row at the end would stand at 70.
        menu->add(item).at(10 + item->width() * 2 / 3, std::exchange(y, y - 80));
    }
}

void ContactScreen::phoneFunc() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // The number dialled is the same constant that the row displays.
    Interface::callPlatformFunction("phone", support::kPhone);
}

void ContactScreen::adviseFunc() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    Interface::callPlatformFunction("openUmengFeedback");
}

void ContactScreen::sinaFunc() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    Interface::callPlatformFunction("openSinaWeibo");
}

void ContactScreen::backFunc() {
    Director::instance()->popScene();
}

bool ContactScreen::backPressed() {
    backFunc();
    // True reports the key as handled.
    return true;
}

}  // namespace tide7
