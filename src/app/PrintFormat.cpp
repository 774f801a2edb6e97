/*
 * Maps a format name to its enum value, a colour to the text printed for it, and a typed colour to
 * a start colour. The texts themselves come from the model's functions, and the code here only
 * chooses among them. Names match exactly, so "Hash" or an empty name gives nothing.
 */
#include "app/PrintFormat.h"

#include "model/CSSColor4Text.h"
#include "model/ColorName.h"
#include "model/ColorText.h"

std::optional<TPrintFormat> PrintFormatNamed(std::string_view name) {
    if (name == "code") return TPrintFormat::Code;
    if (name == "hash") return TPrintFormat::Hash;
    if (name == "rgb") return TPrintFormat::Rgb;
    if (name == "hsl") return TPrintFormat::Hsl;
    if (name == "oklch") return TPrintFormat::Oklch;
    if (name == "name") return TPrintFormat::Name;
    return std::nullopt;
}

std::string PrintedColorText(TPrintFormat format, const TRGBValue& rgb, bool lowerCase) {
    switch (format) {
        case TPrintFormat::Code: return CodeText(rgb, lowerCase);
        case TPrintFormat::Hash: return HashText(rgb, lowerCase);
        case TPrintFormat::Rgb: return RGBFunctionText(rgb);
        case TPrintFormat::Hsl: return HSLFunctionText(rgb);
        case TPrintFormat::Oklch: return OKLCHFunctionText(rgb);
        case TPrintFormat::Name: return std::string(NearestColorName(rgb));
        // None leaves the switch and yields an empty text. With no default label, a compiler can
        // warn when a new format lacks its case.
        case TPrintFormat::None: break;
    }
    return {};
}

std::optional<TColor> StartColorNamed(std::string_view text) {
    // Anything beyond the reader's limit is refused before it is converted.
    if (text.size() > kMaxColorTextLength) return std::nullopt;
    const std::optional<TRGBValue> rgb = ParseColorText(std::string(text));
    if (!rgb) return std::nullopt;
    return RGBToColor(rgb->R, rgb->G, rgb->B);
}

std::string VersionLine() { return "Tintora " TINTORA_VERSION; }
