/*
 * Turns a prop's id into its icon and into the spot that the icon falls to. `initObj` reads the
 * id, so `setId` has to come before it, and `fall` afterwards heads for the place that was stored.
 */
#include "objects/PropBase.h"

#include "Scene/GameScene/TopLayer.h"
#include "engine/core/Log.h"
#include "util/GameTools.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

std::string pictureOf(int id) {
    switch (id) {
        case PropBase::kIdLightning: return "lightning001.png";
        case PropBase::kIdMermaid: return Pictures{"images/Scene/TipScene/"}.path("Siren/item.png");
        case PropBase::kIdTorpedo: return art::kBullets.path("bullet013.png");
        default: return art::kShop.path(format("item/prop%03d.png", id));
    }
}

// A buff goes to its slot in the bar, where the bait is first; everything else goes to the cannon.
Point homeOf(int id, const Node* hud) {
    const bool isBuff = id >= propType_Clock && id <= propType_Bait;
    const Node* slot = isBuff ? TopLayer::propItem[id == propType_Bait ? 0 : id].get() : nullptr;
    // Without a slot or a bar the icon heads for the middle of the HUD's bottom edge.
    if (!slot || !TopLayer::propNode) return {hud->width() / 2, 0};
    return hud->toLocal(TopLayer::propNode->toWorld(slot->position()));
}

}  // namespace

void PropBase::initObj() {
    imgName = pictureOf(id);
    if (const Node* hud = GameTools::getTopLayer()) fallPos = homeOf(id, hud);
    if (id == kIdLightning) {
        setFrameName(imgName);
    } else {
        setPicture(imgName);
    }
}

void PropBase::fall() {
    run(spawn(moveTo(1, fallPos), scaleTo(1, 0)));
    // Runs beside the move: the icon leaves its parent after 2.2 seconds, when the one-second fall
    // is over.
    run(delay(0.2f), fadeOut(2), [this] { remove(); });
}

}  // namespace tide7
