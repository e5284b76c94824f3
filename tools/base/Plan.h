#pragma once

#include "tools/base/Support.h"

#include <map>
#include <mutex>

namespace tide7::assets {

/// Work whose result depends on nothing but what `key` stands for.
struct Step {
    std::string where;
    std::string key;
    std::function<std::string()> make;
};

/// Files of the built tree that are made together.
struct Job {
    std::string where;
    std::vector<std::string> outputs;
    std::string key;  ///< stands for everything the outputs depend on
    /// Gets the results of `parts` and gives the bytes of each output.
    std::function<std::vector<std::string>(const std::vector<std::string>&)> make;
    std::vector<Step> parts;  ///< made in parallel and cached one by one
};

struct Folders {
    fs::path output;
    fs::path cache;
};

/// Everything that the sources ask for, and the faults found in them.
class Plan {
public:
    /// Throws when another job already makes one of its outputs.
    void add(Job job);
    void add(const std::string& output, Step step);
    void addBytes(const std::string& where, const std::string& output, std::string bytes);

    /// Runs `work`; a fault in it is recorded under `where` and stops nothing else.
    bool attempt(const std::string& where, const std::function<void()>& work);

    /// Brings the outputs whose path contains `only` up to date, and returns how many files it wrote.
    std::size_t build(const Folders& folders, const std::string& only = {});

    const std::vector<std::string>& errors() const { return faults; }

private:
    void makeParts(const std::vector<const Job*>& due, const fs::path& cache);
    bool run(const Job& job, const Folders& folders);

    std::vector<Job> jobs;
    std::map<std::string, std::string> makers;  ///< where each output is asked for
    std::vector<std::string> faults;
    std::mutex faultsMutex;
};

}  // namespace tide7::assets
