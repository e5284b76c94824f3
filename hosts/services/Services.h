#pragma once

#include <memory>
#include <string>

#include "engine/scene/Application.h"

namespace tide7 {

// The community, bulletin, usage-log and gift-code services, as real HTTP on a free loopback port. They
// answer on their own threads, by the engine's wall clock, until this object is destroyed.
class Services {
public:
    struct Options {
        // The SQLite file of registrations, scores and used codes.
        std::string storePath;
        // Bulletins, switches and gift codes.
        std::string dataPath = "data/services.json";
        // Of the ranking pages. Bulletins come in the language that their request names.
        Language language = Language::English;
    };

    // Null, with the reason in the log, when the port, the store or the data file cannot be had.
    static std::unique_ptr<Services> start(const Options& options);

    virtual ~Services() = default;

    // "http://127.0.0.1:PORT/"
    virtual std::string baseUrl() const = 0;
};

}  // namespace tide7
