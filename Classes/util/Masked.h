#pragma once

#include <concepts>

namespace tide7 {

// An integer that a memory editor cannot find by its value. It reads and assigns like a plain one.
template <std::integral T>
class Masked {
public:
    constexpr Masked(T value = 0) : bits_(value ^ kMask) {}

    constexpr T get() const { return bits_ ^ kMask; }
    constexpr operator T() const { return get(); }

    constexpr Masked& operator+=(T amount) { return *this = get() + amount; }
    constexpr Masked& operator-=(T amount) { return *this = get() - amount; }
    constexpr Masked& operator++() { return *this += 1; }
    constexpr Masked& operator--() { return *this -= 1; }

private:
    static constexpr T kMask = static_cast<T>(0x3b9d'64e1'5ac3'972dULL);

    T bits_;
};

}  // namespace tide7
