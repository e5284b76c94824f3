# What a publisher sets for a build of their own (cmake -DNAME=VALUE).

set(TIDE7_PACKAGE_KEY "0x7b1ef1a5,0x0cea2d07,0x5ea1f00d,0x3c0ba1e9"
    CACHE STRING "The four 32-bit words of the image packages' key, shared by the game and the asset builder")

# Without an address a service's requests fail at once. The desktop host brings its own services.
set(TIDE7_COMMUNITY_SERVER "" CACHE STRING "Base address of the server for time, registration and ranking")
set(TIDE7_BULLETIN_SERVER "" CACHE STRING "Base address of the server for bulletins and activity switches")
set(TIDE7_ACTION_LOG_SERVER "" CACHE STRING "Base address of the server that collects the usage log")
set(TIDE7_GIFT_CODE_SERVER "" CACHE STRING "Base address of the server that redeems gift codes")

set(TIDE7_DOWNLOAD_LINK "" CACHE STRING "Where the game can be downloaded; it ends the text of a shared screenshot")

# Customer service. The examples reach nobody.
set(TIDE7_SUPPORT_PHONE "000-555-0100" CACHE STRING "Telephone number of customer service")
set(TIDE7_SUPPORT_EMAIL "support@example.invalid" CACHE STRING "E-mail address of customer service")
set(TIDE7_SUPPORT_QQ "0000000000" CACHE STRING "QQ number of customer service")
set(TIDE7_SUPPORT_WECHAT "0.example" CACHE STRING "WeChat account of customer service")
