/*
 * Fills the about screen with texts that depend on channel, edition and language, then arranges
 * its lines. layoutLoaded() does the work once the layout's members are bound: the edition's lines
 * are written first, and the contact text they leave decides whether the rows close up. Entering
 * and leaving the scene shows and hides the advert slot, and both the back button and the back key
 * pop the scene.
 */
#include "Scene/AboutScene/AboutLayer.h"

#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "engine/scene/Director.h"
#include "util/AdSlot.h"
#include "util/GameTools.h"
#include "util/SupportContacts.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr AdSlot kAdSlot{"ad10"};

// Chinese builds outside the named channels show the host's own version text unchanged. The others
// compose it: number 1.2 on channel ios gives "V1.2(ios)".
std::string versionText() {
    const bool namesChannel = global().shopEditionFlag || global().isChannel({"sorvani", "20399", "pendo", "ios"});
    if (isChinese() && !namesChannel) return Interface::callPlatformFunction("getVersion");
    const std::string number = Interface::callPlatformFunction("getVersionNumber");
    return "V" + number + "(" + Interface::callPlatformFunction("getChannel") + ")";
}

// Moves a caption and its value by the same amount, so that they stay level. A negative amount
// lowers them, and a missing part is skipped.
void raiseLine(Node* caption, Node* value, float by) {
    for (Node* part : {caption, value}) {
        if (part) part->setY(part->y() + by);
    }
}

// A line that the layout has lost is left out.
void setText(Label* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

void AboutLayer::bindLayout(Layout& layout) {
    layout.member("AboutBg", AboutBg);
    layout.member("title_ribbon", title_ribbon);
    layout.member("logo", logo);
    layout.member("infoNode", infoNode);
    layout.member("btn_Back", btn_Back);
    layout.member("btn_camera", btn_camera);
    layout.member("labelVersion", labelVersion);
    layout.member("labelTel", labelTel);
    layout.member("labelEmail", labelEmail);
    layout.member("labelCredits", labelCredits);
    layout.member("Labelstatement", Labelstatement);
    layout.member("title_1", title_1);
    layout.member("title_2", title_2);
    layout.member("title_3", title_3);
    layout.member("title_4", title_4);
    layout.button(calls<&AboutLayer::btn_BackCallBack>(this));
    layout.button(calls<&AboutLayer::btn_cameraCallBack>(this));
}

void AboutLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    // Without an edition logo the picture from the layout stays.
    if (const char* file = MainMenuLayer::editionLogo(); file && logo)
        logo->setPicture(Pictures{"images/Scene/MainMenuScene/"}.path(file));
    setText(title_1, dictText("about_version"));
    setText(title_2, dictText("about_credits"));
    // Must run before the contact caption is set and the rows close up, since both read the text
    // that this puts into labelTel.
    showEditionLines();
    // An edition without a contact of its own shows no support line at all, rather than one that leads nowhere.
    setText(title_3, labelTel && !labelTel->text().empty() ? dictText("about_contact") : "");
    closeUpWithoutSupportLine();

    place(btn_camera.get()).hidden();
    GameTools::scaleFullScreen(AboutBg);
    for (Node* node : std::initializer_list<Node*>{infoNode, title_ribbon, btn_Back, btn_camera}) {
        GameTools::scaleFitInScreen_Child(node);
    }
    setText(labelVersion, versionText());
}

// The first match wins. The shop edition, sorvani and 20399 are tested before the language, so
// they look the same in each language, while sorvanib counts only in Chinese. Outside Chinese, the
// remaining channels keep the layout's own lines, except that ios gets the support address.
void AboutLayer::showEditionLines() {
    const std::string& channel = global().channel;
    if (global().shopEditionFlag || channel == "sorvani") {
        showNameLine("about_gameCaption", "about_game");
        // The game's name comes first here.
        raiseLine(title_1, labelVersion, -41);
        // The name line climbs 83, which is the 41 and 42 that the version and contact lines come
        // down, so it takes the place above them.
        raiseLine(title_3, labelTel, -42);
        raiseLine(title_4, labelEmail, 83);
        showStatement(20);
    } else if (channel == "20399") {
        showNameLine("about_companyCaption", "about_company");
        showStatement(22);
    } else if (!isChinese()) {
        if (channel == "ios") setText(labelTel, support::kEmail);
    } else if (channel == "sorvanib") {
        showNameLine("about_companyCaption", "about_partnerCompany");
        showStatement(22);
    } else {
        showNameLine("about_companyCaption", "about_company");
    }
}

void AboutLayer::closeUpWithoutSupportLine() {
    // Nothing moves while there is a contact text, or when the layout has no contact label.
    if (!labelTel || !labelTel->text().empty()) return;
    // The three lines that are left stand one row apart around the middle of the four rows, with no empty row.
    constexpr float kHalfRow = 20.5f;
    // The version line comes down by half a row and the other two go up by half, so the gap
    // between them shrinks by 2 × 20.5 = 41.
    raiseLine(title_1, labelVersion, -kHalfRow);
    raiseLine(title_4, labelEmail, kHalfRow);
    raiseLine(title_2, labelCredits, kHalfRow);
}

// Also writes the support phone number. The name goes into labelEmail, so in these editions that
// line holds a game or company name and no mail address.
void AboutLayer::showNameLine(const char* caption, const char* name) {
    setText(labelTel, support::kPhone);
    setText(title_4, dictText(caption));
    setText(labelEmail, dictText(name));
    if (labelEmail) labelEmail->setFontSize(22);
}

// The fixed width of 485 applies to both font sizes in use, 20 and 22.
void AboutLayer::showStatement(float fontSize) {
    if (!Labelstatement) return;
    Labelstatement->setDimensions(485);
    Labelstatement->setFontSize(fontSize);
    Labelstatement->setVisible(true);
}

void AboutLayer::onEnter() {
    kAdSlot.show();
    Layer::onEnter();
}

void AboutLayer::onExit() {
    kAdSlot.hide();
    Layer::onExit();
}

void AboutLayer::btn_BackCallBack() {
    Director::instance()->popScene();
}

bool AboutLayer::backPressed() {
    btn_BackCallBack();
    return true;
}

}  // namespace tide7
