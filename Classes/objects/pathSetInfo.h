#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace tide7 {

/// One fish of a route file. Numbers are held as decimal text and converted where they are used.
struct pathSetInfo {
    std::string fishId;
    std::string pathType;   ///< 1: one quadratic curve; 2: two, joined at the midpoint
    std::string faceTo;     ///< 1 swims right to left, -1 left to right
    std::string addTime;    ///< seconds before the fish starts
    std::string fishScore;  ///< the score class, within which a selected kind is substituted
    std::string speed;      ///< seconds per route step
    std::string fromX, fromY;
    std::string toX, toY;
    std::string control1X, control1Y;
    std::string control2X, control2Y;

    bool operator==(const pathSetInfo&) const = default;
};

/// The records of each group, by group number.
using RouteMap = std::map<int, std::vector<pathSetInfo>>;

/// A record's fields in the order of the binary file.
inline constexpr std::array kRouteFileFields = {
    &pathSetInfo::fishId,    &pathSetInfo::fishScore, &pathSetInfo::pathType,  &pathSetInfo::faceTo,
    &pathSetInfo::addTime,   &pathSetInfo::speed,     &pathSetInfo::fromX,     &pathSetInfo::fromY,
    &pathSetInfo::toX,       &pathSetInfo::toY,       &pathSetInfo::control1X, &pathSetInfo::control1Y,
    &pathSetInfo::control2X, &pathSetInfo::control2Y};

}  // namespace tide7
