/*
 * Shows a change of scene by blending two still pictures. The constructor notes the running scene,
 * so it must run while the old scene is still that one. Entering takes both pictures and starts a
 * tween that moves the progress, which draw reads, and then hands the next scene to the director.
 */
#include "engine/scene/Transition.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionEffects.h"

namespace tide7 {
namespace {

RenderTexture* pictureOf(Scene* scene, const Renderer& renderer) {
    const Size window = Director::instance()->windowSize();
    // The scale matches the picture to the viewport: a viewport 1920 wide and a window 960 wide
    // give 2.
    RenderTexture* picture =
        RenderTexture::create(window, static_cast<float>(renderer.viewport().width) / window.width);
    picture->capture({scene});
    return picture;
}

}  // namespace

Transition* Transition::create(TransitionKind kind, float seconds, Scene* next) {
    const bool known = kind >= TransitionKind{} && kind < TransitionKind::Count;
    return known && next ? make<Transition>(kind, seconds, next) : nullptr;
}

Transition::Transition(TransitionKind kind, float seconds, Scene* next)
    : kind_(kind), seconds_(seconds), previous_(Director::instance()->runningScene()), next_(next) {}

void Transition::onEnter() {
    Scene::onEnter();
    // Back from under a pushed scene, it goes on where it was.
    if (actionCount() > 0) return;
    // Without a renderer there are no pictures and draw does nothing, but the tween and the
    // replacement still run.
    if (const Renderer* renderer = Director::instance()->renderer()) {
        oldPicture_ = pictureOf(previous_, *renderer);
        newPicture_ = pictureOf(next_, *renderer);
    }
    previous_ = nullptr;
    run(tween(seconds_, [this](float progress) { progress_ = progress; }),
        [this] { Director::instance()->replaceScene(next_); });
}

void Transition::draw(Renderer& renderer, const Affine& toWorld) {
    if (!oldPicture_) return;
    // Stretches the unit square to the scene's size, so effects can work in coordinates from 0 to
    // 1.
    drawTransition(kind_, {renderer, toWorld * Affine{.a = width(), .d = height()}, oldPicture_->texture(),
                           newPicture_->texture(), progress_});
}

}  // namespace tide7
