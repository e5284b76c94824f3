#pragma once

namespace tide7 {

// When a large picture gets its pixels: in the background as soon as it is loaded, or in the frame that first draws
// it. The second holds that frame up, but a picture that is never drawn takes no memory.
enum class Decode { Ahead, WhenDrawn };

}  // namespace tide7
