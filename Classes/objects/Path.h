#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace tide7 {

class Action;

// The route of one fish: a quadratic curve, or two that are joined halfway, swum at an even pace.
class Path {
public:
    static constexpr int kSamplesPerPiece = 80;
    static constexpr int kOnePiece = 1;
    static constexpr int kTwoPieces = 2;

    // The whole route takes `kSamplesPerPiece` times `fishSpeed` seconds.
    Path(Point from, Point control1, Point to, float fishSpeed);

    // Carries a node along the route and turns it, in one action. Mirroring is the sprite's business, so the
    // facing changes nothing.
    Action* getFishActionArrayF(int facing);
    // Spaced by arc length. The last one is a step short of the route's end.
    std::vector<Point> getSamples();
    // Makes this a random curve from `start` to the same end.
    void getFleePath(Point start);

    Point getPathMiddlePos();
    static Point getControllerPos(Point pivot, Point point) { return pivot * 2 - point; }

    // Of the first piece: the arc length up to `t`, the speed at `t`, and the `t` near `guess` of an arc length.
    double getLength(double t);
    double getspeed(double t) const;
    double getInvertL(double guess, double arcLength);

    // The rotation of a fish that swims from `p` to `q`; 0 is to the left.
    static float getR(Point p, Point q);
    // The direction from the first point to the second, in whole degrees counter-clockwise from the x axis.
    static int getRotate(float x1, float y1, float x2, float y2);

    Point getFrom() const { return from; }
    Point getTo() const { return to; }
    Point getMiddle() const { return middle; }
    Point getControl1() const { return control1; }
    Point getControl2() const { return control2; }
    float getFishSpeed() const { return fishSpeed; }
    int getBezierType() const { return bezierType; }
    void setBezierType(int type) { bezierType = type; }

private:
    Point firstPieceEnd() const { return bezierType == kTwoPieces ? middle : to; }
    void fitSpeed();
    double integrateSpeed(double t) const;

    float fishSpeed;
    Point from;
    Point to;
    Point middle;
    Point control1;
    Point control2;
    int bezierType = kOnePiece;
    // The squared speed on the first piece is a t^2 + b t + k.
    double a = 0;
    double b = 0;
    double k = 0;
};

}  // namespace tide7
