#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "util/GameTypes.h"
#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"
#include "widgets/Ui.h"

namespace tide7 {

class ParticleSystem;
class QZMenu;
struct shopDomain;

enum MapState : int { MapState_NotOffered = 0, MapState_Locked = 1, MapState_Playable = 2 };

// The fishing grounds on a ring that vertical swipes turn. A tap plays a ground or buys it. The corner of the
// world fight is here too.
class MapLayer : public LayoutScreen<MapLayer> {
public:
    static constexpr Pictures pictures{"images/Scene/MapScene/"};
    static inline MessageQueue* const msgQueue = queues::map;
    // By ground.
    static inline std::array<MapState, kGrounds> m_MapState{};

    static void updateMapState();
    // Records and saves a bought ground. `m_MapState` is left as it is.
    static void unlockMap(mapType_ ground);
    // An open porthole with the ground's name, "up" or "down".
    static Sprite* playableFace(const char* look, mapType_ ground);

    MapLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    void btn_BackCallBack();
    void btn_cameraCallBack() {}
    void btn_ClickMapCallBack(MenuItem* sender);
    void unlockMapWithDaimond(mapType_ ground, MenuItem* item);
    void refreshLockItem(mapType_ ground);

    // The ring.
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void bubbleAction(float dt);

    // The world fight.
    void handleMsg();
    void initWF();
    void initWFR();
    void addWFitem();
    void upRegisterStatus(bool show);
    void worldFightFunc();
    void gotoRankFunc();

private:
    void initItem();
    MenuItem* createItem(mapType_ ground);
    void buyGround(mapType_ ground, const shopDomain& row);

    void buildRing();
    void setItemPosition(const std::vector<MenuItem*>& items, Point centre, Point radii);
    // By one place: 1 brings the next ground to the front, -1 the one before.
    void turnRing(int places);
    void menuActionSequence(Point target, int index);
    void callBackMoved(const Node* item);

    static bool isWorldFightOpen();
    void buildCorner();
    void showOpenCorner();
    void showRegisterFailure(std::string_view key);

    WeakPtr<Node> mapNode;
    // The map, or the screen itself where the layout has lost it, so that the grounds can still be chosen.
    Node* sea() { return mapNode ? mapNode.get() : this; }
    WeakPtr<MenuItem> btn_Back, btn_camera;
    WeakPtr<Sprite> maskSprite, mermaid;
    WeakPtr<ParticleSystem> bubbletop;

    std::array<RefPtr<MenuItem>, kGrounds> groundItems;
    // In ring order, and where each of them rests.
    std::vector<MenuItem*> ring;
    std::vector<Point> slots;
    WeakPtr<QZMenu> ringMenu;
    int frontIndex = 0;
    bool canMove = true;

    WeakPtr<Node> cornerBg;
    WeakPtr<MenuItem> worldFightItem, rankButton;
    WeakPtr<Node> rankItem;
};

}  // namespace tide7
