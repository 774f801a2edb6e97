// The table of present system colours behind ColorToRGB. It starts with the
// usual light desktop scheme; the window replaces entries from its toolkit's
// palette once it exists.

#include "platform/core/Color.h"

#include <array>

namespace {

std::array<TColor, 256> MakeDefaultSystemColors() {
    std::array<TColor, 256> colors{};       // unnamed indices: black
    colors[0] = RGBToColor(200, 200, 200);  // scroll bar
    colors[1] = RGBToColor(0, 0, 0);        // desktop
    colors[2] = RGBToColor(153, 180, 209);  // active caption
    colors[3] = RGBToColor(191, 205, 219);  // inactive caption
    colors[4] = RGBToColor(240, 240, 240);  // menu
    colors[COLOR_WINDOW] = RGBToColor(255, 255, 255);
    colors[6] = RGBToColor(100, 100, 100);  // window frame
    colors[7] = RGBToColor(0, 0, 0);        // menu text
    colors[COLOR_WINDOWTEXT] = RGBToColor(0, 0, 0);
    colors[9] = RGBToColor(0, 0, 0);         // caption text
    colors[10] = RGBToColor(180, 180, 180);  // active border
    colors[11] = RGBToColor(244, 247, 252);  // inactive border
    colors[12] = RGBToColor(171, 171, 171);  // application workspace
    colors[COLOR_HIGHLIGHT] = RGBToColor(0, 120, 215);
    colors[COLOR_HIGHLIGHTTEXT] = RGBToColor(255, 255, 255);
    colors[COLOR_BTNFACE] = RGBToColor(240, 240, 240);
    colors[16] = RGBToColor(160, 160, 160);  // button shadow
    colors[17] = RGBToColor(109, 109, 109);  // grey text
    colors[18] = RGBToColor(0, 0, 0);        // button text
    colors[19] = RGBToColor(0, 0, 0);        // inactive caption text
    colors[20] = RGBToColor(255, 255, 255);  // button highlight
    colors[21] = RGBToColor(105, 105, 105);  // 3D dark shadow
    colors[22] = RGBToColor(227, 227, 227);  // 3D light
    colors[23] = RGBToColor(0, 0, 0);        // tooltip text
    colors[24] = RGBToColor(255, 255, 225);  // tooltip background
    colors[26] = RGBToColor(0, 102, 204);    // hot-tracked item
    colors[27] = RGBToColor(185, 209, 234);  // active caption gradient
    colors[28] = RGBToColor(215, 228, 242);  // inactive caption gradient
    colors[29] = RGBToColor(51, 153, 255);   // menu highlight
    colors[30] = RGBToColor(240, 240, 240);  // menu bar
    return colors;
}

std::array<TColor, 256>& SystemColors() {
    static std::array<TColor, 256> colors = MakeDefaultSystemColors();
    return colors;
}

}  // namespace

TColor ColorToRGB(TColor color) {
    if (color < 0) return SystemColors()[static_cast<unsigned>(color) & 0xFF];
    return color;
}

void SetSystemColor(int index, TColor rgb) {
    if (index < 0 || index > 255) return;
    SystemColors()[static_cast<unsigned>(index)] = rgb;
}
