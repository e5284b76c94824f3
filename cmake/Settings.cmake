# What a publisher sets for a build of their own (cmake -DNAME=VALUE).

set(TIDE7_PACKAGE_KEY "0x7b1ef1a5,0x0cea2d07,0x5ea1f00d,0x3c0ba1e9"
    CACHE STRING "The four 32-bit words of the image packages' key, shared by the game and the asset builder")
