#pragma once
// The window's layout as data, for every toolkit: the window's own settings
// and every control with its parent, place and size (pixels at 96 dpi,
// relative to the parent's client area), caption, font, stored settings,
// place in the tab order, the name a screen reader says and the label that
// names it, in creation order. Each toolkit's window builds its controls from
// these rows and binds their events itself. Texts are UTF-8.

#include "platform/core/Color.h"
#include "platform/core/ControlProperties.h"
#include "platform/core/TranslationMark.h"

#include <span>

// A caption marked with QT_TRANSLATE_NOOP is shown in the user's language;
// names and codes ("HSV", "COPY(&C)", the version) are not marked and stay as
// they are. The context the layout's texts are translated under:
inline constexpr const char* kLayoutContext = "THSVForm";

struct TFontSpec {
    const char* Face;  // one of platform/core/FontFaces.h
    int Height;        // negative: character height in pixels
    bool Bold;
    TColor Color;
};

struct TBounds {
    int Left, Top, Width, Height;
};

enum class TControlKind {
    Label,
    PageControl,
    TabSheet,
    Image,
    TrackBar,
    ScrollBar,
    MaskEdit,  // a read-only number or code field
    InfoEdit,  // a borderless read-only text of the information page
    Button,
    Panel,
    CheckBox,
};

// One control. Settings a row leaves out keep the control's defaults. The
// fields stand in the order the rows read best, which designated
// initializers must follow; some sixty rows make the padding immaterial.
struct TControlRow {  // NOLINT(clang-analyzer-optin.performance.Padding)
    TControlKind Kind;
    const char* Name;
    const char* Parent = nullptr;  // the window when null
    TBounds Bounds{};              // a label of zero width is sized to its caption
    const char* Caption = nullptr;
    const TFontSpec* Font = nullptr;  // the parent's when null
    TAlignment Alignment = taLeftJustify;
    int TabOrder = -1;  // -1: none
    const char* AccessibleName = nullptr;
    const char* Buddy = nullptr;  // the label beside the control that names it
    // Sliders: the range 0..Max; the scroll bars' page step LargeChange, the
    // track bar's PageSize and LineSize.
    int Max = 0;
    int LargeChange = 0;
    int PageSize = 0;
    int LineSize = 1;
    TValueUnit Unit = TValueUnit::Number;  // what a screen reader reads the position in
    // The read-only fields; Text is the stored text, before anything is
    // written.
    const char* EditMask = nullptr;
    int MaxLength = 0;
    const char* Text = nullptr;
    TEditCharCase CharCase = ecNormal;
    TImeMode ImeMode = imDontCare;
    // The page control's fixed tab width; the image's picture (a BMP
    // resource) and whether it is stretched to the control.
    int TabWidth = 0;
    const char* Picture = nullptr;
    bool Stretch = false;
};

struct TWindowRow {
    const char* Name;
    const char* Caption;
    const TFontSpec* Font;
    TColor Color;
    int ClientWidth, ClientHeight;
    int Left, Top;   // the design position; FormCreate places the window before it is shown
    bool StayOnTop;  // the style the window is created with
    const char* ActivePage;
};

const TWindowRow& HSVFormWindow();
// Every control, in creation order: a parent comes before its children.
std::span<const TControlRow> HSVFormControls();
// The row of the control of that name, or null.
const TControlRow* HSVFormControl(const char* name);
