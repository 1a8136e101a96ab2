// Colours of the house palette and the small arithmetic the drawings do on them.
#pragma once

#include <cstdint>

namespace assetgen {

// A colour with straight (not premultiplied) channels from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // A colour from 0xRRGGBB.
    static constexpr Colour hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }
    // Mixed towards white by `amount` (0 keeps the colour, 1 gives white).
    constexpr Colour lighter(double amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    // Mixed towards black by `amount`.
    constexpr Colour darker(double amount) const {
        return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    }
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// The military palette every picture and font draws from.
namespace palette {
inline constexpr Colour ink = Colour::hex(0x1B1E16);  // outlines and the darkest shadows
inline constexpr Colour darkGreen = Colour::hex(0x2E3A23);
inline constexpr Colour forest = Colour::hex(0x3F4F2C);
inline constexpr Colour olive = Colour::hex(0x5F6B33);
inline constexpr Colour oliveLight = Colour::hex(0x8B9651);
inline constexpr Colour khaki = Colour::hex(0xB5A572);
inline constexpr Colour sand = Colour::hex(0xE0CF9E);
inline constexpr Colour sandLight = Colour::hex(0xF5ECD2);
inline constexpr Colour steel = Colour::hex(0x737F87);
inline constexpr Colour steelDark = Colour::hex(0x3D464D);
inline constexpr Colour steelLight = Colour::hex(0xA9B3B8);
inline constexpr Colour gold = Colour::hex(0xF2B33D);
inline constexpr Colour goldLight = Colour::hex(0xFFDB7A);
inline constexpr Colour orange = Colour::hex(0xE27A1C);
inline constexpr Colour orangeDark = Colour::hex(0x9E4A0E);
inline constexpr Colour red = Colour::hex(0xC9352B);
inline constexpr Colour redLight = Colour::hex(0xF26B55);
inline constexpr Colour white = Colour::hex(0xFFFFFF);
}  // namespace palette

}  // namespace assetgen
