#include "util/LayoutBuilderUtil.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "util/ResourceUtil.h"

namespace tide7 {

Scene* LayoutBuilderUtil::createScene(LAYOUT_ID id) {
    Scene* scene = Scene::create();
    scene->addChild(readLayout(id), 0);
    return scene;
}

void LayoutBuilderUtil::replaceScene(LAYOUT_ID id) {
    Director::instance()->replaceScene(createScene(id));
}

Node* LayoutBuilderUtil::getLayoutInfo(const std::string& file, const std::string& className,
                                       LayoutReader::Loader loader, bool hasEnglishVersion) {
    // Each read has its own reader, because a screen may open another while it is being set up.
    LayoutReader reader;
    reader.registerClass(className, std::move(loader));
    reader.setRootPath("ui/");
    // A damaged or unreadable file still gives the screen, bare, so that the player can leave it.
    return reader.readScreen(ResourceUtil::getLayoutPath("ui/layouts/", file, hasEnglishVersion), className);
}

}  // namespace tide7
