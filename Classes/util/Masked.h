#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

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

// The same for a real number.
class MaskedFloat {
public:
    constexpr MaskedFloat(float value = 0) : bits_(std::bit_cast<std::uint32_t>(value)) {}

    constexpr operator float() const { return std::bit_cast<float>(bits_.get()); }

private:
    Masked<std::uint32_t> bits_;
};

}  // namespace tide7
