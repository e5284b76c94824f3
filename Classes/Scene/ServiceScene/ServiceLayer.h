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

    // These go down the frame: each takes the y at which to start, and answers where it ended.
    float addTitle(const std::string& title, float drop);
    float addLine(float top);
    float addContactRows(float top);
    void addOkButton(float top);

    ServiceType serviceType = ServiceType_Contact;
    std::string tipText;
    WeakPtr<Node> frame;
};

}  // namespace tide7
