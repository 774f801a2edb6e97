#pragma once
// The faces the window's layout names, and the faces that draw each of them
// where it is not installed, best first. Every toolkit asks for the first
// installed face of a chain by its own name. Names are UTF-8.

#include <span>
#include <string_view>

// Proportional Japanese Gothic face (full-width letters, ordinary space).
inline constexpr const char* kFaceMSPGothic = "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF";
// The same design with fixed pitch.
inline constexpr const char* kFaceMSGothic = "\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";
inline constexpr const char* kFaceArial = "Arial";

// IPA Gothic and then other Japanese faces for the Gothic faces (fixed-pitch
// ones only for the fixed face), Liberation Sans (metric-compatible) for
// Arial; none for any other face.
std::span<const char* const> FontSubstitutes(std::string_view face);
