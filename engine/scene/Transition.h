#pragma once

#include "engine/scene/Scene.h"

namespace tide7 {

class RenderTexture;

// Where a name has a side or a direction, it is the one that the new scene comes from or that the change runs in.
enum class TransitionKind {
    JumpZoom,
    ProgressInOut,
    ProgressOutIn,
    CrossFade,
    PageTurnForward,
    PageTurnBackward,
    FadeTilesTopRight,
    FadeTilesBottomLeft,
    FadeUp,
    FadeDown,
    SplitRows,
    SplitColumns,
    Fade,
    FadeWhite,
    FlipFromLeft,
    FlipFromRight,
    FlipUp,
    FlipDown,
    FlipDiagonalFromLeft,
    FlipDiagonalFromRight,
    ZoomFlipFromLeft,
    ZoomFlipFromRight,
    ZoomFlipUp,
    ZoomFlipDown,
    ZoomFlipDiagonalFromLeft,
    ZoomFlipDiagonalFromRight,
    RotateZoom,
    RadialCounterClockwise,
    RadialClockwise,
    ProgressHorizontal,
    ProgressVertical,
    TurnOffTiles,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromTop,
    MoveInFromBottom,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SlideInFromBottom,
    Count
};

// A scene that leads from the running one to the next, and then has the director replace it by that one:
// `director->replaceScene(Transition::create(TransitionKind::Fade, 0.5f, next))`. It shows still pictures of the two:
// the old scene has left by then, the new one enters when it is over, and neither gets input meanwhile.
class Transition : public Scene {
public:
    // Null for a null scene or an unknown kind.
    static Transition* create(TransitionKind kind, float seconds, Scene* next);

    Transition(TransitionKind kind, float seconds, Scene* next);

    TransitionKind kind() const { return kind_; }
    Scene* next() const { return next_; }

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    TransitionKind kind_;
    float seconds_;
    float progress_ = 0;
    // Held only until its picture has been taken.
    RefPtr<Scene> previous_;
    RefPtr<Scene> next_;
    RefPtr<RenderTexture> oldPicture_;
    RefPtr<RenderTexture> newPicture_;
};

}  // namespace tide7
