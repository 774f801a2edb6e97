// libFuzzer target for the colour texts: any input is read without a crash
// or undefined behaviour; a colour read has every component in 0..255, and
// its hexadecimal and rgb texts read back as the same colour.

#include "model/ColorText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool InRange(const TRGBValue& rgb) {
    for (std::int32_t c : {rgb.R, rgb.G, rgb.B})
        if (c < 0 || c > 255) return false;
    return true;
}

bool ReadsBackAs(const std::string& text, const TRGBValue& rgb) {
    const std::optional<TRGBValue> back = ParseColorText(text);
    return back && *back == rgb;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<TRGBValue> rgb = ParseColorText(text);
    if (!rgb) return 0;
    if (size > kMaxColorTextLength || !InRange(*rgb)) std::abort();
    for (bool lowerCase : {false, true})
        if (!ReadsBackAs(CodeText(*rgb, lowerCase), *rgb) || !ReadsBackAs(HashText(*rgb, lowerCase), *rgb))
            std::abort();
    if (!ReadsBackAs(RGBFunctionText(*rgb), *rgb)) std::abort();
    if (!ParseColorText(HSLFunctionText(*rgb))) std::abort();
    return 0;
}
