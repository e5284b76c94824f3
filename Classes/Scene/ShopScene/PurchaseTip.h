#pragma once

#include <string>

namespace tide7 {

class Message;
class Node;

// The catalogue's words for what a `msgType_PayResult` has brought. Empty when it has none.
std::string purchaseText(const Message& result);

// The dialog that confirms a `msgType_PayResult` for a gift, coins or diamonds. Null for other goods, and for
// those without a tip.
Node* createPurchaseTip(const Message& result);

}  // namespace tide7
