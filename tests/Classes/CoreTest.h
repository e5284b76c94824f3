#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>

#include "Interface.h"
#include "engine/core/Files.h"
#include "tests/engine/Stage.h"
#include "util/DBTools.h"

namespace tide7 {

// An empty running scene, a fresh save folder and a host that answers from a table.
class CoreTest : public Stage {
protected:
    CoreTest() {
        folder = std::string(mkdtemp(folder.data())) + '/';
        files::setWritableFolder(folder);
        Interface::setHost([this](const std::string& name, const std::string& argument) {
            const std::string call = argument.empty() ? name : name + ' ' + argument;
            hostCalls.push_back(call);
            return answers.contains(call) ? std::optional(answers[call]) : std::nullopt;
        });
    }
    ~CoreTest() override {
        Interface::setHost(nullptr);
        DBTools::purge();
        std::filesystem::remove_all(folder);
    }

    // Writes an asset, and from then on has the game look for assets among those written so.
    void putAsset(const std::string& path, std::string_view bytes) {
        files::setAssetFolder(folder + "assets/");
        std::filesystem::create_directories(std::filesystem::path(files::fullPath(path)).parent_path());
        files::write(files::fullPath(path), bytes);
    }

    std::string folder = testing::TempDir() + "tide7-XXXXXX";
    // Each as "name" or "name argument".
    std::map<std::string, std::string> answers = {{"getChannel", "pelora"}};
    std::vector<std::string> hostCalls;
};

}  // namespace tide7
