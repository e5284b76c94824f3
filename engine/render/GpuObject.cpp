/*
 * Creates and deletes GL objects by kind, and marks each with the generation it was made in.
 */
#include "engine/render/GpuObject.h"

#include <GLES2/gl2.h>

namespace tide7 {

unsigned GpuObject::generate() {
    // The name is about to be overwritten, so the object held so far is freed first.
    reset();
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    }
    generation_ = liveGeneration_;
    return name_;
}

void GpuObject::reset() {
    // For an object of an earlier generation name() is 0. Its number may by now belong to another
    // object, so it is forgotten without a delete call.
    if (name()) {
        switch (kind_) {
            case Kind::Texture: glDeleteTextures(1, &name_); break;
            case Kind::Buffer: glDeleteBuffers(1, &name_); break;
            case Kind::Program: glDeleteProgram(name_); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        }
    }
    name_ = 0;
}

}  // namespace tide7
