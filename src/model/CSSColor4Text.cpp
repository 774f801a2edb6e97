/*
 * Reads the arguments of hwb(), lab(), lch(), oklab() and oklch() into a byte colour, and writes
 * oklch(). The text is split into words, each word becomes a TToken, and the function's name then
 * decides which units and scales the tokens may have. HWB goes straight to coded sRGB, while the
 * other four pass through linear light and gamut mapping before rounding to bytes. A malformed
 * argument at any stage ends the reading with nullopt.
 */
#include "model/CSSColor4Text.h"

#include "model/CIELab.h"
#include "model/GamutMapping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A CSS number and what follows it: "%", a unit of letters, or nothing.
struct TToken {
    // Value stays 0 when this is set, so code that reads Value alone still sees "none" as zero.
    bool None = false;
    double Value = 0;
    std::string_view Unit;
};

// [+-] digits [. digits] or [+-] . digits, then [e [+-] digits], then the
// unit; or the keyword "none".
std::optional<TToken> ReadToken(std::string_view text) {
    if (text == "none") return TToken{true, 0, {}};
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t fraction = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++fraction;
        // A point needs a digit after it: ".5" reads, "1." does not.
        if (fraction == 0) return std::nullopt;
        digits += fraction;
    }
    // Empty text ends here too, so text.front() below has a character to look at.
    if (digits == 0) return std::nullopt;
    // The "e" is an exponent only when digits follow it, with or without a sign. "2e3" is 2000,
    // but in "2em" the index stays before the "e" and "em" becomes the unit.
    if (i + 1 < text.size() && text[i] == 'e') {
        std::size_t j = i + 1;
        if (text[j] == '+' || text[j] == '-') ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    // from_chars takes no leading "+".
    const std::size_t start = text.front() == '+' ? 1 : 0;
    TToken token;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + i, token.Value);
    // An exponent too large for a double, as in "1e999", is reported by from_chars as an error and
    // refused here.
    if (error != std::errc() || end != text.data() + i || !std::isfinite(token.Value)) return std::nullopt;
    token.Unit = text.substr(i);
    if (token.Unit != "%")
        for (char c : token.Unit)
            if (c < 'a' || c > 'z') return std::nullopt;
    return token;
}

// A number or a percentage of `hundredPercent`; none is 0.
std::optional<double> Amount(const TToken& t, double hundredPercent) {
    if (t.None) return 0.0;
    if (t.Unit.empty()) return t.Value;
    // For an axis of Lab, where 100% is 125, "50%" gives 62.5.
    if (t.Unit == "%") return t.Value / 100.0 * hundredPercent;
    return std::nullopt;
}

// A hue in degrees: a number or an angle; none is 0.
std::optional<double> Degrees(const TToken& t) {
    if (t.None || t.Unit.empty() || t.Unit == "deg") return t.Value;
    // A full turn is 400 grad, so 100 grad is 90 degrees.
    if (t.Unit == "grad") return t.Value * 0.9;
    if (t.Unit == "rad") return t.Value * 180.0 / kPi;
    if (t.Unit == "turn") return t.Value * 360.0;
    return std::nullopt;
}

// Three components and an optional alpha after "/", blank-separated; the
// "/" may touch its neighbours.
std::optional<std::array<TToken, 3>> ReadComponents(std::string_view inside) {
    if (inside.find(',') != std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> words;
    std::size_t slashAt = 0;
    int slashes = 0;
    std::size_t i = 0;
    while (i < inside.size()) {
        if (IsBlank(inside[i])) {
            ++i;
        } else if (inside[i] == '/') {
            if (++slashes > 1) return std::nullopt;
            // Remembers how many words came before the slash, so that its place can be checked
            // once the words are counted.
            slashAt = words.size();
            ++i;
        } else {
            const std::size_t start = i;
            while (i < inside.size() && !IsBlank(inside[i]) && inside[i] != '/') ++i;
            words.push_back(inside.substr(start, i - start));
        }
    }
    // Without a slash there must be three words; with one, exactly three before it and one after.
    // "1 2 3/0.5" passes with slashAt 3 and four words, while "1 2/3 4" and "1 2 3 /" are refused.
    if (slashes == 0 ? words.size() != 3 : slashAt != 3 || words.size() != 4) return std::nullopt;
    std::array<TToken, 3> components;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::optional<TToken> t = ReadToken(words[k]);
        if (!t) return std::nullopt;
        if (k < 3) {
            components[k] = *t;
        } else if (!t->None && !(t->Unit.empty() || t->Unit == "%")) {
            return std::nullopt;  // the alpha, read and ignored
        }
    }
    return components;
}

// fmod keeps the sign of its argument, so a negative remainder is moved up a turn: -30 becomes
// 330, and 750 becomes 30.
double Wrapped(double degrees) {
    const double h = std::fmod(degrees, 360.0);
    return h < 0 ? h + 360.0 : h;
}

// CSS Color 4's hwb to sRGB: the pure hue (hsl at 100 %, 50 %) scaled by
// 1 - W - B, plus W. Inside sRGB whenever W and B are not negative.
TCodedRGB CodedOfHWB(double hue, double white, double black) {
    std::array<double, 3> rgb{};
    // When white and black fill the whole, the hue no longer counts and only their ratio does.
    // Taking this branch also keeps 1 - white - black above zero in the other one.
    if (white + black >= 1.0) {
        rgb.fill(white / (white + black));
    } else {
        const double h = Wrapped(hue);
        // These offsets place red, green and blue on a circle of twelve 30-degree steps. For hue
        // 120, p is 4, 0 and 8, which makes the pure colour 0, 1, 0.
        const std::array<double, 3> n{0, 8, 4};
        for (std::size_t k = 0; k < 3; ++k) {
            const double p = std::fmod(n[k] + h / 30.0, 12.0);
            const double pure = 0.5 - 0.5 * std::max(-1.0, std::min({p - 3.0, 9.0 - p, 1.0}));
            rgb[k] = pure * (1.0 - white - black) + white;
        }
    }
    return {rgb[0], rgb[1], rgb[2]};
}

std::optional<TRGBValue> HWBColor(const std::array<TToken, 3>& t) {
    const std::optional<double> h = Degrees(t[0]), w = Amount(t[1], 100), b = Amount(t[2], 100);
    // CodedOfHWB stays inside sRGB only for non-negative white and black, so negative ones are
    // refused before it is called.
    if (!h || !w || !b || *w < 0 || *b < 0) return std::nullopt;
    return BytesOf(CodedOfHWB(*h, *w / 100.0, *b / 100.0));
}

// Lab, LCH, OKLab or OKLCH in linear sRGB, possibly outside its gamut.
std::optional<TLinearRGB> LinearOf(std::string_view name, const std::array<TToken, 3>& t) {
    const bool polar = name == "lch" || name == "oklch";
    const bool ok = name == "oklab" || name == "oklch";
    // Lightness keeps the range of its own space, 0 to 1 for the OK forms and 0 to 100 for the CIE
    // ones, because the conversions at the end expect it so.
    const double lightnessScale = ok ? 1.0 : 100.0;
    const double axisScale = ok ? 0.4 : 125.0;
    const double chromaScale = ok ? 0.4 : 150.0;
    const std::optional<double> l = Amount(t[0], lightnessScale);
    if (!l) return std::nullopt;
    const double lightness = std::clamp(*l, 0.0, lightnessScale);
    double a = 0, b = 0;
    if (polar) {
        const std::optional<double> c = Amount(t[1], chromaScale);
        const std::optional<double> h = Degrees(t[2]);
        if (!c || !h) return std::nullopt;
        // A negative chroma would otherwise point to the opposite hue; as zero it gives a grey.
        const double chroma = std::max(*c, 0.0), radians = Wrapped(*h) * kPi / 180.0;
        a = chroma * std::cos(radians);
        b = chroma * std::sin(radians);
    } else {
        const std::optional<double> x = Amount(t[1], axisScale), y = Amount(t[2], axisScale);
        if (!x || !y) return std::nullopt;
        a = *x;
        b = *y;
    }
    return ok ? LinearRGBOfOKLab({lightness, a, b}) : LinearRGBOfLab({lightness, a, b});
}

// x rounded half up to `decimals` places, without trailing zeros.
std::string Decimal(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // floor(x + 0.5) rounds halves upwards for negative values too. The rest works on the integer
    // n, so the digits written are exactly those rounded here.
    std::int64_t n = static_cast<std::int64_t>(std::floor(x * scale + 0.5));
    std::string text = n < 0 ? "-" : "";
    const std::int64_t whole = static_cast<std::int64_t>(scale);
    n = n < 0 ? -n : n;
    text += std::to_string(n / whole);
    std::string fraction = std::to_string(n % whole);
    // The remainder loses its leading zeros as a number and gets them back here: 0.05 at five
    // decimals leaves 5000, padded to "05000" and then trimmed to "05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += '.' + fraction;
    return text;
}

}  // namespace

bool IsCSSColor4Function(std::string_view name) {
    return name == "hwb" || name == "lab" || name == "lch" || name == "oklab" || name == "oklch";
}

std::optional<TRGBValue> CSSColor4FunctionColor(std::string_view name, std::string_view inside) {
    if (!IsCSSColor4Function(name)) return std::nullopt;
    const std::optional<std::array<TToken, 3>> components = ReadComponents(inside);
    if (!components) return std::nullopt;
    // HWB with non-negative parts cannot leave sRGB, so it needs no gamut mapping.
    if (name == "hwb") return HWBColor(*components);
    const std::optional<TLinearRGB> linear = LinearOf(name, *components);
    if (!linear) return std::nullopt;
    // A chroma so large that its light overflows names no colour: refused,
    // not mapped.
    const TCodedRGB mapped = GamutMapped(*linear);
    if (!std::isfinite(mapped.R) || !std::isfinite(mapped.G) || !std::isfinite(mapped.B)) return std::nullopt;
    return BytesOf(mapped);
}

std::string OKLCHFunctionText(const TRGBValue& rgb) {
    const TOKLCH lch = OKLCHOf(OKLabOf(LinearRGBOf(rgb)));
    const std::string chroma = Decimal(lch.C, 5);
    // The test is on the rounded text, so a grey whose chroma is only rounding noise gets no
    // arbitrary hue.
    std::string hue = chroma == "0" ? "0" : Decimal(lch.H, 3);
    // A hue such as 359.9996 rounds up to 360, which is the same angle as 0.
    if (hue == "360") hue = "0";
    return "oklch(" + Decimal(lch.L * 100.0, 3) + "% " + chroma + ' ' + hue + ')';
}
