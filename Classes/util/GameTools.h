#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "util/GameTypes.h"

namespace tide7 {

class Action;
class BgLayer;
class GameLayer;
class MenuCallback;
class MenuItem;
class Node;
class Scene;
class SpriteFrame;
class TopLayer;
enum class TransitionKind;

namespace http {
struct Response;
}

using SCENE_TRANSMODE = TransitionKind;

// How the design's 960 x 640 points map onto a window.
struct ScreenFit {
    static constexpr Size designSize{960, 640};
    static constexpr float designAspect = designSize.height / designSize.width;

    explicit ScreenFit(Size window);

    Size winSize;
    float winAspect;
    bool isTallScreen;
    float screenScaleX;
    float screenScaleY;
    // The design then fits inside the window, or covers it.
    float fitInScale;
    float fitOutScale;
};

// The helpers that every part of the game uses. Those that reach into screens are defined in flow/.
class GameTools : public ScreenFit, public Singleton<GameTools> {
public:
    GameTools();

    static void scaleFullScreen(Node* node);
    static void scaleFitInScreen(Node* node);
    static void scaleFitOutScreen(Node* node);
    // The same on the screen, whatever the scale of the node's ancestors.
    static void scaleFitInScreen_Child(Node* node);
    static void scaleFitOutScreen_Child(Node* node);

    // Frame sheets and routes.
    static void loadingFishFramesCache();
    static void loadingCannonFramesCache();
    static void loadingAchievementCache();
    static void loadingTaskfishCache();
    static void loadingBigPetCache();
    static void removeBigPetCache();
    static void loadingFishRouteDataListFromXML(int level);
    // Hooks for editions that preload particles or limit a package; no present edition does.
    static void loadingParticalCache() {}
    static void limitPackage() {}

    // The layers of the running scene; null outside a battle.
    static BgLayer* getBgLayer();
    static GameLayer* getGameLayer();
    static TopLayer* getTopLayer();

    // Whether a battle object is in view and clear of the laser gauge.
    static bool isInScreen(const Node* node);
    static bool lighningIsInScreen(const Node* node);
    // In the parent's space, ignoring rotation.
    static Point getBLCoord(const Node* node);
    static Rect getNodeRect(const Node* node);
    static bool isCollistUtil(const Node* first, const Node* second);
    // The clockwise angle, in degrees, from the x axis to the line from `to` to `from`.
    static float getR(Point from, Point to);

    // Of the frames prefix + "001.png" and so on, built once. Missing frames are reported and skipped.
    static Action* createAnimate(const std::string& prefix, int from, int to, float delay);
    static Action* createAnimate(const std::string& prefix, int count, float delay);
    // Of those frames from 1 to `count` that exist under the printf pattern, built anew and cached under `key`.
    static Action* createAnimate(const std::string& pattern, const std::string& key, int count, float delay);
    static Action* createAnimateFromArray(const std::vector<SpriteFrame*>& frames, float delay);
    static void removeAcChildByTag(Node* node, int tag);
    // Null for an unknown mode.
    static Scene* createTransitionScene(SCENE_TRANSMODE mode, float duration, Scene* scene);

    // A button with a face centred on each background: a picture when its text ends in ".png", else a label.
    static MenuItem* createQZMenuItem(const std::string& normalImage, const std::string& normalOverlay,
                                      const std::string& selectedImage, const std::string& selectedOverlay,
                                      const MenuCallback& callback);
    static MenuItem* createQZMenuItem(Node* normal, Node* normalOverlay, Node* selected, Node* selectedOverlay,
                                      const MenuCallback& callback);

    static std::string getNowTime();
    // Format 2 is "mm:ss" within the hour, 3 is "hh:mm:ss".
    static std::string IntToHMS(int seconds, int parts);
    // Without line ends and tabs, or spaces too, provided that there is one at or after `position`.
    static std::string trim(std::string text, std::size_t position = 0);
    static std::string trimSpace(std::string text, std::size_t position = 0);
    // UTF-8 characters.
    static int calcCharCount(std::string_view text);
    // Keeps empty pieces, except at the end.
    static void split(std::string_view text, char separator, std::vector<std::string>& pieces);
    // Shaped like Base64, with the save store's own alphabet.
    static std::string base64_encode(std::string_view bytes);
    static std::string base64_decode(std::string_view text);
    // Blocks until the download has ended. Empty when it fails.
    static std::string getUrlString(const std::string& url);

    // Saves a picture of the nodes under the first unused number. False when it could not be saved.
    static bool screenShot(std::initializer_list<Node*> nodes);
    // Of the last screenshot.
    static std::string getScreenShotImagePath();

    // Saves, and asks the host to end the game.
    static void exitGame();

    // The gift packs.
    static void award_BinfenGift();
    static void award_ChaozhiGfit();
    static void award_YimaoGift();
    // Whether the one-jiao pack is the carriers' richer one.
    static bool yimaoGiftIsCarriers();
    static void award_GiftByType(BuyType pack);

    // Gift codes.
    static void sendCodeToServer(const std::string& code);
    static void onHttpRequestCompleted(const http::Response& response);

    int screenShotCount = 0;
};

}  // namespace tide7
