#include "objects/FishFactory.h"

namespace tide7 {
namespace {

// Keeps a fish that has left the pool alive to the end of the step.
struct Loan : Ref {
    explicit Loan(RefPtr<fish> lent) : lent(std::move(lent)) {}

    RefPtr<fish> lent;
};

}  // namespace

fish* FishFactory::getFish(FishType kind) {
    fish* next = nullptr;
    if (recycledFishArray.empty()) {
        next = make<fish>();
    } else {
        next = make<Loan>(std::move(recycledFishArray.back()))->lent;
        recycledFishArray.pop_back();
    }
    next->initWithType(kind);
    return next;
}

}  // namespace tide7
