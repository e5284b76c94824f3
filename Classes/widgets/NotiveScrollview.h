#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace tide7 {

class Label;

enum NOTIVESCROLLVIEWTYPE_ : int { NOTIVESCROLLVIEWTYPE_SHOP = 1, NOTIVESCROLLVIEWTYPE_GAME = 2 };

// The ticker: a strip across which a short announcement scrolls about once a minute. The words are the
// bulletin server's, or else the dictionary's; each is shown once before any repeats.
class NotiveScrollview : public Node {
public:
    static NotiveScrollview* createObj(NOTIVESCROLLVIEWTYPE_ kind);

    explicit NotiveScrollview(NOTIVESCROLLVIEWTYPE_ kind) : kind_(kind) {}

    bool init() override { return initObj(); }
    bool initObj();
    // Puts the next word on the label.
    void resetWord();
    // One cycle: a word crosses, and the strip rests.
    void rollFunc();
    void visFunc();

private:
    NOTIVESCROLLVIEWTYPE_ kind_;
    WeakPtr<Node> strip_;
    WeakPtr<Label> wordLabel_;
    std::string word_;
};

}  // namespace tide7
