/*
 * Builds the buttons, digits, pictures and frames that the dialogs share, and handles the picture
 * and link of a notice. Most functions return a new node that belongs to no parent yet, so the
 * caller has to add it. The larger pieces are made of the smaller ones: an award button is a long
 * button with a chosen face, and a price on a button is a diamond carrying digits. Pictures from
 * the shop are found through its catalogue, so they can be missing.
 */
#include "Scene/TipScene/TipWidgets.h"

#include "Interface.h"
#include "Scene/ShopScene/ShopManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Texture.h"
#include "util/WebAddress.h"
#include "widgets/GraySprite.h"

namespace tide7::tip {

// The face hangs on the button itself, not on one of its three pictures, so it does not turn grey
// with them. A caller that disables the button has to supply a grey face, as awardButton does.
MenuItem* longButton(Node* face, MenuCallback callback) {
    const std::string normal = art::kCommon.path("lButton_up.png");
    MenuItem* button = MenuItem::create(normal, art::kCommon.path("lButton_down.png"), GraySprite::create(normal),
                                        std::move(callback));
    button->add(face).centered();
    return button;
}

MenuItem* awardButton(bool canBeTaken, MenuCallback callback) {
    const std::string word = art::kWords.path("get_award.png");
    MenuItem* button = longButton(canBeTaken ? Sprite::create(word) : GraySprite::create(word), std::move(callback));
    button->setEnabled(canBeTaken);
    return button;
}

// Each state gets its own sprite, and all three are mirrored alike, so the arrow does not turn
// round when it is pressed or disabled.
MenuItem* arrowButton(Pictures folder, std::array<std::string_view, 3> faces, bool pointsRight, MenuCallback callback) {
    const auto face = [&](std::string_view file) {
        Sprite* arrow = folder.sprite(file);
        arrow->setFlippedX(pointsRight);
        return arrow;
    };
    return MenuItem::create(face(faces[0]), face(faces[1]), face(faces[2]), std::move(callback));
}

void addDiamondPrice(Node* button, int price) {
    // A second digit would touch the button's words.
    Sprite* diamond = button->add(diamondIcon()).centered(price < 10 ? -40 : -50, 5);
    // The digits hang on the diamond, not on the button, so they follow it when the offset for
    // longer prices applies.
    diamond->add(priceDigits(price)).anchor(0.5f, 0.5f).centered(10, -8).scale(0.75f);
}

Sprite* okWord() {
    return art::kCommon.localised().sprite("text_ok.png");
}

Sprite* titleRibbon() {
    return Pictures{"ui/res/AchievementScene/"}.sprite("title_ribbon.png");
}

DigitLabel* priceDigits(int price) {
    return art::kNumbers.digits(toString(price), "shop_give_num.png", kAmountGlyph);
}

// The box is sized from the finished digits, with 6 to spare on either side: digits 40 wide get a
// box of 52. It hangs on the digits at z -1, so it lies behind them and moves with them.
DigitLabel* amountDigits(int amount) {
    DigitLabel* digits = coinDigits(amount);
    // Golden digits would be lost on a heap of coins.
    digits->add(NineSlice::create(art::kCommon.path("9InfoBox.png"), {16, 16, 97, 106}), -1)
        .size(digits->width() + 12, kAmountGlyph.height + 6)
        .centered();
    return digits;
}

Sprite* propIcon(int awardKind) {
    const shopDomain* prop = ShopManager::getShopDomainByValue(ShopManager::instance()->propMap, awardKind);
    return prop ? art::kShop.sprite(prop->image) : nullptr;
}

void addShadow(Node* icon) {
    icon->add(art::kShop.sprite("shadow.png"), -1).at(icon->width() / 2, 8);
}

Placed<Label> smallPrint(std::string_view key, float fontSize, float height) {
    Label* label = wrappedLabel(dictText(key), fontSize, {413, height}, Align::Left, {255, 251, 191});
    label->setShadow({0, -2});
    return place(label).anchor(0, 1);
}

// The head and foot are one picture, the foot turned upside down. They stretch in width but keep
// their height, so their edges are not distorted, and the middle fills the rest. For 665 by 440
// and a head 20 high, the middle becomes 400 high. The size has to be taller than both ends
// together, or the middle's scale drops to zero or below.
Node* pictureHolder(Size size) {
    Node* holder = place(Node::create(size)).anchor(0.5f, 0.5f);
    Sprite* head = kArt.sprite("screenShot/bg_head.png");
    Sprite* foot = kArt.sprite("screenShot/bg_head.png")->flipY();
    Sprite* middle = kArt.sprite("screenShot/bg_mid.png");
    const float stretch = size.width / head->width();
    holder->add(head).anchor(0.5f, 1).at(size.width / 2, size.height).scale(stretch, 1);
    holder->add(foot).anchor(0.5f, 0).at(size.width / 2, 0).scale(stretch, 1);
    holder->add(middle).centered().scale(size.width / middle->width(),
                                         (size.height - 2 * head->height()) / middle->height());
    return holder;
}

Sprite* noticePicture(const NoticeDomain& notice, float width) {
    const std::string path = noticeImagePath(notice.bulltinImage);
    // The file is looked for first, as a notice can be shown before its picture has arrived. A
    // file that cannot be read as a picture gives null as well.
    Sprite* picture = !path.empty() && files::exists(path) ? Sprite::tryCreate(path) : nullptr;
    // The page keeps its picture, and no other page needs it: cached, every picture paged through would stay in
    // memory, and one that arrives again would not be seen.
    TextureCache::instance()->remove(path);
    // One factor for both directions, so the height follows: a picture of 400 by 200 shown at
    // width 300 is 150 high.
    if (picture) picture->setScale(width / picture->width());
    return picture;
}

void openNoticeLink(const NoticeDomain& notice) {
    logInfo("linkUrl : %s", notice.link.c_str());
    // A link that does not pass isWebLink is logged but not handed to the host.
    if (isWebLink(notice.link)) Interface::callPlatformFunction("openUrl", notice.link);
}

}  // namespace tide7::tip
