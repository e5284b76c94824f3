#pragma once

#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "hosts/services/ServiceStore.h"

namespace tide7 {

// The two web pages of the world fight.
std::string rankingHtml(const std::vector<ServiceStore::Entry>& leaders, Language language);
std::string rulesHtml(Language language);

}  // namespace tide7
