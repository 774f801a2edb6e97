#include "model/ColorModel.h"

#include "model/ColorConvert.h"
#include "platform/core/SysUtils.h"

#include <utility>

void TColorModel::SetOnChange(std::function<void()> listener) {
    FOnChange = std::move(listener);
    NotifyChange();
}

void TColorModel::SetColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    FRGB = {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
    RGBToHSV(FRGB, FHSV);
    NotifyChange();
}

void TColorModel::SetRGB(std::int32_t r, std::int32_t g, std::int32_t b) {
    FRGB = {r, g, b};
    RGBToHSV(FRGB, FHSV);
    NotifyChange();
}

void TColorModel::SetHSV(std::int32_t h, std::int32_t s, std::int32_t v) {
    FHSV = {h, s, v};
    HSVToRGB(FHSV, FRGB);
    NotifyChange();
}

std::string TColorModel::GetRGBText() const { return RGBText(FRGB); }

TColor TColorModel::GetColor() const {
    // The colour is read back from its hexadecimal text "0x00BBGGRR". With
    // every component clamped to a byte the text always has eight digits and
    // a zero top byte, so it always reads and never names a system colour.
    const std::string text =
        "0x00" + IntToHex(ClampByte(FRGB.B), 2) + IntToHex(ClampByte(FRGB.G), 2) + IntToHex(ClampByte(FRGB.R), 2);
    return StrToInt(text);
}

void TColorModel::NotifyChange() const {
    if (FOnChange) FOnChange();
}
