/*
 * Chooses an installed face for each one the layout names and makes GDI fonts of it. TFontMaker
 * keeps each choice, because every IsInstalled goes through GDI's enumeration, where a single call
 * of FoundFamily is the proof.
 */
#include "form/win32/Win32Fonts.h"

#include "form/win32/Win32Text.h"
#include "platform/core/FontFaces.h"

#include <cwchar>

namespace {

int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one match is enough.
    return 0;
}

// Whether GDI has a family of exactly that name (not one it maps to it).
bool IsInstalled(const std::wstring& family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed and at most 31 characters are copied, so the name stays
    // terminated.
    wcsncpy(wanted.lfFaceName, family.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

}  // namespace

std::wstring InstalledFace(const char* face) {
    const std::wstring own = Widen(face);
    if (IsInstalled(own)) return own;
    for (const char* substitute : FontSubstitutes(face))
        if (std::wstring wide = Widen(substitute); IsInstalled(wide)) return wide;
    return own;
}

HFONT TFontMaker::Make(const TFontSpec& font) {
    auto face = FFaces.find(font.Face);
    // A face without any installed substitute is kept too, and not searched for again.
    if (face == FFaces.end()) face = FFaces.emplace(font.Face, InstalledFace(font.Face)).first;
    LOGFONTW log{};
    log.lfHeight = ScaledFontHeight(font.Height, FDpi);
    log.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfQuality = DEFAULT_QUALITY;
    wcsncpy(log.lfFaceName, face->second.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&log);
}
