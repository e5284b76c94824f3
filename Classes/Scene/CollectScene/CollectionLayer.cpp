/*
 * Shows the fish collection as a sideways row of shelves and lets a completed set be exchanged.
 * layoutLoaded sizes the row, builds shelves and info box, then selects the first aquarium; each
 * step uses what the one before it made. CollectManager owns the counts, while the aquariums list
 * keeps pointers to them beside the labels and highlights that show them. Aquariums are numbered
 * through all shelves, and that number, carried as the button's tag, leads from a tap back to the
 * list.
 */
#include <algorithm>

#include "Scene/CollectScene/CollectionLayer.h"

#include "Scene/CollectScene/CollectManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "objects/FishFactory.h"
#include "util/AdSlot.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/RandomValue.h"
#include "widgets/GraySprite.h"
#include "widgets/QZMenu.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kArt{"images/Scene/CollectionScene/"};
constexpr AdSlot kAdSlot{"ad7"};
constexpr int kAquariumsPerShelf = 4;
constexpr Size kCountGlyph{16, 21};
constexpr int kTagFirstCount = 1000;
// Keeps the longest fish behind the glass.
constexpr float kShoalScale = 0.85f;
// Inside the glass and between the gold rims of "aquarium.png", around its centre.
constexpr Size kWater{194, 118};

// On a shelf.
constexpr int kZHighlight = 10000;
// The same depth as the highlights, and below the aquariums and their counts.
constexpr int kZExchange = 10000;
constexpr int kZAquarium = 20000;
// Above the aquariums, because the count is a child of the shelf and not of the aquarium's button.
constexpr int kZCount = 20010;
// On an aquarium.
constexpr int kZShadow = -2;
// Between the shadow and the glass, so that the light on the pane falls over the fish.
constexpr int kZFish = 10000;
constexpr int kZGlass = 15000;
constexpr int kZCountBox = 20000;

// Number, places and scale of the swimmers come from the kind's domain, so the kind must be one
// that FishSelectManager knows. Each swimmer waits its own random 0.1 to 0.5 seconds before it
// starts, which keeps the shoal from moving in step.
Node* createShoal(int kind) {
    const FishDomain& domain = *FishSelectManager::instance()->getFishByID(kind);
    Node* shoal = Node::create({292, 220});
    for (int index = 0; index < domain.bubbleFishNum; ++index) {
        fish* swimmer = FishFactory::getFish(static_cast<FishType>(kind));
        shoal->add(swimmer)
            .at(domain.bubbleFishPos[index])
            .scale(domain.bubbleFishScale)
            .run(delay(createRandomValueFloat(0.1f, 0.5f)), [swimmer] { swimmer->go(); });
    }
    return shoal;
}

// The shoal's scale about its centre, smaller for kinds whose figures would otherwise reach past the water.
float shoalScale(const Node* shoal) {
    const Point centre = shoal->center();
    float reach = 0;
    for (const Node* swimmer : shoal->children()) {
        const Rect box = swimmer->boundingBox();
        // Reach is the farthest distance from the centre as a share of the water's full width or
        // height, so 0.5 is just at the edge. All four sides are measured because the figures need
        // not lie evenly around the centre.
        reach = std::max({reach, (centre.x - box.x) / kWater.width, (box.right() - centre.x) / kWater.width,
                          (centre.y - box.y) / kWater.height, (box.top() - centre.y) / kWater.height});
    }
    // A box that ends 145.5 from the centre gives 145.5 / 194 = 0.75 and a scale of 0.5 / 0.75,
    // about 0.67. A reach of 0.4 would allow 1.25 and is held to 0.85. An empty shoal has no reach
    // and must not be divided by.
    return reach > 0 ? std::min(kShoalScale, 0.5f / reach) : kShoalScale;
}

// Draws what stays the same while the screen is open, the cap included; the changing count is
// added by addAquarium. The shoal is measured before its own scale is set.
void fillAquarium(Node* aquarium, const AimFishBlock& entry) {
    const Point foot(aquarium->width() / 2, 5);
    aquarium->add(kArt.sprite("shadow.png"), kZShadow).at(foot);
    Node* shoal = createShoal(entry.fishKind);
    aquarium->add(shoal, kZFish).anchor(0.5f, 0.5f).centered().scale(shoalScale(shoal));
    aquarium->add(kArt.sprite("aquarium_light.png"), kZGlass).centered();
    Sprite* box = aquarium->add(kArt.sprite("numBox.png"), kZCountBox).at(foot);
    box->add(kArt.sprite("semi.png")).centered(0, 3).scale(0.8f);
    box->add(kArt.digits(toString(entry.cap), "max_fish_num.png", kCountGlyph))
        .anchor(0.5f, 0.5f)
        .centered(23, 3)
        .scale(0.8f);
}

void addAward(Node* shelf, const CollectDomain& set, Point button) {
    struct Look {
        AwardType kind;
        const char* picture;
        float lift;
        float amountShift;
    };
    constexpr Look kLooks[] = {{AwardType_Coin, "money/coin3.png", 110, -50},
                               {AwardType_Diamond, "money/diamond3.png", 110, 0},
                               {AwardType_Conch, "item/prop003.png", 120, 0},
                               {AwardType_Clock, "item/prop001.png", 120, 0}};
    for (const Look& look : kLooks) {
        // An award type without a row in the table gets no icon and no amount.
        if (look.kind != set.awardType) continue;
        Sprite* icon = shelf->add(art::kShop.sprite(look.picture)).at(button + Point(-10, look.lift));
        icon->add(coinDigits(set.awardAmount)).at(icon->width() / 2 + look.amountShift, 0);
        icon->add(kArt.sprite("shadow.png"), kZShadow).at(icon->width() / 2 - 10, 10).scale(0.5f, 1);
    }
}

template <class Picture>
Node* exchangeFace(const char* file) {
    // Built once for each state of the button, since every face needs its own copy of the caption.
    // The picture class decides whether it comes out in colour or grey.
    Node* face = Picture::create(art::kCommon.path(file));
    face->add(Picture::create(kArt.localised().path("text_exchange.png"))).centered();
    return face;
}

}  // namespace

void CollectionLayer::bindLayout(Layout& layout) {
    layout.member("collectionBg", collectionBg);
    layout.member("titleNode", titleNode);
    layout.member("scrollNode", scrollNode);
    layout.member("bottomNode", bottomNode);
    layout.member("btn_Back", btn_Back);
    layout.member("btn_camera", btn_camera);
    layout.member("infoBox", infoBox);
    layout.button(calls<&CollectionLayer::btn_BackCallBack>(this));
    layout.button(calls<&CollectionLayer::btn_cameraCallBack>(this));
}

void CollectionLayer::layoutLoaded() {
    place(btn_camera.get()).hidden();
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(collectionBg);
    for (Node* node : {titleNode, bottomNode, btn_Back, btn_camera}) GameTools::scaleFitInScreen_Child(node);
    // Has to come before buildShelves, which takes the size of the view from the scroll node.
    fitRow();
    buildShelves();
    buildInfoBox();
    select(0);
}

void CollectionLayer::onEnter() {
    kAdSlot.show();
    Layer::onEnter();
    // Arriving here again, for instance after a screenshot scene was on top, allows the next
    // picture.
    screenShotTaken = false;
}

void CollectionLayer::onExit() {
    kAdSlot.hide();
    Layer::onExit();
}

// The row of shelves is scaled with them, so that they keep their distances in any window; it is as wide as the
// window, so that a wide window shows more of the next shelf rather than wider water between them.
void CollectionLayer::fitRow() {
    if (!scrollNode) return;
    GameTools::scaleFitInScreen(scrollNode);
    // The size is in the node's own units, so the scale must be set first: a window 1200 wide at
    // scale 0.8 needs 1500 units.
    scrollNode->setSize({width() / scrollNode->scaleX(), scrollNode->height()});
}

void CollectionLayer::buildShelves() {
    constexpr float kShelfPitch = 881;
    const CollectManager* collection = CollectManager::instance();
    // Where the layout has lost the shelves' place, they take the screen.
    Node* shelves = scrollNode ? scrollNode.get() : this;
    const Size view = shelves->size();
    // Six shelves make 130 + 881 * 6 = 5416 units; the last one begins at 30 + 881 * 5 = 4435.
    Node* row = Node::create({130 + kShelfPitch * collection->getCollectNum(), view.height});
    shelves->addChild(ScrollView::create(view, ScrollView::Direction::Horizontal, row));

    for (int index = 0; index < collection->getCollectNum(); ++index) {
        // The collect number must not exceed the sets in the manager's table, because a null
        // domain is not expected here.
        const CollectDomain& set = *collection->getDomainByIndex(index);
        Sprite* shelf =
            row->add(kArt.sprite("shelf.png")).anchor(0, 0.5f).at(30 + kShelfPitch * index, view.height / 2).tag(index);
        GameTools::scaleFitInScreen_Child(shelf);
        for (const AimFishBlock& entry : set.entries) addAquarium(shelf, entry);

        MenuItem* exchange = createExchangeButton();
        exchange->setEnabled(set.complete);
        addButton(shelf, exchange).at(shelf->width() - exchange->width(), 0.2f * shelf->height() - 10).tag(index);
        // The depth is set on the button's parent, as that is the node which lies on the shelf.
        exchange->parent()->setZ(kZExchange);
        // The award is placed from the button's position, so the button must already stand in its
        // place.
        addAward(shelf, set, exchange->position());
    }
}

// Expects to be called in shelf order, four times for each shelf, since the place follows from the
// running index. Index 6 is even, so left, and 6 % 4 = 2 puts it in the lower row of the second
// shelf.
void CollectionLayer::addAquarium(Node* shelf, const AimFishBlock& entry) {
    const int index = static_cast<int>(aquariums.size());
    const bool left = index % 2 == 0;
    const bool upper = index % kAquariumsPerShelf < 2;

    MenuItem* button = kArt.button("aquarium.png", calls<&CollectionLayer::btn_aquariumCallBack>(this));
    const Point corner(left ? 65 : button->width() + 115, upper ? 25 + shelf->height() / 2 : 40);
    fillAquarium(place(button).anchor(0, 0).at(corner).tag(index), entry);
    shelf->addChild(QZMenu::createWithItem(button), kZAquarium);

    DigitLabel* count = shelf->add(kArt.digits(toString(entry.count), "catched_fish_num.png", kCountGlyph), kZCount)
                            .anchor(0.5f, 0.5f)
                            .at(left ? 150 : 405, upper ? 220 : 48)
                            .scale(0.8f)
                            .tag(kTagFirstCount + index);
    Node* highlight =
        shelf->add(kArt.sprite("aquarium_backlight.png"), kZHighlight, index).at(corner + button->center()).hidden();
    // The entry points into CollectManager's sets, so it shows new counts without a lookup, but it
    // is good only until the sets are loaded anew or purged.
    aquariums.push_back({&entry, count, highlight});
}

MenuItem* CollectionLayer::createExchangeButton() {
    return MenuItem::create(exchangeFace<Sprite>("lButton_up.png"), exchangeFace<Sprite>("lButton_down.png"),
                            exchangeFace<GraySprite>("lButton_up.png"),
                            calls<&CollectionLayer::btn_ExchangeCallBack>(this));
}

void CollectionLayer::buildInfoBox() {
    constexpr TextStyle kName{.size = 28, .color = {255, 236, 30}, .shadow = {0, -2}};
    constexpr TextStyle kDescription{
        .size = 22, .color = {255, 251, 191}, .width = 750, .align = Align::Left, .shadow = {0, -2}};
    // Without the box from the layout the texts go on the layer itself.
    Node* box = infoBox ? infoBox.get() : this;
    nameLabel = box->add(Label::create("", kName)).anchor(0, 1).at(20, box->height() - 10);
    descriptionLabel = box->add(Label::create("", kDescription)).anchor(0, 1).at(20, nameLabel->y() - 30);
}

void CollectionLayer::select(int aquarium) {
    // Hiding comes before showing, so choosing the same aquarium again leaves it lit. The first
    // call relies on this too, as the selection already starts at 0.
    aquariums[selected].highlight->setVisible(false);
    selected = aquarium;
    aquariums[selected].highlight->setVisible(true);
    const FishDomain& kind = *FishSelectManager::instance()->getFishByID(aquariums[selected].entry->fishKind);
    nameLabel->setText(kind.caption());
    descriptionLabel->setText(kind.desc);
}

void CollectionLayer::btn_aquariumCallBack(MenuItem* button) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    select(button->tag());
}

void CollectionLayer::btn_ExchangeCallBack(MenuItem* button) {
    CollectManager* collection = CollectManager::instance();
    const CollectDomain& set = *collection->getDomainByIndex(button->tag());
    // The reference stays on the live set, whose flag is cleared by the exchange.
    if (!set.complete) return;
    collection->getCollectAward(set.id);
    // All counts are refreshed and not just this shelf's, because fish are removed by kind from
    // every set that holds them.
    for (const Aquarium& aquarium : aquariums) aquarium.count->setNumber(aquarium.entry->count);
    button->setEnabled(false);
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
}

void CollectionLayer::btn_BackCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    Director::instance()->popScene();
}

bool CollectionLayer::backPressed() {
    btn_BackCallBack();
    return true;
}

void CollectionLayer::btn_cameraCallBack() {
    // The flag is raised by the first tap, and further taps do nothing until the layer is entered
    // again.
    if (std::exchange(screenShotTaken, true)) return;
    GameMusic::playEffect(MUSIC_EFT_ID_CAMERA);
    global().replaceScreenShotScene({this});
}

}  // namespace tide7
