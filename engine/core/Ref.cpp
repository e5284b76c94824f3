#include "engine/core/Ref.h"

#include <vector>

namespace tide7 {
namespace {

std::vector<Ref*>& pooled() {
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

// Far from zero, so that a destructor which holds its own object for a moment cannot destroy it twice.
constexpr int kDying = 1 << 30;

}  // namespace

Ref::~Ref() {
    if (!lifeline_) return;
    lifeline_->alive = false;
    lifeline_->release();
}

void Ref::destroy() {
    references_ = kDying;
    if (lifeline_) lifeline_->alive = false;
    delete this;
}

detail::Lifeline* Ref::watch() {
    if (!lifeline_) lifeline_ = new detail::Lifeline{.alive = references_ < kDying / 2};
    ++lifeline_->holders;
    return lifeline_;
}

bool AutoreleasePool::adopt(Ref* object) {
    if (!object->init()) {
        object->release();
        return false;
    }
    pooled().push_back(object);
    return true;
}

void AutoreleasePool::drain() {
    // By index, because a destructor may make objects of its own.
    auto& objects = pooled();
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->release();
    objects.clear();
}

}  // namespace tide7
