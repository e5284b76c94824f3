/*
 * Walks the source folder and fills a Plan with the jobs that build the assets. read() takes the
 * kit manifest first, since the others start from its settings, and then visits the remaining
 * files. Within a manifest, a line is either a directive that changes the state for the lines
 * after it or the recipe for a picture or sound. Pictures are composed at once but painted only
 * when the plan runs. Sheets and the full-detail list gather across manifests and are planned at
 * the end. Faults are caught by line or file, so one run can report several.
 */
#include "tools/Catalogue.h"

#include "engine/render/FullDetail.h"
#include "objects/RouteConverter.h"
#include "tools/data/Formations.h"
#include "tools/data/Tables.h"
#include "tools/picture/Composer.h"
#include "tools/picture/Sheet.h"
#include "tools/sound/Sound.h"
#include "util/PackageCipher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace tide7::assets {
namespace {

constexpr PackageCipher::Key kPackageKey = {TIDE7_PACKAGE_KEY};
constexpr int kDeepestInclude = 8;

// The English version lies in an "en" folder beside the other: "ui/a.png" becomes "ui/en/a.png".
std::string englishTwin(const fs::path& output) {
    return output.parent_path() / "en" / output.filename();
}

// Encrypts the picture in place and puts a plain header before it: the signature, then zero bytes
// up to kHeaderSize.
std::string toPackage(std::string png) {
    PackageCipher(kPackageKey).apply({reinterpret_cast<unsigned char*>(png.data()), png.size()});
    std::string header(PackageCipher::kSignature.begin(), PackageCipher::kSignature.end());
    header.resize(PackageCipher::kHeaderSize);
    return header + png;
}

std::string toRouteFile(const std::string& xml) {
    RouteMap routes;
    if (!RouteConverter::readXML(xml, routes)) throw SourceError("the routes are not XML");
    return RouteConverter::toBinary(routes);
}

// The step's key must name everything that decides its bytes, or the cache would hand out an old
// picture. That is the fingerprint, the format and, for packages, the package key.
Step pictureStep(const std::string& where, Layer picture, const std::string& extension) {
    std::string key = picture.fingerprint() + extension;
    if (extension == ".qzp") {
        for (const std::uint32_t word : kPackageKey) key += " " + std::to_string(word);
    } else if (extension != ".png" && extension != ".jpg") {
        throw SourceError("cannot make a '" + extension + "' file");
    }
    // Copies of the step share the one picture through the pointer, and the painting waits until
    // the step is run.
    return {where, key, [picture = std::make_shared<Layer>(std::move(picture)), extension] {
                const Image image = picture->paint(kDensity);
                return extension == ".jpg"   ? image.toJpeg()
                       : extension == ".qzp" ? toPackage(image.toPng())
                                             : image.toPng();
            }};
}

fs::path installedFont(const std::string& name) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) throw SourceError("'" + name + "' is not the name of a font");
    // Fontconfig expects both substitutions, in this order, before a pattern is matched.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    // Gives an empty text when there is no match or the property is not set, so the family check
    // below fails for a missing match as well.
    const auto property = [&](const char* key) -> std::string {
        FcChar8* value = nullptr;
        if (match) FcPatternGetString(match.get(), key, 0, &value);
        return value ? reinterpret_cast<const char*>(value) : "";
    };
    // Fontconfig always offers something.
    if (property(FC_FAMILY) != split(name, ':').front()) throw SourceError("the font '" + name + "' is not installed");
    // The check above compares only the part before the first colon, so "Some Font:bold" needs the
    // family "Some Font".
    return property(FC_FILE);
}

/// Reads the sources into a plan.
class Catalogue {
public:
    Catalogue(Plan& plan, const fs::path& sources) : plan(plan), sources(sources), library(sources) {}

    void read() {
        const fs::path kitManifest = sources / "kit" / "manifest.txt";
        // Read before all others because readManifest() copies its vocabulary and parameters into
        // each manifest. The loop below passes over it, or its outputs would be claimed twice.
        if (fs::exists(kitManifest)) kit = readManifest(kitManifest);
        std::vector<fs::path> tables;
        for (const fs::path& file : filesBelow(sources)) {
            if (file.extension() == ".strings") tables.push_back(file);
            if (file != kitManifest) plan.attempt(file, [&] { readSource(file); });
        }
        planTexts(plan, tables);
        // Sheets wait until here because several manifests may add pictures to the same one.
        for (const auto& [path, sheet] : sheets) {
            plan.attempt(sheet.where, [&] {
                plan.add(sheetJob(sheet.where, path, sheet.chinese, sheet.detail));
                if (sheet.localised) plan.add(sheetJob(sheet.where, englishTwin(path), sheet.english, sheet.detail));
            });
        }
        if (!fullDetail.empty()) plan.addBytes(fullDetailWhere, std::string(kFullDetailList), fullDetail);
    }

private:
    // Both maps hold the same names. A picture without an English version puts the same step in
    // both, so the English sheet is complete.
    struct Sheet {
        std::string where;
        bool localised = false;
        int detail = kFullDetail;
        std::map<std::string, Step> chinese, english;
    };

    /// What the lines of a manifest have set so far.
    struct Manifest {
        // The folder stays that of the outermost manifest, even while an included file is read.
        Origin origin;
        Vocabulary vocabulary;
        Params params;
        // Null outside `sheet` and `end`, where each picture becomes a file of its own.
        Sheet* sheet = nullptr;
        int includeDepth = 0;
    };

    // Files with other names or extensions make nothing by themselves; manifests may still refer
    // to them.
    void readSource(const fs::path& file) {
        const fs::path twin = file.lexically_relative(sources);
        if (file.filename() == "manifest.txt") {
            readManifest(file);
        } else if (file.extension() == ".particles") {
            planParticles(plan, file, twin.parent_path());
        } else if (file.extension() == ".routes") {
            plan.addBytes(file, fs::path(twin).replace_extension(".bat"), toRouteFile(expandFormations(plan, file)));
        } else if (file.extension() == ".layout") {
            const std::string layout = readFile(file);
            // A layout is written once for each language: "{lang}a.png" becomes "a.png" here and
            // "en/a.png" in the twin.
            plan.addBytes(file, twin, replaceAll(layout, "{lang}", ""));
            plan.addBytes(file, englishTwin(twin), replaceAll(layout, "{lang}", "en/"));
        }
    }

    Manifest readManifest(const fs::path& file) {
        Manifest manifest{{file.parent_path()}, kit.vocabulary, kit.params};
        readLines(file, manifest);
        return manifest;
    }

    void readLines(const fs::path& file, Manifest& manifest) {
        for (const Statement& statement : readStatements(file)) {
            // Each statement is tried on its own, so a faulty line does not hide the faults after
            // it.
            plan.attempt(statement.where, [&] {
                if (readDirective(statement, manifest)) return;
                // Uses the parameters as they stand at this line; a later `set` does not reach
                // back. One line may expand to several outputs.
                for (const Variant& line : expand(statement.text, manifest.params))
                    addOutput(statement.where, line, manifest);
            });
        }
    }

    // Looks beside the manifest first and then below the top source folder. relative_path() drops
    // a leading slash, which would otherwise lead out of both.
    fs::path sourcePath(const std::string& name, const Manifest& manifest) const {
        const fs::path beside = manifest.origin.folder / fs::path(name).relative_path();
        return fs::exists(beside) ? beside : sources / fs::path(name).relative_path();
    }

    // Names count from the manifest's own folder: in "ui", "a.png" gives "ui/a.png" and "../a.png"
    // gives "a.png". A leading slash counts from the top of the built tree, so "/data/a.png" gives
    // "data/a.png".
    std::string outputPath(const std::string& name, const Manifest& manifest) const {
        return (manifest.origin.folder.lexically_relative(sources) / name).lexically_normal().relative_path();
    }

    // Carries out the statement if its first word is a directive. False means that the line
    // describes an output instead.
    bool readDirective(const Statement& statement, Manifest& manifest) {
        const auto tokens = tokenise(statement.text);
        const std::string& word = tokens.front();
        const auto argument = [&](std::size_t index) {
            if (index >= tokens.size()) throw SourceError("'" + word + "' needs more");
            return unquote(tokens[index]);
        };
        if (word == "from") {
            manifest.origin.from = library.find(argument(1), manifest.origin.folder, nullptr).file;
            if (!manifest.origin.from) throw SourceError("no file '" + argument(1) + "'");
        } else if (word == "set") {
            assignSettings(Tokens(tokens).subspan(1), manifest.params);
        } else if (word == "style") {
            // Must come before the subspan: argument() throws when the name is missing, while
            // subspan(2) would reach past the end.
            const std::string name = argument(1);
            manifest.vocabulary.addStyle(name, Tokens(tokens).subspan(2), manifest.params);
        } else if (word == "define") {
            // Checked first for the same reason, as tokens.begin() + 2 needs at least two tokens.
            const std::string name = argument(1);
            manifest.vocabulary.defines[name] = {{tokens.begin() + 2, tokens.end()}, manifest.origin};
        } else if (word == "include") {
            // No chain of files is followed; more than eight nested includes are simply taken for
            // a loop.
            if (manifest.includeDepth == kDeepestInclude) throw SourceError("a file includes itself");
            ++manifest.includeDepth;
            // The included lines share this manifest, so what they set stays in force afterwards.
            // attempt() holds back their errors, which would otherwise skip the decrement below.
            plan.attempt(statement.where, [&] { readLines(sourcePath(argument(1), manifest), manifest); });
            --manifest.includeDepth;
        } else if (word == "sheet") {
            // Naming a sheet again reopens it. The pointer stays good because a std::map does not
            // move its entries when others are added.
            manifest.sheet = &sheets[outputPath(argument(1), manifest)];
            manifest.sheet->where = statement.where;
            for (const std::string& token : tokens) {
                constexpr std::string_view kDetail = "detail=";
                manifest.sheet->localised |= token == "localised";
                if (token.starts_with(kDetail))
                    manifest.sheet->detail = static_cast<int>(toNumber(token.substr(kDetail.size())));
            }
        } else if (word == "end") {
            manifest.sheet = nullptr;
        } else if (word == "full-detail") {
            if (tokens.size() < 2) throw SourceError("'full-detail' names the pictures to keep");
            fullDetailWhere = statement.where;
            // Both languages: a line too many is harmless, one too few would halve the English picture.
            for (const std::string& token : Tokens(tokens).subspan(1)) {
                const std::string output = outputPath(unquote(token), manifest);
                fullDetail += output + "\n" + englishTwin(output) + "\n";
            }
        } else if (word == "copy") {
            // A single name serves as both output and source. With two, the first is the output.
            const std::string source = argument(tokens.size() > 2 ? 2 : 1);
            plan.addBytes(statement.where, outputPath(argument(1), manifest), readFile(sourcePath(source, manifest)));
        } else if (word == "routes") {
            plan.addBytes(statement.where, outputPath(argument(1), manifest),
                          toRouteFile(readFile(sourcePath(argument(2), manifest))));
        } else if (word == "font") {
            plan.addBytes(statement.where, outputPath(argument(1), manifest), readFile(installedFont(argument(2))));
        } else {
            return false;
        }
        return true;
    }

    void addOutput(const std::string& where, const Variant& line, const Manifest& manifest) {
        const std::string output = outputPath(line.output, manifest);
        if (isSound(output)) {
            plan.add(output, soundStep(where, line, manifest.origin.folder));
            return;
        }
        Composer composer(library, manifest.vocabulary, manifest.origin);
        // Parts of a sheet are kept as PNG whatever extension the line gives.
        const std::string extension = manifest.sheet ? ".png" : fs::path(output).extension();
        const Step chinese = pictureStep(where, composer.compose(line, "zh"), extension);
        const bool localised = composer.isLocalised();
        // Without anything localised, both languages share one step and no English file is planned
        // for a single picture.
        const Step english = localised ? pictureStep(where, composer.compose(line, "en"), extension) : chinese;

        if (Sheet* sheet = manifest.sheet) {
            // emplace() leaves an earlier picture of the same name in place, so `first` can tell
            // who made it.
            const auto [first, isNew] = sheet->chinese.emplace(line.output, chinese);
            if (!isNew) throw SourceError(line.output + " is already made by " + first->second.where);
            sheet->english.emplace(line.output, english);
            // One localised picture is enough for the whole sheet to get an English twin.
            sheet->localised |= localised;
        } else {
            plan.add(output, chinese);
            if (localised) plan.add(englishTwin(output), english);
        }
    }

    Plan& plan;
    fs::path sources;
    SvgLibrary library;
    Manifest kit;
    std::map<std::string, Sheet> sheets;
    // The lines of the list of pictures kept at full detail, and the last manifest line that added to it.
    std::string fullDetail;
    std::string fullDetailWhere;
};

}  // namespace

// Later steps work out relative paths from the text alone, hence the canonical folder without
// links or dots. The Catalogue is gone when this returns, so the jobs in the plan must own what
// they need.
void planAssets(Plan& plan, const fs::path& sources) {
    if (!fs::is_directory(sources)) throw SourceError("no folder " + sources.string());
    Catalogue(plan, fs::canonical(sources)).read();
}

}  // namespace tide7::assets
