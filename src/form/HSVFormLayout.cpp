// The rows of the window's layout: the window, then every control in
// creation order.

#include "form/HSVFormLayout.h"

#include "platform/core/FontFaces.h"

#include <cstring>

namespace {

using enum TControlKind;

// Rows that leave Font out take their parent's, and this font is where that chain ends, so the
// check boxes, the page captions and both buttons follow it. Changing it touches all of them at
// once. At 96 dpi, 12 pixels are 12 * 72 / 96 = 9 points.
constexpr TFontSpec kWindowFont{kFaceMSPGothic, -12, false, clWindowText};
// Rows keep only the address of a font. These constants live at namespace scope, so the addresses
// can stand in constexpr tables and stay valid for the whole run.
constexpr TFontSpec kLetterFont{kFaceArial, -16, true, clBlack};      // H S V, R G B, "RGB"
// One size below the letters, to suit the 16 pixel high unit labels that stand between the number
// fields and the sliders.
constexpr TFontSpec kUnitFont{kFaceArial, -13, false, clBlack};       // º and %
// A fixed-pitch face keeps digits in the same columns when the edit masks pad the text. A
// half-width character is 6 pixels wide at this size, so the five a field holds take 30 of its 37
// pixels.
constexpr TFontSpec kNumberFont{kFaceMSGothic, -12, false, clBlack};  // the number fields
// Six characters of RRGGBB at about 6.5 pixels each take some 39 of the field's 53 pixels. A
// larger size has to be checked against that width.
constexpr TFontSpec kCodeFont{kFaceMSGothic, -13, false, clBlack};    // the colour code
// The black here is only a starting value: FormCreate sets the caption's colour to black again,
// and the edited colour replaces it through SetSampleColor. The 21 pixel height has to stay within
// the label's 24.
constexpr TFontSpec kSampleFont{kFaceArial, -21, true, clBlack};      // "Text Color"
// The application name's label has zero width and is sized to its caption in this font. It starts
// at 8 and the version label at 128, so a larger size or a longer name must stay within 120 pixels
// to keep them apart.
constexpr TFontSpec kAppNameFont{kFaceArial, -19, true, clWindowText};
// Unlike the name beside it, the version label has a fixed box of 69 by 15 pixels, so a larger
// font here needs a larger box there.
constexpr TFontSpec kVersionFont{kFaceArial, -12, false, clWindowText};
// Same size and colour as the window's font but fixed-pitch, which makes field widths easy to
// reckon: at 6 pixels a character the mail field's 201 pixels show about 33 characters and the web
// page's 185 about 30.
constexpr TFontSpec kInfoFont{kFaceMSGothic, -12, false, clWindowText};

// The stored texts of the number fields before anything is written.
constexpr const char* kEmptyHue = "";
// Five characters, as MaxLength says, with the point in fourth place where the mask !999.9 has it.
// The point belongs to the text because the mask's middle part is 1, which keeps literals. Sliders
// count in halves, so position 125 is later written as 62.5.
constexpr const char* kEmptyHalf = "   . ";
// Five blanks, one for each position of the mask !aaaaa. That mask takes letters as well as
// digits, which the fields need because a component of 255 is written as FF when the hexadecimal
// option is on.
constexpr const char* kEmptyComponent = "     ";
// Six blanks for the six positions of RRGGBB. The length has to agree with the code field's mask
// and its MaxLength of 6.
constexpr const char* kEmptyCode = "      ";

// ActivePage is matched by text, so it must equal the Name of a TabSheet row, and the compiler
// cannot notice a misspelling. The client size is tied to the rows below: MainPage ends at 2 + 293
// = 295 of 297 pixels across, and the sample panel at 120 + 49 = 169 of 173 down. StayOnTop holds
// only until FormCreate applies the saved option through SetTopmost.
constexpr TWindowRow kWindow{.Name = "HSVForm",
                             .Caption = "Tintora",
                             .Font = &kWindowFont,
                             .Color = clBtnFace,
                             .ClientWidth = 297,
                             .ClientHeight = 173,
                             .Left = 343,
                             .Top = 204,
                             .StayOnTop = true,
                             .ActivePage = "HSVTab"};

// clang-format off
constexpr TControlRow kControls[] = {
    // Children of the window.
    {.Kind = Label, .Name = "LabelRGB", .Bounds = {8, 121, 36, 19}, .Caption = "RGB", .Font = &kLetterFont},
    {.Kind = PageControl, .Name = "MainPage", .Bounds = {2, 2, 293, 113}, .TabOrder = 0, .TabWidth = 71},
    {.Kind = MaskEdit, .Name = "MaskRGB", .Bounds = {50, 120, 53, 21}, .Font = &kCodeFont, .TabOrder = 2,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Colour code"), .Buddy = "LabelRGB",
     .EditMask = "!aaaaaa;1;0", .MaxLength = 6, .Text = kEmptyCode, .CharCase = ecUpperCase, .ImeMode = imClose},
    {.Kind = Button, .Name = "ButtonCopy", .Bounds = {8, 144, 100, 25}, .Caption = "COPY(&C)", .TabOrder = 1},
    {.Kind = Panel, .Name = "BackColor", .Bounds = {120, 120, 169, 49}, .Caption = "BackColor", .TabOrder = 3,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Sample: text colour on background colour")},
    {.Kind = Label, .Name = "TextColor", .Parent = "BackColor", .Bounds = {32, 13, 104, 24},
     .Caption = QT_TRANSLATE_NOOP("THSVForm", "Text Color"), .Font = &kSampleFont, .Alignment = taCenter},

    // The pages.
    {.Kind = TabSheet, .Name = "HSVTab", .Parent = "MainPage", .Caption = "HSV"},
    {.Kind = TabSheet, .Name = "RGBTab", .Parent = "MainPage", .Caption = "RGB"},
    {.Kind = TabSheet, .Name = "OptionTab", .Parent = "MainPage", .Caption = QT_TRANSLATE_NOOP("THSVForm", "設定")},
    {.Kind = TabSheet, .Name = "InfoTab", .Parent = "MainPage", .Caption = QT_TRANSLATE_NOOP("THSVForm", "情報")},

    // HSV.
    {.Kind = Image, .Name = "Image_Hue", .Parent = "HSVTab", .Bounds = {75, 8, 200, 5}, .Picture = ":/hue_strip.bmp",
     .Stretch = true},
    {.Kind = Label, .Name = "LabelH", .Parent = "HSVTab", .Bounds = {4, 13, 12, 19}, .Caption = "H", .Font = &kLetterFont,
     .Alignment = taRightJustify},
    {.Kind = Label, .Name = "LabelS", .Parent = "HSVTab", .Bounds = {4, 37, 11, 19}, .Caption = "S", .Font = &kLetterFont,
     .Alignment = taRightJustify},
    {.Kind = Label, .Name = "LabelV", .Parent = "HSVTab", .Bounds = {4, 61, 11, 19}, .Caption = "V", .Font = &kLetterFont,
     .Alignment = taRightJustify},
    // The masculine ordinal sign stands as the degree mark.
    {.Kind = Label, .Name = "Label4", .Parent = "HSVTab", .Bounds = {59, 12, 5, 16}, .Caption = "\u00BA", .Font = &kUnitFont,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "degrees")},
    {.Kind = Label, .Name = "Label5", .Parent = "HSVTab", .Bounds = {59, 40, 12, 16}, .Caption = "%", .Font = &kUnitFont},
    {.Kind = Label, .Name = "Label6", .Parent = "HSVTab", .Bounds = {59, 64, 12, 16}, .Caption = "%", .Font = &kUnitFont},
    {.Kind = TrackBar, .Name = "Track_H", .Parent = "HSVTab", .Bounds = {67, 16, 217, 22}, .TabOrder = 0,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Hue"), .Buddy = "LabelH", .Max = 360, .PageSize = 1, .LineSize = 1,
     .Unit = TValueUnit::Degrees},
    {.Kind = ScrollBar, .Name = "Scroll_V", .Parent = "HSVTab", .Bounds = {75, 64, 200, 16}, .TabOrder = 2,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Value"), .Buddy = "LabelV", .Max = 200, .LargeChange = 20,
     .Unit = TValueUnit::HalfPercent},
    {.Kind = ScrollBar, .Name = "Scroll_S", .Parent = "HSVTab", .Bounds = {75, 39, 200, 16}, .TabOrder = 1,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Saturation"), .Buddy = "LabelS", .Max = 200, .LargeChange = 20,
     .Unit = TValueUnit::HalfPercent},
    {.Kind = MaskEdit, .Name = "MaskH", .Parent = "HSVTab", .Bounds = {19, 12, 37, 20}, .Font = &kNumberFont, .TabOrder = 3,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Hue"),
     .EditMask = "!99999;0; ", .MaxLength = 5, .Text = kEmptyHue, .ImeMode = imClose},
    {.Kind = MaskEdit, .Name = "MaskV", .Parent = "HSVTab", .Bounds = {19, 60, 37, 20}, .Font = &kNumberFont, .TabOrder = 4,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Value"),
     .EditMask = "!999.9;1;0", .MaxLength = 5, .Text = kEmptyHalf, .ImeMode = imDontCare},
    {.Kind = MaskEdit, .Name = "MaskS", .Parent = "HSVTab", .Bounds = {19, 36, 37, 20}, .Font = &kNumberFont, .TabOrder = 5,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Saturation"),
     .EditMask = "!999.9;1;0", .MaxLength = 5, .Text = kEmptyHalf, .ImeMode = imDontCare},

    // RGB.
    {.Kind = Label, .Name = "LabelR", .Parent = "RGBTab", .Bounds = {4, 13, 12, 19}, .Caption = "R", .Font = &kLetterFont,
     .Alignment = taRightJustify},
    {.Kind = Label, .Name = "LabelG", .Parent = "RGBTab", .Bounds = {4, 37, 12, 19}, .Caption = "G", .Font = &kLetterFont,
     .Alignment = taRightJustify},
    {.Kind = Label, .Name = "LabelB", .Parent = "RGBTab", .Bounds = {4, 61, 12, 19}, .Caption = "B", .Font = &kLetterFont,
     .Alignment = taRightJustify},
    {.Kind = ScrollBar, .Name = "Scroll_B", .Parent = "RGBTab", .Bounds = {75, 64, 200, 16}, .TabOrder = 2,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Blue"), .Buddy = "LabelB", .Max = 255, .LargeChange = 16},
    {.Kind = ScrollBar, .Name = "Scroll_G", .Parent = "RGBTab", .Bounds = {75, 39, 200, 16}, .TabOrder = 1,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Green"), .Buddy = "LabelG", .Max = 255, .LargeChange = 16},
    {.Kind = MaskEdit, .Name = "MaskB", .Parent = "RGBTab", .Bounds = {19, 60, 37, 20}, .Font = &kNumberFont, .TabOrder = 3,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Blue"),
     .EditMask = "!aaaaa;1; ", .MaxLength = 5, .Text = kEmptyComponent, .ImeMode = imDontCare},
    {.Kind = MaskEdit, .Name = "MaskG", .Parent = "RGBTab", .Bounds = {19, 36, 37, 20}, .Font = &kNumberFont, .TabOrder = 4,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Green"),
     .EditMask = "!aaaaa;1; ", .MaxLength = 5, .Text = kEmptyComponent, .ImeMode = imDontCare},
    {.Kind = MaskEdit, .Name = "MaskR", .Parent = "RGBTab", .Bounds = {19, 12, 37, 20}, .Font = &kNumberFont, .TabOrder = 5,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Red"),
     .EditMask = "!aaaaa;1; ", .MaxLength = 5, .Text = kEmptyComponent, .ImeMode = imClose},
    {.Kind = ScrollBar, .Name = "Scroll_R", .Parent = "RGBTab", .Bounds = {75, 16, 200, 16}, .TabOrder = 0,
     .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Red"), .Buddy = "LabelR", .Max = 255, .LargeChange = 16},

    // Settings; the captions in the window's font.
    {.Kind = CheckBox, .Name = "CheckStayOnTop", .Parent = "OptionTab", .Bounds = {8, 12, 105, 17},
     .Caption = QT_TRANSLATE_NOOP("THSVForm", "常に上に表示"), .TabOrder = 0},
    {.Kind = CheckBox, .Name = "CheckLowerCase", .Parent = "OptionTab", .Bounds = {8, 60, 140, 17},
     .Caption = QT_TRANSLATE_NOOP("THSVForm", "RGBを小文字で表示"), .TabOrder = 1},
    {.Kind = CheckBox, .Name = "CheckWinPos", .Parent = "OptionTab", .Bounds = {144, 12, 140, 17},
     .Caption = QT_TRANSLATE_NOOP("THSVForm", "ｳｨﾝﾄﾞｳの位置を保存"), .TabOrder = 2},
    {.Kind = Button, .Name = "ButtonUpdate", .Parent = "OptionTab", .Bounds = {170, 55, 100, 25},
     .Caption = QT_TRANSLATE_NOOP("THSVForm", "更新"), .TabOrder = 3},
    {.Kind = CheckBox, .Name = "CheckRGBHex", .Parent = "OptionTab", .Bounds = {8, 36, 185, 17},
     .Caption = QT_TRANSLATE_NOOP("THSVForm", "RGBの各成分を16進数で表示"), .TabOrder = 4},

    // Information.
    {.Kind = Label, .Name = "Label_AppName", .Parent = "InfoTab", .Bounds = {8, 6, 0, 0}, .Caption = "Tintora",
     .Font = &kAppNameFont},
    {.Kind = Label, .Name = "Label_Version", .Parent = "InfoTab", .Bounds = {128, 12, 69, 15},
     .Caption = "Version " TINTORA_VERSION, .Font = &kVersionFont},
    // The copyright is LICENSE's line, a legal statement: the same words in
    // every language, as in --version, the package and the manual page.
    {.Kind = Label, .Name = "Label_Copyright", .Parent = "InfoTab", .Bounds = {8, 30, 0, 0},
     .Caption = TINTORA_COPYRIGHT, .Font = &kInfoFont},
    {.Kind = InfoEdit, .Name = "Edit_URL", .Parent = "InfoTab", .Bounds = {96, 68, 185, 20}, .Font = &kInfoFont,
     .TabOrder = 0, .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Web page"), .Text = TINTORA_HOMEPAGE_SHOWN},
    // The contact's field reaches left over the empty part of its row to
    // show the whole address: no real address fits the designed 137 pixels
    // (GitHub's no-reply domain alone takes 25 of its 22 characters). Its
    // top, right edge, height and font are as designed.
    {.Kind = InfoEdit, .Name = "Edit_Mail", .Parent = "InfoTab", .Bounds = {80, 52, 201, 17}, .Font = &kInfoFont,
     .TabOrder = 1, .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Mail address"), .Text = TINTORA_CONTACT},
};
// clang-format on

}  // namespace

// The reference is to a constant with static storage, so callers may keep it, and the pointers in
// it, without copying or freeing anything.
const TWindowRow& HSVFormWindow() { return kWindow; }

// The span takes its length from the array, so a new row needs no count changed, but it must come
// after its parent's row: BackColor precedes TextColor, and MainPage precedes HSVTab, which
// precedes Track_H. Creation order is not tab order: Scroll_V is created before Scroll_S yet has
// TabOrder 2 against 1.
std::span<const TControlRow> HSVFormControls() { return kControls; }

// Searches the table from the start, comparing names byte for byte, so case matters. The name must
// not be null, since strcmp reads it at once. The result points into the table itself and stays
// valid for the whole run.
const TControlRow* HSVFormControl(const char* name) {
    // The loop variable has to be a reference: with a copy, the returned address would be that of
    // a local that is gone after the return. Each row needs a Name for the comparison, and names
    // must be unique, as the first match hides a later one.
    for (const TControlRow& row : kControls)
        if (std::strcmp(row.Name, name) == 0) return &row;
    // Reached for an unknown name, a different case such as "maskrgb", and also for "HSVForm",
    // because the window's row is not among the controls. Callers must test the result before
    // using it.
    return nullptr;
}
