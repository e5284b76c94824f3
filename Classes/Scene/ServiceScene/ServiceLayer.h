#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace tide7 {

enum ServiceType : int { ServiceType_Contact = 0, ServiceType_PaySuccess = 1 };

// A small modal window with the ways to reach customer service, alone or under the news of a successful payment.
class ServiceLayer : public ColorLayer {
public:
    static ServiceLayer* createLayer(ServiceType type, std::string text, int value);

    void initData(ServiceType type, std::string text);
    void onEnter() override;
    bool touchBegan(const Touch& /*touch*/) override { return true; }
    bool backPressed() override;

    void toPhoneCallBack();
    void toCopyQQCallBack();
    void toCopyWXCallBack();
    void okCallBack();

private:
    void initTipWin();
    void buildContactWindow();
    void buildPayNotice();
    void addFrame(float height);

    // These go down the frame, each below the y that it is given. A float answer is the y at which one ended.
    float addTitle(const std::string& text, float drop);
    Node* addLine(float above);
    float addContactRows(float above);
    void addOkButton(float above);

    ServiceType serviceType = ServiceType_Contact;
    std::string tipText;
    WeakPtr<Node> frame;
};

}  // namespace tide7
