/*
 * Shows a centred logo for 2 seconds, fades it out over 0.8 seconds and then replaces the scene
 * with the loading scene, so the change comes about 2.8 seconds in.
 */
#include "Scene/SplashScene/OpenLogoLayer.h"

#include "Scene/LoadingScene/LoadingLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "util/GameTools.h"
#include "widgets/Ui.h"

namespace tide7 {

Scene* OpenLogoLayer::scene() {
    return Scene::around(make<OpenLogoLayer>());
}

bool OpenLogoLayer::init() {
    Sprite* logo = add(Pictures{"images/Scene/OpenScene/"}.sprite("open.png")).centered();
    GameTools::scaleFitInScreen(logo);
    logo->run(delay(2), fadeOut(0.8f), [this] { nextScene(); });
    return true;
}

void OpenLogoLayer::nextScene() {
    Director::instance()->replaceScene(LoadingLayer::scene());
}

}  // namespace tide7
