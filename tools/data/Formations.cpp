/*
 * Expands a script of swimming formations into XML, with one `PathSet` for each variant of a
 * `group` statement. `Expander` reads statements in order and keeps what `set`, `shape`, `scores`
 * and `lengths` give, so these must come before the groups that use them, and they carry over
 * between included files. A group is split into layers; `formation` lays out and times the members
 * of each, `addGroup` reflects and sorts them, and `record` writes them. Each statement runs in
 * `Plan::attempt`, so a fault in one does not stop the next.
 */
#include "tools/data/Formations.h"

#include "tools/base/Statement.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace tide7::assets {
namespace {

using Point = std::complex<double>;

// Points are complex numbers with x as the real part. y grows upwards, since the top edge is at
// 640.
constexpr Point kSea = {960, 640};
// Multiplying by this turns a direction a quarter to the left: heading right (1, 0) becomes up (0,
// 1).
constexpr Point kLeftTurn = {0, 1};
// Serves both as the sample count in `curveLength` and as the number of steps over which `record`
// spreads the duration.
constexpr double kRouteSteps = 80;
constexpr double kPushStep = 5;
/// A perfectly straight curve has no closed form for its length.
constexpr double kLeastBow = 3;

/// A reflection of the sea.
struct View {
    Point operator()(Point p) const {
        return {mirrored ? kSea.real() - p.real() : p.real(), flipped ? kSea.imag() - p.imag() : p.imag()};
    }
    // Two equal reflections cancel out, and the order does not matter: `mirror` inside `mirror` is
    // the plain view again.
    View then(View next) const { return {mirrored != next.mirrored, flipped != next.flipped}; }

    bool mirrored = false;
    bool flipped = false;
};

// In a layer these words are taken out before the formation is read, so a shape with one of these
// names could not be used.
const std::map<std::string, View> kViews = {
    {"mirror", {true, false}}, {"flip", {false, true}}, {"opposite", {true, true}}};

// `kind` counts from 1 and picks the entry `kind - 1` of `scores` and `lengths`. `control` belongs
// to the first piece of the curve; `record` derives the second.
struct Swimmer {
    int kind = 0;
    Point from, to, control;
    int pieces = 1;
    double delay = 0;
    double duration = 0;
    Params params;
};

/// `L300`, `R300`, `T480` or `B480`.
Point edgePoint(const std::string& text) {
    // Empty text already fails here as not being a number.
    const double along = toNumber(text.substr(text.empty() ? 0 : 1));
    switch (text[0]) {
        case 'L': return {0, along};
        case 'R': return {kSea.real(), along};
        case 'B': return {along, 0};
        case 'T': return {along, kSea.imag()};
        default: throw SourceError("'" + text + "' is not on an edge");
    }
}

double distanceOffScreen(Point p) {
    // Positive outside the sea and negative within it, measured along the axis that is furthest
    // out: (970, 300) gives 10.
    return std::max({-p.real(), p.real() - kSea.real(), -p.imag(), p.imag() - kSea.imag()});
}

double curveLength(Point from, Point control, Point to) {
    double length = 0;
    for (int step = 0; step < kRouteSteps; ++step) {
        const double t = (step + .5) / kRouteSteps;
        // Adds up the speed of a quadratic curve at the middle of each of the 80 steps. With the
        // control point halfway along a chord of 100, each sample adds 100 / 80, which makes 100.
        length += 2 * std::abs((1 - t) * (control - from) + t * (to - control)) / kRouteSteps;
    }
    return length;
}

std::string element(const std::string& name, double value) {
    return "<" + name + ">" + toText(value) + "</" + name + ">";
}

std::string elements(const std::string& name, Point point) {
    return element(name + "X", std::round(point.real())) + element(name + "Y", std::round(point.imag()));
}

class Expander {
public:
    explicit Expander(Plan& plan) : plan(plan) {}

    void read(const fs::path& file, View view) {
        // Holds only the files now being read, so a file may be included several times in a row
        // but not from within itself.
        if (std::ranges::count(including, file) > 0) throw SourceError("a file includes itself");
        including.push_back(file);
        for (const Statement& statement : readStatements(file)) {
            plan.attempt(statement.where, [&] { readStatement(statement.text, file.parent_path(), view); });
        }
        including.pop_back();
    }

    std::string document() const { return "<Routes>\n" + groups + "</Routes>\n"; }

private:
    void readStatement(const std::string& text, const fs::path& folder, View view) {
        const auto tokens = tokenise(text);
        const std::string& word = tokens.front();
        if (tokens.size() < 2) throw SourceError("'" + word + "' needs more");
        const Tokens rest = Tokens(tokens).subspan(1);
        if (word == "group") {
            // `expand` takes the first token as an output, so it gets the whole text; the word
            // `group` lands in `output`, which `addGroup` does not use.
            for (const Variant& line : expand(text, params)) addGroup(line, view);
        } else if (word == "include") {
            if (rest.size() > 1 && !kViews.contains(rest[1])) throw SourceError("no reflection '" + rest[1] + "'");
            // Paths are relative to the including file. The reflection is combined with the one
            // already in force, so nested includes add up.
            read(folder / rest[0], rest.size() > 1 ? view.then(kViews.at(rest[1])) : view);
        } else if (word == "shape") {
            // Stored without substitution, so that its expressions are worked out for each member
            // in `formation`.
            shapes[rest[0]].assign(rest.begin() + 1, rest.end());
        } else if (word == "set") {
            assignSettings(rest, params);
        } else if (word == "scores" || word == "lengths") {
            // Appends, so a list may go on over several statements, and the position in it is the
            // kind.
            std::ranges::transform(rest, std::back_inserter(word == "scores" ? scores : lengths), toNumber);
        } else {
            throw SourceError("no statement '" + word + "'");
        }
    }

    void addGroup(const Variant& line, View view) {
        std::vector<Swimmer> group;
        for (const Tokens tokens : splitLayers(line.tokens)) {
            std::vector<View> views = {view};
            std::vector<std::string> rest;
            for (const std::string& token : tokens) {
                if (kViews.contains(token)) {
                    // Adds a reflected copy and keeps the plain one: `mirror flip` gives three
                    // swimmers for each member. A reflection leaves lengths and times as they are.
                    views.push_back(view.then(kViews.at(token)));
                } else {
                    rest.push_back(token);
                }
            }
            for (const Swimmer& swimmer : formation(rest, line.params)) {
                for (const View reflect : views) {
                    Swimmer& copy = group.emplace_back(swimmer);
                    for (Point* point : {&copy.from, &copy.to, &copy.control}) *point = reflect(*point);
                }
            }
        }
        // A school scatters from the fish that was hit to those behind it, so records go in swimming order.
        std::ranges::stable_sort(group, {}, &Swimmer::delay);
        groups += "<PathSet>\n";
        // After sorting, the first has the smallest delay, so times are written relative to it and
        // the group starts at 0.
        for (const Swimmer& swimmer : group) groups += record(swimmer, group.front().delay);
        groups += "</PathSet>\n";
    }

    /// `KIND FROM TO [SHAPE] settings`, read once for each member.
    std::vector<Swimmer> formation(Tokens tokens, const Params& inherited) const {
        if (tokens.size() < 3) throw SourceError("a formation needs a kind, a start and an end");
        // The fourth token is a shape only if one of that name is known; otherwise it is read as a
        // setting.
        const bool shaped = tokens.size() > 3 && shapes.contains(tokens[3]);
        std::vector<Swimmer> members;
        double count = 1;
        // The first round runs before `n` is known, so there is at least one member. With `n=3`,
        // `k` takes the values 0, 1 and 2, and the settings are worked out again for each.
        for (int k = 0; k < count; ++k) {
            Swimmer& member = members.emplace_back(Swimmer{.params = inherited});
            Params& own = member.params;
            own["k"] = toText(k);
            assignSettings(tokens.subspan(shaped ? 4 : 3), own);
            // Comes after the line's own settings, so a shape can use them, and wins where both
            // set the same name.
            if (shaped) assignSettings(shapes.at(tokens[3]), own);
            count = numberOr(own, "n", 1);
            member.kind = static_cast<int>(toNumber(substitute(tokens[0], own)));
            if (member.kind < 1 || member.kind > std::min(std::ssize(scores), std::ssize(lengths))) {
                throw SourceError("no kind " + std::to_string(member.kind));
            }
            member.from = edgePoint(substitute(tokens[1], own));
            member.to = edgePoint(substitute(tokens[2], own));
            // `heading` divides by the distance between the two, so they must differ.
            if (member.from == member.to) throw SourceError("a lane ends where it starts");
            // Positive values shift to the left of the heading. Both ends move alike, so the lane
            // stays parallel. `side` and `aside` add up, so a shape can set one and the line the
            // other.
            const Point aside = heading(member) * kLeftTurn * (numberOr(own, "side", 0) + numberOr(own, "aside", 0));
            member.from += aside;
            member.to += aside;
        }
        // All start equally far out, so that the formation keeps its shape on a curve.
        const double lead = pushNeeded(members, &Swimmer::from, -1);
        // Both pushes are worked out before `shapeRoute` moves the ends they are measured from.
        const double overrun = pushNeeded(members, &Swimmer::to, 1);
        for (Swimmer& member : members) shapeRoute(member, lead, overrun);
        return members;
    }

    static Point heading(const Swimmer& swimmer) {
        return (swimmer.to - swimmer.from) / std::abs(swimmer.to - swimmer.from);
    }

    /// How far along their lanes the members must go on for each to be off the screen by its length.
    double pushNeeded(const std::vector<Swimmer>& members, Point Swimmer::*end, double direction) const {
        // Tries 0, 5, 10 and so on until no member shows. For a level lane from `L300` and a
        // length of 62 the result is 65, the first step that is far enough.
        double push = 0;
        const auto shows = [&](const Swimmer& member) {
            return distanceOffScreen(member.*end + heading(member) * direction * push) < lengths[member.kind - 1];
        };
        while (std::ranges::any_of(members, shows)) push += kPushStep;
        return push;
    }

    static void shapeRoute(Swimmer& swimmer, double lead, double overrun) {
        const auto number = [&](const char* name) { return numberOr(swimmer.params, name, 0); };
        const double speed = number("speed");
        if (speed <= 0) throw SourceError("a formation needs a speed");
        const Point ahead = heading(swimmer);
        swimmer.from -= ahead * lead;
        swimmer.to += ahead * overrun;

        // A weave swings to one side and then to the other, which takes two curves that meet
        // halfway. Its amount then replaces `bow`.
        swimmer.pieces = number("weave") != 0 ? 2 : 1;
        const Point pieceEnd = swimmer.from + (swimmer.to - swimmer.from) / double(swimmer.pieces);
        const double bow = number(swimmer.pieces == 2 ? "weave" : "bow");
        // A curve bulges half as far as its control point lies from the chord.
        swimmer.control = (swimmer.from + pieceEnd) / 2.0 + ahead * kLeftTurn * 2.0 * (bow == 0 ? kLeastBow : bow);
        // The second piece is the first turned about the middle, so it has the same length and
        // only one is measured.
        swimmer.duration = swimmer.pieces * curveLength(swimmer.from, swimmer.control, pieceEnd) / speed;
        // `back` and `behind` are distances, turned into time by the speed. The lead is taken off
        // so that the swimmer reaches its edge at about `at`: with `at` 2, lead 65 and speed 130
        // it starts at 1.5.
        swimmer.delay = number("at") + (number("back") + number("behind") - lead) / speed;
    }

    std::string record(const Swimmer& swimmer, double start) const {
        const double step = swimmer.duration / kRouteSteps / numberOr(swimmer.params, "slowdown", 1);
        // The first control point turned about the middle of the route: from (0, 0) to (800, 0), a
        // control at (200, 100) gives (600, -100). With one piece the point is simply repeated.
        const Point secondControl = swimmer.pieces == 2 ? swimmer.from + swimmer.to - swimmer.control : swimmer.control;
        // Direction is read from the reflected ends, so a mirrored copy faces the other way.
        // `faceTo` is 1 for heading left and -1 otherwise, also for a vertical lane.
        return "<Path>" + element("fishId", swimmer.kind) + element("fishScore", scores[swimmer.kind - 1]) +
               element("pathType", swimmer.pieces) +
               element("faceTo", swimmer.to.real() < swimmer.from.real() ? 1 : -1) +
               element("addTime", swimmer.delay - start) + element("speed", step) + "<points>" +
               elements("from", swimmer.from) + elements("to", swimmer.to) + elements("control1", swimmer.control) +
               elements("control2", secondControl) + "</points></Path>\n";
    }

    Plan& plan;
    Params params;
    std::map<std::string, std::vector<std::string>> shapes;
    std::vector<double> scores, lengths;
    std::vector<fs::path> including;
    std::string groups;
};

}  // namespace

std::string expandFormations(Plan& plan, const fs::path& file) {
    Expander expander(plan);
    // Runs outside `attempt`, so when the top file cannot be read the fault goes to the caller.
    expander.read(file, {});
    return expander.document();
}

}  // namespace tide7::assets
