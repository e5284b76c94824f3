#pragma once

namespace tide7 {

class Message;
class Node;

// The dialog that confirms a `msgType_PayResult` for a gift, coins or diamonds. Null for other goods, and for
// those without a tip.
Node* createPurchaseTip(const Message& result);

}  // namespace tide7
