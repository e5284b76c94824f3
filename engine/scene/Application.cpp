/*
 * Picks the game's language: one set by the host wins, otherwise the first locale variable that is
 * not empty decides.
 */
#include "engine/scene/Application.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace tide7 {
namespace {

std::optional<Language> chosenLanguage;

Language localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first hit ends the search: LC_ALL=en_US with LANG=zh_CN gives English.
        if (value && *value) return std::string_view(value).starts_with("zh") ? Language::Chinese : Language::English;
    }
    return Language::English;
}

}  // namespace

Language deviceLanguage() {
    return chosenLanguage ? *chosenLanguage : localeLanguage();
}

void setDeviceLanguage(Language language) {
    chosenLanguage = language;
}

}  // namespace tide7
