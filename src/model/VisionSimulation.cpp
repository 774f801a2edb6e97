#include "model/VisionSimulation.h"

#include <array>

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

TLinearRGB Times(const TMatrix& m, const TLinearRGB& v) {
    return {m[0][0] * v.R + m[0][1] * v.G + m[0][2] * v.B, m[1][0] * v.R + m[1][1] * v.G + m[1][2] * v.B,
            m[2][0] * v.R + m[2][1] * v.G + m[2][2] * v.B};
}

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", IEEE TVCG 15(6), 2009, Table 1 at
// severity 1.0.
constexpr TMatrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr TMatrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

// Brettel, Viénot and Mollon, "Computerized simulation of color appearance
// for dichromats", JOSA A 14(10), 1997, for tritanopia: the projection onto
// one of two half-planes, chosen by the side of the plane (through black,
// white and the 485 nm stimulus) the colour lies on. The constants are the
// paper's construction worked out for linear sRGB as the widely cited
// implementations state them (libDaltonLens, N. Burrus: the two matrices and
// the plane's normal).
constexpr TMatrix kTritanopiaPositive{
    {{1.01277, 0.13548, -0.14826}, {-0.01243, 0.86812, 0.14431}, {0.07589, 0.80500, 0.11911}}};
constexpr TMatrix kTritanopiaNegative{
    {{0.93678, 0.18979, -0.12657}, {0.06154, 0.81526, 0.12320}, {-0.37562, 1.12767, 0.24796}}};
constexpr std::array<double, 3> kTritanopiaNormal{0.03901, -0.02788, -0.01113};

// The relative luminance's weights (sRGB, Rec. 709 primaries).
constexpr std::array<double, 3> kLuminance{0.2126, 0.7152, 0.0722};

struct TVisionName {
    TVision Vision;
    std::string_view Name;
};
constexpr std::array<TVisionName, 5> kNames{{{TVision::Normal, "normal"},
                                             {TVision::Protanopia, "protanopia"},
                                             {TVision::Deuteranopia, "deuteranopia"},
                                             {TVision::Tritanopia, "tritanopia"},
                                             {TVision::Achromatopsia, "achromatopsia"}}};

}  // namespace

TLinearRGB SeenLinear(TVision vision, const TLinearRGB& v) {
    switch (vision) {
        case TVision::Protanopia: return Times(kProtanopia, v);
        case TVision::Deuteranopia: return Times(kDeuteranopia, v);
        case TVision::Tritanopia: {
            const double side = kTritanopiaNormal[0] * v.R + kTritanopiaNormal[1] * v.G + kTritanopiaNormal[2] * v.B;
            return Times(side >= 0 ? kTritanopiaPositive : kTritanopiaNegative, v);
        }
        case TVision::Achromatopsia: {
            const double y = kLuminance[0] * v.R + kLuminance[1] * v.G + kLuminance[2] * v.B;
            return {y, y, y};
        }
        case TVision::Normal: break;
    }
    return v;
}

TRGBValue SeenWith(TVision vision, const TRGBValue& rgb) {
    if (vision == TVision::Normal) return rgb;
    return RGBOfLinear(SeenLinear(vision, LinearRGBOf(rgb)));
}

std::string_view VisionName(TVision vision) {
    for (const TVisionName& entry : kNames)
        if (entry.Vision == vision) return entry.Name;
    return {};
}

std::optional<TVision> VisionNamed(std::string_view name) {
    for (const TVisionName& entry : kNames)
        if (entry.Name == name) return entry.Vision;
    return std::nullopt;
}
