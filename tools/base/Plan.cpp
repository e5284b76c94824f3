/*
 * Collects jobs and builds the outdated ones into the output folder by way of a cache. add()
 * claims each output for one job, so all jobs must be added before build() runs. build() compares
 * the jobs' keys with the stamps of the last run, lets makeParts() make what the due jobs need,
 * and then has run() make the jobs themselves. Cache files are named after keys, so unchanged work
 * is found again. attempt() records errors, so one failure does not stop the other jobs.
 */
#include "tools/base/Plan.h"

#include <algorithm>
#include <set>

namespace tide7::assets {
namespace {

/// Raise this whenever the builder makes something else from the same source.
constexpr std::string_view kCacheVersion = "2";

/// Lists each file of the built tree with the key that it was made from.
constexpr std::string_view kStampFile = ".stamps";

using Stamps = std::map<std::string, std::string>;

// The version is part of each key, so raising it makes both the stamps and the cache files of
// earlier builds miss.
std::string versioned(const std::string& key) {
    return digest(std::string(kCacheVersion) + key);
}

// Spreads the files over folders named by the first two characters: key "ab12" with index 0 gives
// "ab/ab12.0".
fs::path cacheFile(const fs::path& cache, const std::string& key, std::size_t index = 0) {
    return cache / key.substr(0, 2) / (key + "." + std::to_string(index));
}

// A job needs at least one output; with none, the index would wrap around.
bool isCached(const Job& job, const fs::path& cache) {
    // Outputs are stored in order, so the last one vouches for the rest.
    return fs::exists(cacheFile(cache, job.key, job.outputs.size() - 1));
}

Stamps readStamps(const fs::path& file) {
    Stamps stamps;
    if (!fs::exists(file)) return stamps;
    for (const std::string& line : split(readFile(file), '\n')) {
        // A line holds key, tab and output. Lines of another shape are dropped, which at worst
        // means that their output is built again.
        if (const auto fields = split(line, '\t'); fields.size() == 2) stamps[fields[1]] = fields[0];
    }
    return stamps;
}

void writeStamps(const fs::path& file, const Stamps& stamps) {
    std::string text;
    for (const auto& [output, key] : stamps) text += key + "\t" + output + "\n";
    writeFile(file, text);
}

}  // namespace

void Plan::add(Job job) {
    for (const std::string& output : job.outputs) {
        // Looks only at the start of the path, so callers must pass it normalised.
        if (output.starts_with("..")) throw SourceError(output + " lies outside the built tree");
        const auto [maker, isNew] = makers.emplace(output, job.where);
        if (!isNew) throw SourceError(output + " is already made by " + maker->second);
    }
    // Callers pass plain keys, and this is the one place where they get their version. The
    // overloads below come through here too.
    job.key = versioned(job.key);
    for (Step& part : job.parts) part.key = versioned(part.key);
    jobs.push_back(std::move(job));
}

void Plan::add(const std::string& output, Step step) {
    // Wraps a single step as a job without parts and with one output.
    add({step.where, {output}, step.key, [make = std::move(step.make)](const auto&) { return std::vector{make()}; }});
}

void Plan::addBytes(const std::string& where, const std::string& output, std::string bytes) {
    // The key follows the content, so the same bytes count as unchanged wherever they came from.
    const std::string key = "bytes" + digest(bytes);
    add(output, {where, key, [bytes = std::move(bytes)] { return bytes; }});
}

// Catches std::runtime_error alone; other exceptions pass through. The lock is needed because
// parallel jobs report here, and an identical message is kept only once.
bool Plan::attempt(const std::string& where, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        const std::string message = where + ": error: " + error.what();
        const std::scoped_lock lock(faultsMutex);
        if (std::ranges::find(faults, message) == faults.end()) faults.push_back(message);
        return false;
    }
}

void Plan::makeParts(const std::vector<const Job*>& due, const fs::path& cache) {
    std::vector<const Step*> parts;
    std::set<std::string> seen;
    for (const Job* job : due) {
        if (isCached(*job, cache)) continue;
        for (const Step& part : job->parts) {
            // Jobs may share a part. Taking each key once saves work and keeps two threads from
            // writing the same cache file.
            if (seen.insert(part.key).second) parts.push_back(&part);
        }
    }
    parallelFor(parts.size(), [&](std::size_t index) {
        const Step& part = *parts[index];
        const fs::path file = cacheFile(cache, part.key);
        attempt(part.where, [&] {
            if (!fs::exists(file)) writeFile(file, part.make());
        });
    });
}

bool Plan::run(const Job& job, const Folders& folders) {
    return attempt(job.where, [&] {
        if (!isCached(job, folders.cache)) {
            std::vector<std::string> parts;
            for (const Step& part : job.parts) {
                const fs::path file = cacheFile(folders.cache, part.key);
                // The part's own step has failed by now and makeParts() has recorded why. This
                // adds which output suffers from it.
                if (!fs::exists(file)) throw SourceError(job.outputs.front() + " lacks what " + part.where + " makes");
                parts.push_back(readFile(file));
            }
            std::size_t index = 0;
            for (const std::string& bytes : job.make(parts))
                writeFile(cacheFile(folders.cache, job.key, index++), bytes);
        }
        // Fresh and cached results take the same way out, through the cache.
        for (std::size_t i = 0; i < job.outputs.size(); ++i) {
            writeFile(folders.output / job.outputs[i], readFile(cacheFile(folders.cache, job.key, i)));
        }
    });
}

// `only` limits the build to outputs whose path contains it; an empty text matches them all.
std::size_t Plan::build(const Folders& folders, const std::string& only) {
    Stamps stamps = readStamps(folders.output / kStampFile);
    const auto wanted = [&](const std::string& output) { return output.find(only) != std::string::npos; };
    std::erase_if(stamps, [&](const auto& stamp) {
        // Removes files that no job makes any more, but only those listed in the stamps and
        // covered by `only`.
        const bool stale = wanted(stamp.first) && !makers.contains(stamp.first);
        if (stale) fs::remove(folders.output / stamp.first);
        return stale;
    });

    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        // One outdated output makes the whole job due. An output without a stamp gets an empty one
        // here, which matches no key.
        const bool outdated = std::ranges::any_of(job.outputs, [&](const std::string& output) {
            return wanted(output) && (stamps[output] != job.key || !fs::exists(folders.output / output));
        });
        if (!outdated) continue;
        due.push_back(&job);
        // Matches no key, so a job that fails keeps this stamp and is tried again next time.
        for (const std::string& output : job.outputs) stamps[output] = "pending";
    }
    // Should this run be interrupted, the next one must not trust the files that it was about to replace.
    writeStamps(folders.output / kStampFile, stamps);

    makeParts(due, folders.cache);
    // Not std::vector<bool>, whose packed bits would make threads write to the same byte.
    std::vector<char> succeeded(due.size());
    parallelFor(due.size(), [&](std::size_t index) { succeeded[index] = run(*due[index], folders); });

    std::size_t written = 0;
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (!succeeded[i]) continue;
        for (const std::string& output : due[i]->outputs) stamps[output] = due[i]->key;
        // Counts all outputs of the job, including those that `only` does not match.
        written += due[i]->outputs.size();
    }
    writeStamps(folders.output / kStampFile, stamps);
    return written;
}

}  // namespace tide7::assets
