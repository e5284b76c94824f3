/*
 * Turns a manifest's line for a sound into a step that renders it later. soundStep parses the
 * settings and voices and reads the scores at once; render then has a Studio make each voice with
 * command-line audio programs, mixes them in memory, shapes the result and encodes it. Samples
 * pass between this code and the programs as headerless files of 32-bit floats, so both sides must
 * agree on rate and channels.
 */
#include "tools/sound/Sound.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tide7::assets {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// About 54 dB below full scale, and some 45 dB below the peak to which render brings the mix
// before its effects.
constexpr float kSilence = 0.002F;
constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.03;

/// Interleaved stereo.
using Samples = std::vector<float>;
using Command = std::vector<std::string>;

/// A score, or else the effects of sox that make a sound from nothing.
struct Voice {
    // Empty for a voice made by `recipe`, which is how Studio::play tells the two apart.
    std::string score;
    std::string recipe;
    // Render reads `gain` in decibels and `at` in seconds.
    Params settings;
};

Command operator+(Command command, const Command& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

// Raw files have no header, so sox needs these options before the name of each one.
const Command kRawFormat = {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(kChannels)};

/// A temporary folder in which the audio programs run.
class Studio {
public:
    // Each Studio has a folder of its own because the file names inside are fixed. For the same
    // reason one Studio can do only one job at a time: each result overwrites `out.raw`.
    Studio() {
        std::string name = fs::temp_directory_path() / "tide7-sound-XXXXXX";
        if (!mkdtemp(name.data())) throw SourceError("cannot make a temporary folder");
        folder = name;
    }
    // A copy would delete the folder while the other still used it.
    Studio(const Studio&) = delete;
    ~Studio() {
        // A destructor must not throw, so a failed removal is passed over.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    Samples play(const Voice& voice) const {
        if (voice.score.empty()) {
            // -R seeds sox's random numbers with a fixed value, so that noise comes out the same
            // on each run. -n stands for an input without a file.
            run(Command{"sox", "-R", "-r", std::to_string(kRate), "-n"} + kRawFormat + Command{"out.raw"} +
                tokenise(voice.recipe));
            return load();
        }
        writeFile(folder / "score.abc", voice.score);
        // abc2midi exits with 0 whatever it finds. A warning is a bar of the wrong length, or the like.
        const std::string report = run({"abc2midi", "score.abc", "-o", "score.mid"});
        // npos is the largest value, so the minimum is the earlier of the two words, and npos only
        // if neither occurs.
        if (const auto fault = std::min(report.find("Error"), report.find("Warning")); fault != std::string::npos) {
            throw SourceError("in the score: " + trim(report.substr(fault)));
        }
        run({"fluidsynth", "-niq", "-g", "0.4", "-r", std::to_string(kRate), "-T", "raw", "-O", "float", "-F",
             "out.raw", kSoundFont, "score.mid"});
        return load();
    }

    Samples process(const Samples& samples, const std::string& effects) const {
        convert(samples, kRawFormat + Command{"out.raw"} + tokenise(effects));
        return load();
    }

    std::string encode(const Samples& samples, const std::string& extension) const {
        const std::string file = "sound" + extension;
        // The other formats are made from this 16-bit WAV. A new extension needs a branch here as
        // well as a place in isSound.
        convert(samples, {"-b", "16", "sound.wav"});
        // The mixer goes by a file's content, and cannot read Core Audio's.
        if (extension == ".caf") return readFile(folder / "sound.wav");
        if (extension == ".mp3") run({"lame", "--quiet", "-V", "4", "sound.wav", file});
        // oggenc would otherwise pick a random serial number, and the same sound would give
        // different bytes each time.
        if (extension == ".ogg") run({"oggenc", "--quiet", "--serial", "1", "-q", "4", "-o", file, "sound.wav"});
        return readFile(folder / file);
    }

private:
    /// Runs a program without a shell and returns what it printed.
    std::string run(Command command) const {
        // The pointers lead into `command`, taken by value so that its strings are writable and
        // last until the program ends. The list must end with a null.
        std::vector<char*> arguments;
        for (std::string& argument : command) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        gchar* output = nullptr;
        gchar* errors = nullptr;
        int status = 0;
        // The program starts in the studio's folder, so plain file names refer to files there. The
        // call waits until it exits.
        if (!g_spawn_sync(folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                          &errors, &status, nullptr)) {
            throw SourceError("cannot run " + command.front());
        }
        std::string printed = std::string(output) + errors;
        g_free(output);
        g_free(errors);
        if (status != 0) throw SourceError(command.front() + " failed: " + trim(printed));
        return printed;
    }

    void convert(const Samples& samples, const Command& target) const {
        writeFile(folder / "in.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
        // -D turns off dither, so no noise is added when the floats are reduced to 16 bits.
        run(Command{"sox", "-R", "-D"} + kRawFormat + Command{"in.raw"} + target);
    }

    Samples load() const {
        const std::string bytes = readFile(folder / "out.raw");
        Samples samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    fs::path folder;
};

// Rounds to whole frames before counting both channels, so that the result is even and an offset
// always falls on a left sample. Half a second gives 44100; negative times give 0.
std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate)) * kChannels;
}

// Brings the loudest sample to `decibels` relative to full scale: -9 gives a peak of about 0.355.
// Silent or empty samples throw, as no gain could raise them.
void normalise(Samples& samples, double decibels) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw SourceError("the sound is silent");
    const auto gain = static_cast<float>(std::pow(10, decibels / 20)) / peak;
    for (float& sample : samples) sample *= gain;
}

/// What still rings after the loop's end is heard at its start, so that it has no seam.
void foldIntoLoop(Samples& samples, std::size_t length) {
    // A tail longer than the loop wraps more than once: with a length of 8, samples 9 and 17 both
    // land on 1. The length must not be 0. Resizing also pads a sound shorter than the loop with
    // silence.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// Drops the silence at the end, and eases both ends so that neither clicks.
void trimAndEase(Samples& samples, std::size_t longest) {
    samples.resize(std::min(samples.size(), longest));
    while (!samples.empty() && (std::abs(samples.back()) < kSilence || samples.size() % kChannels != 0)) {
        samples.pop_back();
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The ramps count samples of both channels: 0.002 seconds are 176 samples, so sample 88 is
        // halved. The first and last samples become 0, and where the ramps of a short sound
        // overlap the lower one counts.
        const auto share = [](std::size_t done, double seconds) { return float(done) / float(toSamples(seconds)); };
        samples[i] *= std::min({1.F, share(i, kFadeIn), share(samples.size() - 1 - i, kFadeOut)});
    }
}

std::string render(const std::vector<Voice>& voices, const Params& settings, const std::string& extension) {
    const Studio studio;
    Samples mix;
    for (const Voice& voice : voices) {
        Samples samples = studio.play(voice);
        // Voices are levelled before mixing, so `gain` sets a voice's peak however loud its
        // program made it.
        normalise(samples, numberOr(voice.settings, "gain", 0));
        const std::size_t start = toSamples(numberOr(voice.settings, "at", 0));
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
    }
    // Leaves room for effects that raise the level.
    constexpr double kHeadroom = -9;
    normalise(mix, kHeadroom);
    if (settings.contains("effects")) mix = studio.process(mix, settings.at("effects"));

    // A loop is not eased, since fades would be heard as a dip at the seam. `length` is read only
    // when there is no loop.
    if (const std::size_t loop = toSamples(numberOr(settings, "loop", 0)); loop > 0) {
        foldIntoLoop(mix, loop);
    } else {
        trimAndEase(mix, settings.contains("length") ? toSamples(numberOr(settings, "length", 0)) : mix.size());
    }
    // Comes after folding, which adds samples together and may raise the peak.
    normalise(mix, numberOr(settings, "peak", -3));
    return studio.encode(mix, extension);
}

/// `file.abc`, or the tune `file.abc#X` of a file with several.
std::string readScore(const std::string& reference, const fs::path& folder) {
    const auto parts = split(reference, '#');
    // The added line break lets a tune on the very first line match the search below.
    std::string score = "\n" + readFile(folder / parts[0]);
    if (parts.size() == 1) return score.substr(1);
    // The closing line break keeps tune 1 from matching "X:12".
    const auto start = score.find("\nX:" + parts[1] + "\n");
    if (start == std::string::npos) throw SourceError("no tune '" + reference + "'");
    // Ends with the line break before the next tune. For the last tune, the count runs past the
    // end and substr stops there.
    return score.substr(start + 1, score.find("\nX:", start + 1) - start);
}

}  // namespace

bool isSound(const fs::path& output) {
    const fs::path extension = output.extension();
    return extension == ".mp3" || extension == ".ogg" || extension == ".caf";
}

Step soundStep(const std::string& where, const Variant& line, const fs::path& folder) {
    const std::string extension = fs::path(line.output).extension();
    std::string key = "sound" + extension;
    std::vector<std::string> tokens;
    // The key takes the tokens after substitution, so variants with different parameters get
    // different keys.
    for (const std::string& token : line.tokens) key += " " + tokens.emplace_back(substitute(token, line.params));

    // Settings before the first voice apply to the whole sound; those after a voice's first token
    // belong to that voice.
    const auto firstVoice = std::ranges::find_if(tokens, [](const std::string& token) { return !toSetting(token); });
    Params settings;
    assignSettings({tokens.begin(), firstVoice}, settings);
    std::vector<Voice> voices;
    for (const Tokens layer : splitLayers({firstVoice, tokens.end()})) {
        Voice& voice = voices.emplace_back();
        if (layer.front().starts_with('"')) {
            voice.recipe = unquote(layer.front());
        } else {
            // Stores the score and also adds its text to the key, so that editing the file changes
            // the key even though the line stays the same.
            key += voice.score = readScore(layer.front(), folder);
        }
        assignSettings(layer.subspan(1), voice.settings);
    }
    // The lambda copies what it captures, so it may run after this function's locals are gone.
    return {where, key, [=] { return render(voices, settings, extension); }};
}

}  // namespace tide7::assets
