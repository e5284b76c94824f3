# Builds for 64-bit ARM Linux with Debian's cross compiler and its multiarch libraries, and runs what it built under
# qemu: cmake --preset arm64.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The programs load the system's arm64 C library through its own loader: the cross compiler's older copy of the loader
# hangs with it. Mesa's llvmpipe would compile every shader with LLVM under emulation, which takes minutes, where
# softpipe draws the same at once.
set(CMAKE_CROSSCOMPILING_EMULATOR env GALLIUM_DRIVER=softpipe qemu-aarch64)

# Only this processor's libraries, and the headers that fit any.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
