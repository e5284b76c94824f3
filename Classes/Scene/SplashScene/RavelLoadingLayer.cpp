/*
 * Shows a splash scaled to the full screen, then moves on to the loading scene once a 1.5 second
 * delay and a 2 second fade have run.
 */
#include "Scene/SplashScene/RavelLoadingLayer.h"

#include "Scene/LoadingScene/LoadingLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {

Scene* RavelLoadingLayer::scene() {
    return Scene::around(make<RavelLoadingLayer>());
}

bool RavelLoadingLayer::init() {
    // One channel has its own picture; any other value gets the white one.
    const char* file = global().channel == "zembo" ? "luanch_zembo.png" : "launch_white.png";
    Sprite* splash = add(Pictures{"images/Scene/RavelqvLogoScreen/"}.sprite(file)).centered();
    GameTools::scaleFullScreen(splash);
    splash->run(delay(1.5f), fadeOut(2), [this] { go(); });
    return true;
}

void RavelLoadingLayer::go() {
    Director::instance()->replaceScene(LoadingLayer::scene());
}

}  // namespace tide7
