#pragma once

#include <vector>

#include "util/LayoutBuilderUtil.h"

namespace tide7 {

class DigitLabel;
class Label;
struct AimFishBlock;

// The fish collection: a shelf of four aquariums for each set, with the set's award beside them.
class CollectionLayer : public LayoutScreen<CollectionLayer> {
public:
    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    void btn_BackCallBack();
    // The button's tag is the aquarium's index, counted through all shelves.
    void btn_aquariumCallBack(MenuItem* button);
    // The button's tag is the shelf's index.
    void btn_ExchangeCallBack(MenuItem* button);
    void btn_cameraCallBack();

private:
    struct Aquarium {
        const AimFishBlock* entry;
        WeakPtr<DigitLabel> count;
        WeakPtr<Node> highlight;
    };

    void fitRow();
    void buildShelves();
    void addAquarium(Node* shelf, const AimFishBlock& entry);
    MenuItem* createExchangeButton();
    void buildInfoBox();
    void select(int aquarium);

    WeakPtr<Node> collectionBg, titleNode, scrollNode, bottomNode, btn_Back, btn_camera, infoBox;
    WeakPtr<Label> nameLabel, descriptionLabel;
    std::vector<Aquarium> aquariums;
    int selected = 0;
    bool screenShotTaken = false;
};

}  // namespace tide7
