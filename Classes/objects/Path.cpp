/*
 * Turns a fish's curve into a single action that moves and turns it. `getFishActionArrayF` takes
 * points from `getSamples`, works out a heading between neighbours and gives both lists to
 * `FollowRoute`, which interpolates between them. Even spacing comes from `getInvertL`, which
 * searches for the curve parameter at a wanted arc length with the help of `getLength` and
 * `getspeed`. These share the coefficients a, b and k, which `getLength` refits on each call, so
 * `getspeed` is valid only after it.
 */
#include "objects/Path.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "util/GameTools.h"
#include "util/RandomValue.h"

namespace tide7 {
namespace {

constexpr int kMostNewtonSteps = 16;
constexpr int kFleeLift = 30;

// Moves a node from point to point and turns it from heading to heading, a step of time for each. It stands
// for the hundreds of moves and turns that a route would otherwise be.
class FollowRoute : public Action {
public:
    // The base class is initialised first, so the size is read before `points` is moved from. With
    // 80 points and steps of 0.05 s the action lasts 4 s. The list of points must not be empty, as
    // `legAt` subtracts 1 from its size.
    FollowRoute(std::vector<Point> points, std::vector<float> headings, double stepSeconds)
        : Action(stepSeconds * static_cast<double>(points.size())),
          points_(std::move(points)),
          headings_(std::move(headings)) {}

    void seek(double time) override {
        // A duration of zero counts as finished and puts the node at the last point.
        const double steps = (duration() > 0 ? time / duration() : 1) * static_cast<double>(points_.size());
        const auto [from, to, moved] = legAt(points_, startPoint_, steps);
        target()->setPosition(from + (to - from) * moved);
        if (headings_.empty()) return;
        const auto [before, after, turned] = legAt(headings_, startHeading_, steps);
        // `remainder` gives a difference within 180 degrees either way, so the fish turns the
        // shorter way. From 350 to 10 it is 20, not -340: halfway the rotation is 10 - 20 * 0.5 =
        // 0.
        target()->setRotation(after - std::remainder(after - before, 360.f) * (1 - turned));
    }

private:
    template <class T>
    struct Leg {
        T from;
        T to;
        float progress;
    };

    template <class T>
    static Leg<T> legAt(const std::vector<T>& stops, T start, double steps) {
        // Leg 0 runs from where the node stood to the first stop. At 2.25 steps the index is 2: a
        // quarter of the way from stop 1 to stop 2. Past the last stop the index and the progress
        // are both capped, so the shorter list of headings holds its final value while the points
        // go on.
        const std::size_t index = std::min(static_cast<std::size_t>(steps), stops.size() - 1);
        return {index == 0 ? start : stops[index - 1], stops[index],
                static_cast<float>(std::min(steps - static_cast<double>(index), 1.0))};
    }

    void onStart() override {
        startPoint_ = target()->position();
        startHeading_ = target()->rotation();
    }

    std::vector<Point> points_;
    std::vector<float> headings_;
    Point startPoint_;
    float startHeading_ = 0;
};

Point pointOnCurve(Point start, Point control, Point end, double t) {
    const auto along = [t](double p0, double p1, double p2) {
        return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
    };
    return {along(start.x, control.x, end.x), along(start.y, control.y, end.y)};
}

int drawBetween(float one, float other) {
    // The ends are put in order and cut to whole numbers: 12.9 and 3.2 draw from 3 to 12.
    return createRandomValueInt(static_cast<int>(std::min(one, other)), static_cast<int>(std::max(one, other)));
}

}  // namespace

Path::Path(Point from, Point control1, Point to, float fishSpeed)
    : fishSpeed(fishSpeed), from(from), to(to), control1(control1) {}

Action* Path::getFishActionArrayF(int /*facing*/) {
    std::vector<Point> samples = getSamples();
    std::vector<float> headings;
    headings.reserve(samples.size());
    for (std::size_t i = 2; i < samples.size(); ++i) {
        if (const float heading = getR(samples[i - 1], samples[i]); heading != 0) headings.push_back(heading);
    }
    // Two pieces have twice the points, so the step is halved to keep the total time. At a
    // `fishSpeed` of 0.1, both 80 * 0.1 and 160 * 0.05 make 8 s.
    return make<FollowRoute>(std::move(samples), std::move(headings), double{fishSpeed} / bezierType);
}

std::vector<Point> Path::getSamples() {
    const bool twoPieces = bezierType == kTwoPieces;
    // Mirroring the first control point through the middle gives both pieces the same direction
    // where they join, so there is no kink. This also sets `middle`, which `getLength` needs as
    // the end of the first piece.
    if (twoPieces) control2 = getControllerPos(getPathMiddlePos(), control1);
    const double length = getLength(1);

    std::vector<Point> samples(twoPieces ? 2 * kSamplesPerPiece : kSamplesPerPiece);
    for (int i = 0; i < kSamplesPerPiece; ++i) {
        const double share = static_cast<double>(i) / kSamplesPerPiece;
        // Sample 40 on a piece of length 800 looks for the parameter at arc length 400, starting
        // from a guess of 0.5.
        const double t = getInvertL(share, share * length);
        samples[i] = pointOnCurve(from, control1, firstPieceEnd(), t);
        if (twoPieces) samples[kSamplesPerPiece + i] = pointOnCurve(middle, control2, to, t);
    }
    return samples;
}

void Path::getFleePath(Point start) {
    // The new start must be in place before the middle is worked out from it.
    from = start;
    getPathMiddlePos();
    if (bezierType == kTwoPieces) {
        control1 = {drawBetween(middle.x, from.x), drawBetween(middle.y, from.y)};
        control2 = getControllerPos(middle, control1);
    } else {
        // The bend lies up to 30 above the middle: for a middle at 200, between 200 and 230.
        control1 = {middle.x, drawBetween(middle.y, middle.y + kFleeLift)};
    }
}

Point Path::getPathMiddlePos() {
    return middle = (from + to) / 2;
}

void Path::fitSpeed() {
    // The curve's derivative is 2 * bend * t + launch, and a, b and k come from squaring its
    // length. From (0, 0) by (50, 0) to (100, 0), bend is 0 and launch is 100, so a and b are 0, k
    // is 10000 and the speed is 100 throughout.
    const Point bend = firstPieceEnd() + from - control1 * 2;
    const Point launch = (control1 - from) * 2;
    const double f = std::trunc(bend.x), g = std::trunc(bend.y);
    const double h = std::trunc(launch.x), l = std::trunc(launch.y);
    a = 4 * (f * f + g * g);
    b = 4 * (f * h + g * l);
    k = h * h + l * l;
}

double Path::getLength(double t) {
    fitSpeed();
    const double speed = getspeed(t);
    const double rootA = std::sqrt(a);
    const double logs = std::log((b + 2 * std::sqrt(a * k)) / (b + 2 * rootA * speed + 2 * a * t));
    const double length =
        (2 * rootA * (b * (speed - std::sqrt(k)) + 2 * a * t * speed) + (b * b - 4 * a * k) * logs) / (8 * a * rootA);
    // The closed form divides by zero, or takes its logarithm, when the curve is a straight line.
    return std::isfinite(length) ? length : integrateSpeed(t);
}

// By midpoints, which is exact on a straight line as long as the fish does not turn back.
double Path::integrateSpeed(double t) const {
    constexpr int kSlices = 8;
    const double slice = t / kSlices;
    double length = 0;
    for (int i = 0; i < kSlices; ++i) length += getspeed((i + 0.5) * slice) * slice;
    return length;
}

double Path::getspeed(double t) const {
    // Rounding can push the sum slightly below zero, where the root would not be a number.
    return std::sqrt(std::max(a * t * t + b * t + k, 0.0));
}

double Path::getInvertL(double guess, double arcLength) {
    double t = guess;
    for (int step = 0; step < kMostNewtonSteps; ++step) {
        // A Newton step: the missing length divided by the speed is the change in t. A speed of
        // zero gives no finite result, and the guess is returned instead.
        const double lacking = arcLength - getLength(t);
        const double next = t + lacking / getspeed(t);
        if (!std::isfinite(next)) break;
        // Only whole parts are compared, so going from 0.4 to 0.45 already counts as settled and
        // returns 0.45.
        if (std::trunc(next) == std::trunc(t)) return next;
        t = next;
    }
    return guess;
}

float Path::getR(Point p, Point q) {
    return GameTools::getR(p, q);
}

int Path::getRotate(float x1, float y1, float x2, float y2) {
    const double across = std::abs(std::trunc(x1 - x2));
    const double up = std::abs(std::trunc(y1 - y2));
    if (across == 0) return y1 > y2 ? 270 : 90;
    if (up == 0) return x1 > x2 ? 180 : 360;
    // The slope is measured within one quadrant and then unfolded by the signs. From (0, 0) to
    // (10, 10) gives 45, and the way back gives 180 + 45 = 225. Straight right is 360 rather than
    // 0, and two equal points give 90.
    const int slope = static_cast<int>(std::acos(across / std::sqrt(across * across + up * up)) * 57.295780181884766);
    if (x1 > x2) return y1 < y2 ? 180 - slope : 180 + slope;
    return y1 > y2 ? 360 - slope : slope;
}

}  // namespace tide7
