#pragma once

#include "Scene/ShopScene/ShopLayer.h"
#include "tests/driver/GameTest.h"
#include "util/Global.h"
#include "widgets/DialogLayer.h"
#include "widgets/Ui.h"

namespace tide7 {

// The shop of a player who has finished the tutorial.
class ShopTest : public GameTest {
protected:
    void open(const std::string& options) {
        launchToMenu(options);
        reopen();
    }

    void reopen() {
        LayoutBuilderUtil::replaceScene(LAYOUT_ID_SHOP);
        driver->step(2);
        shop = findNode<ShopLayer>();
        ASSERT_NE(shop, nullptr);
        closeDialogs();
    }

    // Answers whether there was one.
    bool closeDialogs() {
        Node* dialog = findNode<DialogLayer>();
        if (!dialog) dialog = findNode("ServiceLayer");
        if (!dialog) return false;
        dialog->removeFromParent();
        closeDialogs();
        return true;
    }

    static const shopDomain& row(ShopSheet kind, int id) { return ShopManager::instance()->sheetOf(kind).at(id); }

    // Turns to the row's page. Null when the button is not shown.
    MenuItem* button(const shopDomain& goods, ShelfAction action) {
        shop->setShowPage(static_cast<ShopLayer::ShopCB_Page>(goods.kind << ShelfTag::kKindShift));
        return shown(goods, action);
    }

    // On the page that shows. Null when the button is not shown.
    static MenuItem* shown(const shopDomain& goods, ShelfAction action) {
        for (Node* node : findNodes("shopFunc")) {
            if (node->tag() == ShelfTag::of(goods, action)) return dynamic_cast<MenuItem*>(node);
        }
        return nullptr;
    }

    void press(const shopDomain& goods, ShelfAction action) {
        MenuItem* item = button(goods, action);
        ASSERT_NE(item, nullptr);
        item->activate();
    }

    void pay(int payId) {
        driver->call("payCallBack", formatText(R"({"payID":"%d","payType":"test"})", payId));
        driver->step();
    }

    ShopLayer* shop = nullptr;
};

}  // namespace tide7
