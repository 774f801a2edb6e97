#pragma once
// The colour's texts: the forms the program writes (the code RRGGBB,
// "#RRGGBB", "rgb(R, G, B)", "hsl(H, S%, L%)"; "oklch(L% C H)" is
// CSSColor4Text.h's) and the one reader of every
// colour text it takes in (a pasted text, --color).
//
// Read, with blanks around the text and in any letter case:
//   RRGGBB  #RRGGBB  #RGB  #RRGGBBAA  #RGBA          the alpha is ignored
//   rgb(R, G, B)  rgb(R G B)  rgba(R, G, B, A)  rgb(R G B / A)
//       each component an integer 0 to 255 or a percentage 0% to 100%
//       (a percentage is rounded half up to a byte), with commas all three
//       alike (CSS Color 4); A is 0 to 1 or 0% to 100%, read and ignored
//   hsl(H, S%, L%)  hsl(H S% L%)  hsla(H, S%, L%, A)  hsl(H S L / A)
//       CSS Color 4: H a number of degrees or with deg, grad, rad or turn,
//       any value (it wraps); S and L percentages, bare numbers too without
//       commas, each from 0 to 100; each channel rounded half up to a byte
//   hwb(), lab(), lch(), oklab(), oklch()        CSS Color 4, as
//       CSSColor4Text.h reads them (gamut mapped into sRGB)
//   one of the 148 CSS named colours
// A component out of range is refused, not clamped; anything left over
// after the colour is refused; a text longer than kMaxColorTextLength is
// refused without being looked at.

#include "model/ColorTypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Longer than any colour text with generous blanks.
inline constexpr std::size_t kMaxColorTextLength = 256;

// RRGGBB in upper-case hexadecimal, two digits per component from 0 to 255;
// a component outside that range is written with as many digits as it needs
// (256 as 100, -1 as FFFFFFFF).
std::string RGBText(const TRGBValue& rgb);

// The code as the code field shows it: RGBText, in lower case when asked.
std::string CodeText(const TRGBValue& rgb, bool lowerCase);
// "#" and CodeText.
std::string HashText(const TRGBValue& rgb, bool lowerCase);
// "rgb(58, 123, 213)".
std::string RGBFunctionText(const TRGBValue& rgb);

// Hue in whole degrees (0 to 359), saturation and lightness in whole
// percents, each rounded half up from the exact value.
struct THSLValue {
    int H = 0;
    int S = 0;
    int L = 0;
    bool operator==(const THSLValue&) const = default;
};
// CSS hsl of a colour (components clamped to 0..255).
THSLValue HSLOf(const TRGBValue& rgb);
// "hsl(215, 65%, 53%)".
std::string HSLFunctionText(const TRGBValue& rgb);

// The colour a text names, or nothing when it is none of the forms above.
std::optional<TRGBValue> ParseColorText(std::string_view text);

// The number of named colours, and one of them by index (for tests).
std::size_t NamedColorCount();
std::string_view NamedColorName(std::size_t index);
