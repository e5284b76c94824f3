#pragma once

namespace tide7 {

// What a host tells the game about its life. The game implements it; a host makes one and calls it.
class Application {
public:
    virtual ~Application() = default;

    // The window size is known. Hands the director its first scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

enum class Language { English, Chinese };

// The host sets the device's language before the launch; until then the locale decides.
Language deviceLanguage();
void setDeviceLanguage(Language language);

}  // namespace tide7
