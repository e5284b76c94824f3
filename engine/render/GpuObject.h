#pragma once

#include <utility>

namespace tide7 {

// Owns one object of the drawing context. It reads as empty once the renderer that it was made under is gone,
// so that its holder makes it again.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, Program, Framebuffer, Renderbuffer };

    explicit GpuObject(Kind kind) : kind_(kind) {}
    ~GpuObject() { reset(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    unsigned name() const { return generation_ == liveGeneration_ ? name_ : 0; }
    explicit operator bool() const { return name() != 0; }
    // Replaces the object by a new one and answers its name.
    unsigned generate();
    void reset();
    void swap(GpuObject& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(generation_, other.generation_);
    }

    static void forgetAll() { ++liveGeneration_; }

private:
    static inline unsigned liveGeneration_ = 0;

    Kind kind_;
    unsigned name_ = 0;
    unsigned generation_ = 0;
};

}  // namespace tide7
