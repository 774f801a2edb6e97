#pragma once
// Constants of the conversions: the doubles nearest to 1/255, 0.005 and
// 1/60, carried unchanged into extended precision. Each lies a little off its
// nominal value (255 × 1/255 = 1 − 2^−56, 200 × 0.005 = 1 + 3 × 2^−57,
// 60 × 1/60 = 1 − 2^−56), and the results depend on that.

#include "model/Extended.h"

namespace convert_detail {

inline constexpr double kOneBy255 = 1.0 / 255.0;
inline constexpr double kOneBy200 = 0.005;
inline constexpr double kOneBy60 = 1.0 / 60.0;

inline constexpr TExtended kC255 = TExtended::FromDouble(kOneBy255);
inline constexpr TExtended kC005 = TExtended::FromDouble(kOneBy200);
inline constexpr TExtended kC60 = TExtended::FromDouble(kOneBy60);

}  // namespace convert_detail
