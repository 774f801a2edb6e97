#include "platform/core/FontFaces.h"

namespace {

constexpr const char* kPGothicSubstitutes[] = {"IPAPGothic", "VL PGothic", "Noto Sans CJK JP", "TakaoPGothic"};
// Fixed pitch all along: a proportional face would widen the number fields'
// texts past their fields. The Latin-only faces at the end still keep the
// digits in their cells.
constexpr const char* kGothicSubstitutes[] = {
    "IPAGothic", "VL Gothic", "TakaoGothic", "Noto Sans Mono CJK JP", "Liberation Mono", "DejaVu Sans Mono"};
// Metric-compatible with Arial.
constexpr const char* kArialSubstitutes[] = {"Liberation Sans", "Arimo"};

}  // namespace

std::span<const char* const> FontSubstitutes(std::string_view face) {
    if (face == kFaceMSPGothic) return kPGothicSubstitutes;
    if (face == kFaceMSGothic) return kGothicSubstitutes;
    if (face == kFaceArial) return kArialSubstitutes;
    return {};
}
