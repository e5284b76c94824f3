/*
 * Fits nodes to the window, manages sprite sheets, measures nodes, builds animations, buttons and
 * scene changes, and saves screenshots. `ScreenFit` works out the scale factors once, and the
 * static methods read them through `instance()`. Animations take their frames from the sprite
 * frame cache, so the sheets have to be loaded before an animation that needs them is built. The
 * instance also holds the screenshot count, which `screenShot` advances and
 * `getScreenShotImagePath` reads.
 */
#include "util/GameTools.h"

#include <cmath>

#include "Interface.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/ui/MenuItem.h"
#include "util/Global.h"
#include "util/ResourceUtil.h"
#include "util/Text.h"

namespace tide7 {
namespace {

// Loading and removal share this list, so a sheet is removed under the very path it was added
// with.
constexpr const char* kBigPetSheets[] = {"images/Plist/pet_big/petbig1.plist", "images/Plist/pet_big/petbig2.plist"};

void addSheet(std::string_view folder, std::string_view file, bool localised = false) {
    SpriteFrameCache::instance()->addSheet(ResourceUtil::getPlistPath(folder, file, localised));
}

// Divides the wanted factor by the product of the ancestors' scales. Under a parent scaled by 2, a
// factor of 1.5 gives a node of scale 1 the scale 0.75, which shows as 1.5. The node must already
// have its parent. Its own scale is kept as a multiplier, so a second call multiplies again.
void scaleOnScreen(Node* node, float factor) {
    Point inherited(1, 1);
    for (const Node* above = node->parent(); above; above = above->parent()) {
        inherited = {inherited.x * above->scaleX(), inherited.y * above->scaleY()};
    }
    // An ancestor scaled to zero hides the node anyway, and dividing by it would give no usable
    // scale.
    if (inherited.x == 0 || inherited.y == 0) return;
    node->setScale(factor / inherited.x * node->scaleX(), factor / inherited.y * node->scaleY());
}

Node* overlayFor(const Node* background, const std::string& text) {
    // A full path may have dots in its folders, so only the ending tells.
    if (text.ends_with(".png")) return Sprite::create(text);
    // The text is two thirds of the background's height: 60 on a background 90 high.
    return Label::create(text, {.size = background->height() * 0.6666667f, .fitWidth = background->width()});
}

std::string screenShotPath(const std::string& folder, int number) {
    return folder + "screenShot_" + toString(number) + ".jpg";
}

}  // namespace

ScreenFit::ScreenFit(Size window)
    : winSize(window),
      winAspect(window.height / window.width),
      isTallScreen(winAspect > designAspect),
      screenScaleX(window.width / designSize.width),
      screenScaleY(window.height / designSize.height),
      fitInScale(isTallScreen ? screenScaleX : screenScaleY),
      fitOutScale(isTallScreen ? screenScaleY : screenScaleX) {}

// The window size is read only here, so the factors do not follow a later change of the window.
GameTools::GameTools() : ScreenFit(Director::instance()->windowSize()) {}

// Stretches each axis by itself, so pictures lose their proportions unless the window has the
// design's aspect. The node's former scale is overwritten.
void GameTools::scaleFullScreen(Node* node) {
    if (node) node->setScale(instance()->screenScaleX, instance()->screenScaleY);
}

void GameTools::scaleFitInScreen(Node* node) {
    if (node) node->setScale(instance()->fitInScale);
}

void GameTools::scaleFitOutScreen(Node* node) {
    if (node) node->setScale(instance()->fitOutScale);
}

void GameTools::scaleFitInScreen_Child(Node* node) {
    if (node) scaleOnScreen(node, instance()->fitInScale);
}

void GameTools::scaleFitOutScreen_Child(Node* node) {
    if (node) scaleOnScreen(node, instance()->fitOutScale);
}

void GameTools::loadingFishFramesCache() {
    constexpr int kFishSheets = 7;
    for (int sheet = 1; sheet <= kFishSheets; ++sheet) addSheet("fishFrame/", format("fish%d.plist", sheet));
}

void GameTools::loadingCannonFramesCache() {
    for (const char* file : {"cannon.plist", "WeaponSwitch.plist", "CannonEffectFrame.plist", "LucklyEffectFrame.plist",
                             "PropEffectFrame.plist"}) {
        addSheet("cannonFrame/", file);
    }
    addSheet("particles/", "water.plist");
    // The special cannon's sheet is loaded only if the flag is already set at this moment.
    if (!global().isSelectCannon) return;
    logInfo("isSelectCannon::::::true");
    addSheet("cannonFrame/", "speCannon.plist");
}

void GameTools::loadingAchievementCache() {
    addSheet("images/Plist/achievement/", "achievement.plist");
    addSheet("images/Plist/achievement/", "achievement_word.plist", true);
}

void GameTools::loadingTaskfishCache() {
    addSheet("images/Plist/taskfish/", "taskfish.plist", true);
    addSheet("images/Plist/head/", "head.plist");
}

void GameTools::loadingBigPetCache() {
    for (const char* sheet : kBigPetSheets) SpriteFrameCache::instance()->addSheet(sheet);
}

void GameTools::removeBigPetCache() {
    for (const char* sheet : kBigPetSheets) SpriteFrameCache::instance()->removeSheet(sheet);
    // A cached animation would keep its whole sheet in memory.
    AnimationCache::instance()->purge();
}

// Tests the node's box in world space with margins: 50 on the left and above, and 100 on the
// right. In a window 960 wide, a box that starts at 1060 still counts. The bottom edge is not
// tested.
bool GameTools::lighningIsInScreen(const Node* node) {
    Rect box = Global::createNodeRect(node);
    // A node without a parent is taken to be in world space already.
    if (node->parent()) box = node->parent()->toWorldTransform().apply(box);
    const Size window = instance()->winSize;
    return box.right() >= -50 && box.x <= window.width + 100 && box.top() <= window.height + 50;
}

// Steps back from the anchor point by the scaled size. A node of 40 x 20 at (100, 100), with its
// anchor in the middle and scale 2, gives (60, 80).
Point GameTools::getBLCoord(const Node* node) {
    return node->position() -
           Point(node->width() * node->anchor().x * node->scaleX(), node->height() * node->anchor().y * node->scaleY());
}

Rect GameTools::getNodeRect(const Node* node) {
    const Size size = node->size() * node->scale();
    return {node->position() - Point(size.width * node->anchor().x, size.height * node->anchor().y), size};
}

// Both boxes are in the space of their own parent, so the answer has a meaning only for nodes
// whose parents share one space.
bool GameTools::isCollistUtil(const Node* first, const Node* second) {
    return getNodeRect(first).intersects(getNodeRect(second));
}

float GameTools::getR(Point from, Point to) {
    // A hair below 180 / pi. Routes and aims were tuned with it.
    constexpr double kDegreesPerRadian = 57.29577791868204;
    // With x given first, `atan2` measures from the y axis, and taking off 90 turns that to the x
    // axis. From (10, 0) to (0, 0) gives 0, and from (0, 10) gives -90, as do two equal points.
    // Results run from about -270 to 90, not from -180 to 180.
    return static_cast<float>(std::atan2(double{from.x - to.x}, double{from.y - to.y}) * kDegreesPerRadian - 90);
}

Action* GameTools::createAnimate(const std::string& prefix, int from, int to, float delay) {
    // A prefix "cat" with frames 1 to 12 and a delay of 0.1 gives "cat01_12_0.10". Delays that
    // agree to two decimals share one key, and so the animation that was built first.
    const std::string key = format("%s%02d_%02d_%.02f", prefix.c_str(), from, to, delay);
    if (Animation* cached = AnimationCache::instance()->find(key)) return animate(cached);

    std::vector<SpriteFrame*> frames;
    for (int number = from; number <= to; ++number) {
        frames.push_back(SpriteFrameCache::instance()->frame(format("%s%03d.png", prefix.c_str(), number)));
    }
    Animation* animation = Animation::create(frames, delay);
    // One with gaps is not kept: its sheet may yet be loaded.
    if (animation->frames().size() == frames.size()) AnimationCache::instance()->add(key, animation);
    return animate(animation);
}

Action* GameTools::createAnimate(const std::string& prefix, int count, float delay) {
    return createAnimate(prefix, 1, count, delay);
}

// Uses `find`, so single gaps pass without a report, and only a pattern with no frame at all is
// reported, by its first name. Unlike the prefix form, it caches the animation even with gaps.
Action* GameTools::createAnimate(const std::string& pattern, const std::string& key, int count, float delay) {
    std::vector<SpriteFrame*> frames;
    for (int number = 1; number <= count; ++number) {
        frames.push_back(SpriteFrameCache::instance()->find(createBuf(pattern, number)));
    }
    Animation* animation = Animation::create(frames, delay);
    if (count > 0 && animation->frames().empty()) reportMissing("frame", createBuf(pattern, 1));
    AnimationCache::instance()->add(key, animation);
    return animate(animation);
}

Action* GameTools::createAnimateFromArray(const std::vector<SpriteFrame*>& frames, float delay) {
    return animate(Animation::create(frames, delay));
}

// The tag is that of an action running on the node; no child is removed.
void GameTools::removeAcChildByTag(Node* node, int tag) {
    node->stopActionByTag(tag);
}

Scene* GameTools::createTransitionScene(SCENE_TRANSMODE mode, float duration, Scene* scene) {
    const bool turnsPage = mode == TransitionKind::PageTurnForward || mode == TransitionKind::PageTurnBackward;
    // Set for each change of scene, so that the depth test of a page turn is switched off again by
    // the next transition of another kind.
    Director::instance()->setDepthTest(turnsPage);
    return Transition::create(mode, duration, scene);
}

MenuItem* GameTools::createQZMenuItem(const std::string& normalImage, const std::string& normalOverlay,
                                      const std::string& selectedImage, const std::string& selectedOverlay,
                                      const MenuCallback& callback) {
    Sprite* normal = Sprite::create(normalImage);
    Sprite* selected = Sprite::create(selectedImage);
    // Each overlay is made for its own background, since a label takes its size and width limit
    // from it.
    return createQZMenuItem(normal, overlayFor(normal, normalOverlay), selected, overlayFor(selected, selectedOverlay),
                            callback);
}

MenuItem* GameTools::createQZMenuItem(Node* normal, Node* normalOverlay, Node* selected, Node* selectedOverlay,
                                      const MenuCallback& callback) {
    normal->add(normalOverlay).centered();
    selected->add(selectedOverlay).centered();
    return MenuItem::create(normal, selected, callback);
}

// Before the first successful shot of a run the number is 0, which `screenShot` never uses.
std::string GameTools::getScreenShotImagePath() {
    return screenShotPath(Interface::callPlatformFunction("getScreenShotPath"), instance()->screenShotCount);
}

bool GameTools::screenShot(std::initializer_list<Node*> nodes) {
    const std::string folder = Interface::callPlatformFunction("getScreenShotPath");
    // Anything but a full path, such as the "{}" of a host without the function, would lead among the assets.
    if (!folder.starts_with('/')) return false;
    // The count starts at 0 in each run, so files of earlier runs have to be skipped: with numbers
    // 1 and 2 on disk, the first shot becomes 3.
    int number = instance()->screenShotCount + 1;
    while (files::exists(screenShotPath(folder, number))) ++number;
    const std::string path = screenShotPath(folder, number);

    std::vector<Node*> shown(nodes);
    // Callers may pass null, as the layer getters give outside a battle.
    std::erase(shown, nullptr);
    RenderTexture* picture = RenderTexture::create(instance()->winSize);
    picture->capture(shown);
    logInfo("screen shot path : %s", path.c_str());
    if (!picture->save(path)) return false;
    logInfo("screen shot ok.");
    // Moved on only after the save, so that `getScreenShotImagePath` keeps naming the last picture
    // that was written.
    instance()->screenShotCount = number;
    return true;
}

}  // namespace tide7
