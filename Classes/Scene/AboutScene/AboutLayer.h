#pragma once

#include "util/LayoutBuilderUtil.h"

namespace tide7 {

class Label;
class Sprite;

// Who made the game, how to reach them, and its version. It is pushed as a scene.
class AboutLayer : public LayoutScreen<AboutLayer> {
public:
    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    void btn_BackCallBack();
    void btn_cameraCallBack() {}

private:
    void showEditionLines();
    // Takes two keys of the dictionary.
    void showNameLine(const char* caption, const char* name);
    void showStatement(float fontSize);
    void closeUpWithoutSupportLine();

    WeakPtr<Sprite> AboutBg, logo;
    WeakPtr<Node> title_ribbon, infoNode;
    WeakPtr<MenuItem> btn_Back, btn_camera;
    WeakPtr<Label> labelVersion, labelTel, labelEmail, labelCredits, Labelstatement;
    WeakPtr<Label> title_1, title_2, title_3, title_4;
};

}  // namespace tide7
