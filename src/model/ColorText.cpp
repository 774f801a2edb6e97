/*
 * Reads a colour from text and writes one as hexadecimal, rgb() or hsl() text. ParseColorText
 * trims and lower-cases its input, then picks one reader by the form of the text: hexadecimal
 * digits, a function or a name. Numbers in rgb() and hsl() are held as exact integer ratios, so
 * range checks and the rounding of rgb() percentages meet no floating-point error; hsl() turns to
 * double for the final formula. The readers below ParseColorText rely on its lower-casing and take
 * no capitals themselves.
 */
#include "model/ColorText.h"

#include "model/CSSColor4Text.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// ---------------------------------------------------------------- writing

std::string Lower(std::string text) {
    // Only ASCII letters change, whatever the locale, so the bytes of other UTF-8 characters stay
    // as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// num / den (den > 0, num >= 0) rounded half up, in integers so that a half
// is exactly a half.
std::int64_t RoundHalfUp(std::int64_t num, std::int64_t den) { return (2 * num + den) / (2 * den); }

// ---------------------------------------------------------------- named colours

struct TNamedColor {
    std::string_view Name;
    // 0xRRGGBB, red in the high byte, the reverse of TColor's order.
    std::uint32_t RGB;
};

// CSS Color 4, in alphabetical order (searched by bisection).
// clang-format off
constexpr std::array<TNamedColor, 148> kNamedColors{{
    {"aliceblue", 0xF0F8FF},       {"antiquewhite", 0xFAEBD7},     {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},      {"azure", 0xF0FFFF},            {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},          {"black", 0x000000},            {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},            {"blueviolet", 0x8A2BE2},       {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},       {"cadetblue", 0x5F9EA0},        {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},       {"coral", 0xFF7F50},            {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},        {"crimson", 0xDC143C},          {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},        {"darkcyan", 0x008B8B},         {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},        {"darkgreen", 0x006400},        {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},       {"darkmagenta", 0x8B008B},      {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},      {"darkorchid", 0x9932CC},       {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},      {"darkseagreen", 0x8FBC8F},     {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},   {"darkslategrey", 0x2F4F4F},    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},      {"deeppink", 0xFF1493},         {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},         {"dimgrey", 0x696969},          {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},       {"floralwhite", 0xFFFAF0},      {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},         {"gainsboro", 0xDCDCDC},        {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},            {"goldenrod", 0xDAA520},        {"gray", 0x808080},
    {"green", 0x008000},           {"greenyellow", 0xADFF2F},      {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},        {"hotpink", 0xFF69B4},          {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},          {"ivory", 0xFFFFF0},            {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},        {"lavenderblush", 0xFFF0F5},    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},    {"lightblue", 0xADD8E6},        {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},       {"lightgoldenrodyellow", 0xFAFAD2}, {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},      {"lightgrey", 0xD3D3D3},        {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},     {"lightseagreen", 0x20B2AA},    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},  {"lightslategrey", 0x778899},   {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},     {"lime", 0x00FF00},             {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},           {"magenta", 0xFF00FF},          {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA}, {"mediumblue", 0x0000CD},      {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},    {"mediumseagreen", 0x3CB371},   {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A}, {"mediumturquoise", 0x48D1CC}, {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},    {"mintcream", 0xF5FFFA},        {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},        {"navajowhite", 0xFFDEAD},      {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},         {"olive", 0x808000},            {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},          {"orangered", 0xFF4500},        {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},   {"palegreen", 0x98FB98},        {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},   {"papayawhip", 0xFFEFD5},       {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},            {"pink", 0xFFC0CB},             {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},      {"purple", 0x800080},           {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},             {"rosybrown", 0xBC8F8F},        {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},     {"salmon", 0xFA8072},           {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},        {"seashell", 0xFFF5EE},         {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},          {"skyblue", 0x87CEEB},          {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},       {"slategrey", 0x708090},        {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},     {"steelblue", 0x4682B4},        {"tan", 0xD2B48C},
    {"teal", 0x008080},            {"thistle", 0xD8BFD8},          {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},       {"violet", 0xEE82EE},           {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},           {"whitesmoke", 0xF5F5F5},       {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
}};
// clang-format on

std::optional<TRGBValue> NamedColor(std::string_view name) {
    // The bisection needs the table sorted by byte order and in lower case; an entry out of place
    // could make its own or other names impossible to find. NearestColorName depends on this too,
    // since it dereferences the parsed colour of every name in the table without a check.
    const auto it = std::lower_bound(kNamedColors.begin(), kNamedColors.end(), name,
                                     [](const TNamedColor& entry, std::string_view n) { return entry.Name < n; });
    // lower_bound gives the first entry not less than the name, which need not be equal: "blu"
    // lands on "blue" and is refused here.
    if (it == kNamedColors.end() || it->Name != name) return std::nullopt;
    return UnpackRGB(it->RGB);
}

// ---------------------------------------------------------------- reading

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Capitals give -1 as any other character does, because the text has been lower-cased before it
// comes here.
int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The result is a view into the same characters, so it lives no longer than the text it was cut
// from. Text of blanks alone becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// RRGGBB or RRGGBBAA; RGB or RGBA too with `shortAllowed`.
std::optional<TRGBValue> HexColor(std::string_view digits, bool shortAllowed) {
    std::vector<int> values;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        values.push_back(d);
    }
    const std::size_t n = values.size();
    // With eight digits the last two are an alpha: they have been checked as hexadecimal but do
    // not affect the colour.
    if (n == 6 || n == 8)
        return TRGBValue{values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5]};
    // A short digit stands for itself written twice, and 16d + d is 17d. So "f80" gives 255, 136,
    // 0; a fourth digit is the alpha and is dropped.
    if (shortAllowed && (n == 3 || n == 4)) return TRGBValue{values[0] * 17, values[1] * 17, values[2] * 17};
    return std::nullopt;
}

// A number of the text, exactly: Mantissa / Scale, and the unit after it.
struct TNumber {
    bool Negative = false;
    std::int64_t Mantissa = 0;
    std::int64_t Scale = 1;  // 10^decimals
    std::string_view Unit;   // "%", "deg", ..., or empty
    bool IsInteger() const { return Scale == 1; }
    // For computations in double only. Range checks compare Mantissa with Scale instead, which
    // keeps a limit such as 100% exact.
    double Value() const {
        return (Negative ? -1.0 : 1.0) * static_cast<double>(Mantissa) / static_cast<double>(Scale);
    }
};

// [+-] digits [. digits] or [+-] . digits, then a unit of letters or "%".
// At most 12 digits, so that every product below fits.
std::optional<TNumber> ParseNumber(std::string_view token) {
    // "-12.5%" becomes Negative, Mantissa 125, Scale 10 and Unit "%". The unit is only checked for
    // its characters here; each caller decides which units it takes.
    TNumber number;
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) number.Negative = token[i++] == '-';
    int digits = 0;
    bool anyDigit = false;
    while (i < token.size() && IsDigit(token[i])) {
        number.Mantissa = number.Mantissa * 10 + (token[i++] - '0');
        anyDigit = true;
        // Leading zeros of the whole part do not count towards the limit, so "000000000000255"
        // still reads as 255.
        if (number.Mantissa != 0 && ++digits > 12) return std::nullopt;
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        bool fraction = false;
        while (i < token.size() && IsDigit(token[i])) {
            number.Mantissa = number.Mantissa * 10 + (token[i++] - '0');
            number.Scale *= 10;
            fraction = true;
            // Every decimal counts, zeros included, because each one also multiplies Scale. Both
            // Mantissa and Scale therefore stay at or below 10^12, and the products with 255, 100
            // and 2 made later fit in 64 bits.
            if (++digits > 12) return std::nullopt;
        }
        if (!fraction) return std::nullopt;
        anyDigit = true;
    }
    // Reached with no digit by an empty token, a lone sign or a bare word such as "none", which
    // rgb() and hsl() do not take here.
    if (!anyDigit) return std::nullopt;
    number.Unit = token.substr(i);
    if (number.Unit != "%")
        for (char c : number.Unit)
            if (c < 'a' || c > 'z') return std::nullopt;
    // Makes "-0" plain zero, so callers that refuse negative numbers still accept it.
    if (number.Mantissa == 0) number.Negative = false;
    return number;
}

// The arguments of a function: "a, b, c[, d]" or "a b c[ / d]"; Commas
// says which of the two. Nothing for a malformed list.
struct TArguments {
    // Views into the argument text, valid only as long as that text is.
    std::vector<std::string_view> Values;  // three
    std::optional<std::string_view> Alpha;
    bool Commas = false;
};

std::optional<TArguments> SplitArguments(std::string_view inside) {
    TArguments result;
    std::vector<std::string_view> parts;
    // One comma anywhere selects the comma syntax for the whole list. That syntax writes the alpha
    // as a fourth value, so a slash beside commas is refused.
    if (inside.find(',') != std::string_view::npos) {
        if (inside.find('/') != std::string_view::npos) return std::nullopt;
        result.Commas = true;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = inside.find(',', start);
            // At the last part `comma` is npos and the length is huge; substr cuts it at the end
            // of the text. An empty part, as in "1,,3" or after a closing comma, is refused next.
            const std::string_view part = Trimmed(inside.substr(start, comma - start));
            if (part.empty()) return std::nullopt;
            // Blanks around a part are gone by now, so one found inside means two values without a
            // comma, as in "1 2, 3, 4".
            for (char c : part)
                if (IsBlank(c)) return std::nullopt;
            parts.push_back(part);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
        if (parts.size() == 4) result.Alpha = parts[3];
        // The fourth part has been kept as Alpha, so Values holds the three components in both
        // syntaxes.
        parts.resize(3);
    } else {
        // Blank-separated; "/" stands alone as a word of its own.
        const std::size_t slash = inside.find('/');
        // Without a slash the length is npos and this is the whole text. The slash is looked for
        // before the words are split, so it may touch its neighbours.
        std::string_view before = inside.substr(0, slash);
        std::size_t i = 0;
        while (i < before.size()) {
            while (i < before.size() && IsBlank(before[i])) ++i;
            const std::size_t start = i;
            while (i < before.size() && !IsBlank(before[i])) ++i;
            // Blanks at the end leave an empty word, which is not a component.
            if (i > start) parts.push_back(before.substr(start, i - start));
        }
        if (parts.size() != 3) return std::nullopt;
        if (slash != std::string_view::npos) {
            const std::string_view alpha = Trimmed(inside.substr(slash + 1));
            if (alpha.empty()) return std::nullopt;
            // The alpha must be one word, and a second slash is refused with it.
            for (char c : alpha)
                if (IsBlank(c) || c == '/') return std::nullopt;
            result.Alpha = alpha;
        }
    }
    result.Values = parts;
    return result;
}

// An alpha of 0 to 1 or 0% to 100%, which the colour then ignores.
bool ValidAlpha(std::string_view token) {
    const std::optional<TNumber> a = ParseNumber(token);
    if (!a || a->Negative) return false;
    // Compared in integers: "100%" is 100 <= 100 * 1 and "99.5%" is 995 <= 100 * 10, while
    // "100.1%" is 1001 against 1000 and fails.
    if (a->Unit == "%") return a->Mantissa <= 100 * a->Scale;
    return a->Unit.empty() && a->Mantissa <= a->Scale;
}

// A component of rgb(): an integer 0 to 255, or 0% to 100% rounded half up.
std::optional<std::int32_t> RGBComponent(std::string_view token) {
    const std::optional<TNumber> n = ParseNumber(token);
    if (!n || n->Negative) return std::nullopt;
    if (n->Unit.empty()) {
        // Any decimals make Scale larger than 1, so "255.0" is refused as well as "127.5".
        if (!n->IsInteger() || n->Mantissa > 255) return std::nullopt;
        return static_cast<std::int32_t>(n->Mantissa);
    }
    if (n->Unit != "%" || n->Mantissa > 100 * n->Scale) return std::nullopt;
    // "50%" is 12750 / 100, exactly 127.5, and becomes 128. In double such a half could fall on
    // either side.
    return static_cast<std::int32_t>(RoundHalfUp(n->Mantissa * 255, 100 * n->Scale));
}

// A hue in degrees: a bare number or one with deg, grad, rad or turn.
std::optional<double> Hue(std::string_view token) {
    // A negative or large hue is accepted, unlike the other components, because HSLToRGB wraps it
    // into one turn.
    const std::optional<TNumber> n = ParseNumber(token);
    if (!n) return std::nullopt;
    const double v = n->Value();
    if (n->Unit.empty() || n->Unit == "deg") return v;
    if (n->Unit == "grad") return v * 0.9;
    if (n->Unit == "turn") return v * 360.0;
    if (n->Unit == "rad") return v * 180.0 / 3.14159265358979323846;
    return std::nullopt;
}

// Saturation or lightness, 0 to 100: a percentage, or a bare number where
// the arguments have no commas (CSS Color 4's modern syntax).
std::optional<double> Percentage(std::string_view token, bool commas) {
    const std::optional<TNumber> n = ParseNumber(token);
    if (!n || n->Negative) return std::nullopt;
    // "hsl(120 100 50)" is accepted, but "hsl(120, 100, 50)" needs its percent signs.
    if (!(n->Unit == "%" || (n->Unit.empty() && !commas))) return std::nullopt;
    if (n->Mantissa > 100 * n->Scale) return std::nullopt;
    return n->Value();
}

// CSS Color 4's hsl to sRGB, each channel rounded half up to a byte.
TRGBValue HSLToRGB(double hue, double saturation, double lightness) {
    // fmod leaves a negative hue negative, so a turn is added: -90 becomes 270. The channel
    // formula needs k to be at least 0.
    hue = std::fmod(hue, 360.0);
    if (hue < 0) hue += 360.0;
    const double s = saturation / 100.0, l = lightness / 100.0;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        // The largest distance a channel may lie from the lightness without leaving 0 to 1. It is
        // 0 for black and white, where saturation has no effect.
        const double a = s * std::min(l, 1.0 - l);
        // The inner expression runs from -1 to 1 round the hue circle. For hsl(240 50 50), a is
        // 0.25, red and green are 0.5 - 0.25 and blue 0.5 + 0.25, which gives 64, 64, 191.
        const double value = l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
        return static_cast<std::int32_t>(std::floor(value * 255.0 + 0.5));
    };
    return {channel(0), channel(8), channel(4)};
}

// The name is what stands before the parenthesis, unchanged, so "rgb (1, 2, 3)" with its blank
// matches no function and gives nothing.
std::optional<TRGBValue> FunctionColor(std::string_view name, std::string_view inside) {
    // These go first because their arguments follow other rules: "none", exponents and negative
    // components, which SplitArguments and ParseNumber do not provide for together.
    if (IsCSSColor4Function(name)) return CSSColor4FunctionColor(name, inside);
    const std::optional<TArguments> args = SplitArguments(inside);
    if (!args) return std::nullopt;
    // The alpha does not change the colour, but a wrong one still makes the whole text invalid. It
    // may follow rgb and hsl as well as rgba and hsla.
    if (args->Alpha && !ValidAlpha(*args->Alpha)) return std::nullopt;
    if (name == "rgb" || name == "rgba") {
        // CSS Color 4: with commas (the legacy syntax) the three components
        // are all numbers or all percentages; without, they may mix.
        if (args->Commas) {
            const auto percentage = [](std::string_view token) { return token.ends_with('%'); };
            const std::size_t percentages = std::ranges::count_if(args->Values, percentage);
            // "rgb(100%, 0, 0)" is refused here, while "rgb(100% 0 0)" never comes to this test.
            if (percentages != 0 && percentages != args->Values.size()) return std::nullopt;
        }
        TRGBValue rgb;
        std::int32_t* targets[] = {&rgb.R, &rgb.G, &rgb.B};
        for (int k = 0; k < 3; ++k) {
            const std::optional<std::int32_t> c = RGBComponent(args->Values[k]);
            if (!c) return std::nullopt;
            *targets[k] = *c;
        }
        return rgb;
    }
    if (name == "hsl" || name == "hsla") {
        const std::optional<double> h = Hue(args->Values[0]);
        const std::optional<double> s = Percentage(args->Values[1], args->Commas);
        const std::optional<double> l = Percentage(args->Values[2], args->Commas);
        // Checked together before any is dereferenced; one bad component refuses the colour.
        if (!h || !s || !l) return std::nullopt;
        return HSLToRGB(*h, *s, *l);
    }
    return std::nullopt;
}

}  // namespace

// The components are written without clamping, so the text is sure to have six digits only when
// each is 0 to 255.
std::string RGBText(const TRGBValue& rgb) { return IntToHex(rgb.R, 2) + IntToHex(rgb.G, 2) + IntToHex(rgb.B, 2); }

// Only the case of the digits differs, and ParseColorText reads both alike.
std::string CodeText(const TRGBValue& rgb, bool lowerCase) { return lowerCase ? Lower(RGBText(rgb)) : RGBText(rgb); }

std::string HashText(const TRGBValue& rgb, bool lowerCase) { return '#' + CodeText(rgb, lowerCase); }

std::string RGBFunctionText(const TRGBValue& rgb) {
    // Written with commas, the form that SplitArguments reads as the older syntax.
    return "rgb(" + IntToStr(rgb.R) + ", " + IntToStr(rgb.G) + ", " + IntToStr(rgb.B) + ")";
}

THSLValue HSLOf(const TRGBValue& rgb) {
    // Exact in integers: every quantity is a ratio of the 0..255 components.
    const std::int64_t r = ClampByte(rgb.R), g = ClampByte(rgb.G), b = ClampByte(rgb.B);
    // sum / 510 is the lightness as a fraction, and d is the spread that saturation and hue are
    // measured from.
    const std::int64_t max = std::max({r, g, b}), min = std::min({r, g, b});
    const std::int64_t sum = max + min, d = max - min;
    THSLValue hsl;
    hsl.L = static_cast<int>(RoundHalfUp(100 * sum, 510));
    // A grey has no hue, and leaving here also avoids dividing by d, which is zero.
    if (d == 0) return hsl;
    // The divisor is the widest spread possible at this lightness. It cannot be zero: sum is at
    // least d, and it reaches 510 only for white, which has already returned.
    hsl.S = static_cast<int>(RoundHalfUp(100 * d, sum <= 255 ? sum : 510 - sum));
    // Sixty degrees per unit of (difference / d), offset by the sector.
    std::int64_t num = max == r ? 60 * (g - b) : max == g ? 60 * (b - r + 2 * d) : 60 * (r - g + 4 * d);
    // Happens only where red is the largest and blue exceeds green; 360 * d is one full turn in
    // these units.
    if (num < 0) num += 360 * d;
    // Rounding can reach 360, which must read 0: for 255, 0, 1 the ratio is 91740 / 255, about
    // 359.8. An ordinary case is 255, 128, 0, where 7680 / 255 is about 30.1 and gives 30.
    hsl.H = static_cast<int>(RoundHalfUp(num, d) % 360);
    return hsl;
}

// Whole degrees and percentages name fewer colours than three bytes do, so reading this text back
// can give a slightly different colour.
std::string HSLFunctionText(const TRGBValue& rgb) {
    const THSLValue hsl = HSLOf(rgb);
    return "hsl(" + IntToStr(hsl.H) + ", " + IntToStr(hsl.S) + "%, " + IntToStr(hsl.L) + "%)";
}

std::optional<TRGBValue> ParseColorText(std::string_view text) {
    // Tested before trimming, so blanks around the colour count towards the limit, and overlong
    // text is never copied.
    if (text.size() > kMaxColorTextLength) return std::nullopt;
    // This string owns the characters that every view below points into. The colour is returned by
    // value, so nothing refers to it afterwards.
    const std::string lower = Lower(std::string(Trimmed(text)));
    const std::string_view t = lower;
    if (t.empty()) return std::nullopt;
    if (t.front() == '#') return HexColor(t.substr(1), true);
    // Without "#" only six digits are taken: "fff" and eight digits go on to be looked up as
    // names. Six letters that are not all hexadecimal, such as "salmon", also go on.
    if (t.size() == 6 && HexColor(t, false)) return HexColor(t, false);
    const std::size_t open = t.find('(');
    if (open != std::string_view::npos) {
        if (t.back() != ')') return std::nullopt;
        // The last character is ")" and lies after the "(", so the length cannot go below zero.
        // For "rgb(1,2,3)" it is 10 - 3 - 2, the five characters "1,2,3".
        const std::string_view inside = t.substr(open + 1, t.size() - open - 2);
        // Refuses nested functions and stray parentheses, so the readers below see plain arguments
        // only.
        if (inside.find_first_of("()") != std::string_view::npos) return std::nullopt;
        return FunctionColor(t.substr(0, open), inside);
    }
    return NamedColor(t);
}

// With NamedColorName this lets a caller walk the table by index, in alphabetical order.
std::size_t NamedColorCount() { return kNamedColors.size(); }

// An index past the end throws std::out_of_range. The view points to a string literal, so it stays
// valid for the whole run.
std::string_view NamedColorName(std::size_t index) { return kNamedColors.at(index).Name; }
