// The window's layout as data: every control with its parent, place and size
// (pixels at 96 dpi, relative to the parent's client area), caption, font and
// stored settings, in creation order; then the one table of event bindings.

#include "form/HSVForm.h"

#include "platform/desktop/TopLayer.h"
#include "platform/widgets/Fonts.h"

#include <QImage>
#include <QImageReader>

namespace {

enum class TFace { PGothic, Gothic, Arial };

struct TFontSpec {
    TFace Face;
    int Height;  // negative: character height in pixels
    bool Bold;
    TColor Color;
};

constexpr TFontSpec kWindowFont{TFace::PGothic, -12, false, clWindowText};
constexpr TFontSpec kLetterFont{TFace::Arial, -16, true, clBlack};    // H S V, R G B, "RGB"
constexpr TFontSpec kUnitFont{TFace::Arial, -13, false, clBlack};     // º and %
constexpr TFontSpec kNumberFont{TFace::Gothic, -12, false, clBlack};  // the number fields
constexpr TFontSpec kCodeFont{TFace::Gothic, -13, false, clBlack};    // the colour code
constexpr TFontSpec kSampleFont{TFace::Arial, -21, true, clBlack};    // "Text Color"
constexpr TFontSpec kAppNameFont{TFace::Arial, -19, true, clWindowText};
constexpr TFontSpec kVersionFont{TFace::Arial, -12, false, clWindowText};
constexpr TFontSpec kInfoFont{TFace::Gothic, -12, false, clWindowText};

struct TBounds {
    int Left, Top, Width, Height;
};

template <class T>
T* Place(T* control, const char* name, TBounds b) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(b.Left, b.Top, b.Width, b.Height);
    return control;
}

QString FaceName(TFace face) {
    switch (face) {
        case TFace::PGothic: return kFontFaceMSPGothic;
        case TFace::Gothic: return kFontFaceMSGothic;
        case TFace::Arial: break;
    }
    return kFontFaceArial;
}

// What a screen reader says of a control, and the caption beside it that
// labels it. Neither changes anything drawn: the captions hold no mnemonic
// for the buddy to underline.
void Describe(QWidget* control, const char* accessibleName, TLabel* buddy) {
    if (accessibleName) control->setAccessibleName(THSVForm::tr(accessibleName));
    if (buddy) buddy->setBuddy(control);
}

void ApplyFont(QWidget* control, const TFontSpec& f) {
    QFont font = MakeFont(FaceName(f.Face), f.Height, f.Bold);
    // The fixed-pitch face sets every character in its own cell: the
    // optional shaping (kerning, ligatures) changes nothing it draws, and the
    // number fields lay out a new text at every slider step.
    if (f.Face == TFace::Gothic) font.setStyleStrategy(QFont::PreferNoShaping);
    control->setFont(font);
}

// One row of the layout per control kind. Captions and texts are UTF-8;
// settings a row leaves out keep the control's defaults. A caption marked
// with QT_TRANSLATE_NOOP is shown in the user's language; names and codes
// ("HSV", "COPY(&C)", the version) are not marked and stay as they are.
// A control a screen reader names carries its name (marked the same way)
// and, where a caption beside it names it, that caption as its buddy.

struct TLabelRow {
    const char* Name;
    TBounds Bounds;  // a zero width: sized to its caption
    const char* Caption;
    const TFontSpec& Font;
    TAlignment Alignment = taLeftJustify;
    const char* AccessibleName = nullptr;
};

// A button, a panel or a check box: a caption and a place in the tab order.
struct TCaptionedRow {
    const char* Name;
    TBounds Bounds;
    const char* Caption;
    int TabOrder;
    const char* AccessibleName = nullptr;
};

struct TPageControlRow {
    const char* Name;
    TBounds Bounds;
    int TabWidth;
    int TabOrder;
};

struct TTabSheetRow {
    const char* Name;
    const char* Caption;
};

struct TImageRow {
    const char* Name;
    TBounds Bounds;
    const char* Picture;  // a BMP resource
    bool Stretch;
};

struct TTrackBarRow {
    const char* Name;
    TBounds Bounds;
    int Max;
    int PageSize;
    int LineSize;
    int TabOrder;
    const char* AccessibleName;
    TLabel* Buddy;
    TValueUnit Unit;
};

struct TScrollBarRow {
    const char* Name;
    TBounds Bounds;
    int Max;
    int LargeChange;
    int TabOrder;
    const char* AccessibleName;
    TLabel* Buddy;
    TValueUnit Unit;
};

// The read-only number and code fields.
struct TMaskEditRow {
    const char* Name;
    TBounds Bounds;
    const TFontSpec& Font;
    const char* EditMask;
    int MaxLength;
    const char* Text;  // the stored text, before anything is written
    TEditCharCase CharCase = ecNormal;
    TImeMode ImeMode;
    int TabOrder;
    const char* AccessibleName;
    TLabel* Buddy = nullptr;
};

// The borderless read-only texts of the information page.
struct TInfoEditRow {
    const char* Name;
    TBounds Bounds;
    const char* Text;
    int TabOrder;
    const char* AccessibleName;
};

// Labels size themselves to their captions. The stored size is that size in
// the stored faces; the substitute faces drawn here are metric-compatible but
// hinted a pixel or two smaller, so a label with a stored size keeps it and
// every control stays where the layout puts it. A label stored without a size
// takes the size of its caption.
TLabel* Label(QWidget* parent, const TLabelRow& row) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromLatin1(row.Name));
    ApplyFont(label, row.Font);
    label->SetFontColor(row.Font.Color);
    label->SetAlignment(row.Alignment);
    label->SetCaption(THSVForm::tr(row.Caption));
    label->SetBounds(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
    if (row.Bounds.Width == 0) label->AdjustBounds();
    Describe(label, row.AccessibleName, nullptr);
    return label;
}

TPageControl* PageControl(QWidget* parent, const TPageControlRow& row) {
    auto* pages = Place(new TPageControl(parent), row.Name, row.Bounds);
    pages->SetTabWidth(row.TabWidth);
    pages->SetTabOrder(row.TabOrder);
    return pages;
}

TTabSheet* TabSheet(TPageControl* owner, const TTabSheetRow& row) {
    auto* sheet = new TTabSheet(owner, THSVForm::tr(row.Caption));
    sheet->setObjectName(QString::fromLatin1(row.Name));
    return sheet;
}

TButton* Button(QWidget* parent, const TCaptionedRow& row) {
    auto* button = Place(new TButton(parent), row.Name, row.Bounds);
    button->SetCaption(THSVForm::tr(row.Caption));
    button->SetTabOrder(row.TabOrder);
    Describe(button, row.AccessibleName, nullptr);
    return button;
}

TPanel* Panel(QWidget* parent, const TCaptionedRow& row) {
    auto* panel = Place(new TPanel(parent), row.Name, row.Bounds);
    panel->SetCaption(THSVForm::tr(row.Caption));
    panel->SetTabOrder(row.TabOrder);
    Describe(panel, row.AccessibleName, nullptr);
    return panel;
}

TCheckBox* CheckBox(QWidget* parent, const TCaptionedRow& row) {
    auto* box = Place(new TCheckBox(parent), row.Name, row.Bounds);
    box->SetCaption(THSVForm::tr(row.Caption));
    box->SetTabOrder(row.TabOrder);
    Describe(box, row.AccessibleName, nullptr);
    return box;
}

TImage* Image(QWidget* parent, const TImageRow& row) {
    auto* image = Place(new TImage(parent), row.Name, row.Bounds);
    image->SetStretch(row.Stretch);
    // Qt's own BMP reader, named outright: the image format plugins are then
    // neither loaded nor asked whether they can read it.
    QImageReader reader(QString::fromLatin1(row.Picture), "bmp");
    reader.setAutoDetectImageFormat(false);
    image->SetPicture(reader.read());
    return image;
}

TTrackBar* TrackBar(QWidget* parent, const TTrackBarRow& row) {
    auto* bar = Place(new TTrackBar(parent), row.Name, row.Bounds);
    bar->setMaximum(row.Max);
    bar->setPageStep(row.PageSize);
    bar->setSingleStep(row.LineSize);
    bar->SetTabOrder(row.TabOrder);
    bar->SetValueUnit(row.Unit);
    Describe(bar, row.AccessibleName, row.Buddy);
    return bar;
}

TScrollBar* ScrollBar(QWidget* parent, const TScrollBarRow& row) {
    auto* bar = Place(new TScrollBar(parent), row.Name, row.Bounds);
    bar->setMaximum(row.Max);
    bar->setPageStep(row.LargeChange);
    bar->SetTabOrder(row.TabOrder);
    bar->SetValueUnit(row.Unit);
    Describe(bar, row.AccessibleName, row.Buddy);
    return bar;
}

TMaskEdit* MaskEdit(QWidget* parent, const TMaskEditRow& row) {
    auto* edit = Place(MadeInFontOf<TMaskEdit>(parent), row.Name, row.Bounds);
    ApplyFont(edit, row.Font);
    edit->SetFontColor(row.Font.Color);
    edit->SetEditMask(row.EditMask);
    edit->SetMaxLength(row.MaxLength);
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    edit->SetImeMode(row.ImeMode);
    edit->SetTabOrder(row.TabOrder);
    edit->SetText(QString::fromLatin1(row.Text));
    if (row.CharCase != ecNormal) edit->SetCharCase(row.CharCase);
    Describe(edit, row.AccessibleName, row.Buddy);
    return edit;
}

TEdit* InfoEdit(QWidget* parent, const TInfoEditRow& row) {
    auto* edit = Place(MadeInFontOf<TEdit>(parent), row.Name, row.Bounds);
    ApplyFont(edit, kInfoFont);
    edit->SetFontColor(kInfoFont.Color);
    edit->SetBorderStyle(bsNone);
    edit->SetParentColor(true);
    edit->setReadOnly(true);
    edit->SetTabStop(false);
    edit->SetTabOrder(row.TabOrder);
    edit->setText(QString::fromUtf8(row.Text));
    // An address longer than the field shows its beginning; the whole of it
    // is in the tooltip, and selecting copies it all.
    edit->setCursorPosition(0);
    edit->setToolTip(edit->text());
    Describe(edit, row.AccessibleName, nullptr);
    return edit;
}

// The stored texts of the number fields before anything is written.
constexpr const char* kEmptyHue = "";
constexpr const char* kEmptyHalf = "   . ";
constexpr const char* kEmptyComponent = "     ";
constexpr const char* kEmptyCode = "      ";

}  // namespace

void THSVForm::LoadLayout() {
    // clang-format off
    // The window.
    setObjectName(QStringLiteral("HSVForm"));
    setWindowTitle(QStringLiteral("Tintora"));
    ApplyFont(this, kWindowFont);
    SetFontColor(kWindowFont.Color);
    SetColor(clBtnFace);
    SetClientSize(297, 173);
    SetBorderIcons(/*systemMenu=*/true, /*minimize=*/true, /*maximize=*/false);
    SetLeft(343);  // the design position; FormCreate places the window before it is shown
    SetTop(204);
    SetWindowTopmost(this, true);  // the stay-on-top style the window is created with

    // Children of the window.
    LabelRGB = Label(this, {.Name = "LabelRGB", .Bounds = {8, 121, 36, 19}, .Caption = "RGB", .Font = kLetterFont});
    MainPage = PageControl(this, {.Name = "MainPage", .Bounds = {2, 2, 293, 113}, .TabWidth = 71, .TabOrder = 0});
    MaskRGB = MaskEdit(this, {.Name = "MaskRGB", .Bounds = {50, 120, 53, 21}, .Font = kCodeFont, .EditMask = "!aaaaaa;1;0",
                              .MaxLength = 6, .Text = kEmptyCode, .CharCase = ecUpperCase, .ImeMode = imClose,
                              .TabOrder = 2,
                              .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Colour code"), .Buddy = LabelRGB});
    ButtonCopy = Button(this, {.Name = "ButtonCopy", .Bounds = {8, 144, 100, 25}, .Caption = "COPY(&C)", .TabOrder = 1});
    BackColor = Panel(this, {.Name = "BackColor", .Bounds = {120, 120, 169, 49}, .Caption = "BackColor", .TabOrder = 3,
                             .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Sample: text colour on background colour")});
    TextColor = Label(BackColor, {.Name = "TextColor", .Bounds = {32, 13, 104, 24}, .Caption = QT_TRANSLATE_NOOP("THSVForm", "Text Color"),
                                  .Font = kSampleFont, .Alignment = taCenter});

    // The pages.
    HSVTab = TabSheet(MainPage, {.Name = "HSVTab", .Caption = "HSV"});
    RGBTab = TabSheet(MainPage, {.Name = "RGBTab", .Caption = "RGB"});
    OptionTab = TabSheet(MainPage, {.Name = "OptionTab", .Caption = QT_TRANSLATE_NOOP("THSVForm", "設定")});
    InfoTab = TabSheet(MainPage, {.Name = "InfoTab", .Caption = QT_TRANSLATE_NOOP("THSVForm", "情報")});
    MainPage->SetActivePage(HSVTab);

    // HSV.
    Image_Hue = Image(HSVTab, {.Name = "Image_Hue", .Bounds = {75, 8, 200, 5}, .Picture = ":/hue_strip.bmp",
                               .Stretch = true});
    LabelH = Label(HSVTab, {.Name = "LabelH", .Bounds = {4, 13, 12, 19}, .Caption = "H", .Font = kLetterFont,
                            .Alignment = taRightJustify});
    LabelS = Label(HSVTab, {.Name = "LabelS", .Bounds = {4, 37, 11, 19}, .Caption = "S", .Font = kLetterFont,
                            .Alignment = taRightJustify});
    LabelV = Label(HSVTab, {.Name = "LabelV", .Bounds = {4, 61, 11, 19}, .Caption = "V", .Font = kLetterFont,
                            .Alignment = taRightJustify});
    // The masculine ordinal sign stands as the degree mark.
    Label4 = Label(HSVTab, {.Name = "Label4", .Bounds = {59, 12, 5, 16}, .Caption = "\u00BA", .Font = kUnitFont,
                            .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "degrees")});
    Label5 = Label(HSVTab, {.Name = "Label5", .Bounds = {59, 40, 12, 16}, .Caption = "%", .Font = kUnitFont});
    Label6 = Label(HSVTab, {.Name = "Label6", .Bounds = {59, 64, 12, 16}, .Caption = "%", .Font = kUnitFont});
    Track_H = TrackBar(HSVTab, {.Name = "Track_H", .Bounds = {67, 16, 217, 22}, .Max = 360, .PageSize = 1,
                                .LineSize = 1, .TabOrder = 0,
                                .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Hue"), .Buddy = LabelH,
                                .Unit = TValueUnit::Degrees});
    Scroll_V = ScrollBar(HSVTab, {.Name = "Scroll_V", .Bounds = {75, 64, 200, 16}, .Max = 200, .LargeChange = 20,
                                  .TabOrder = 2,
                                  .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Value"), .Buddy = LabelV,
                                  .Unit = TValueUnit::HalfPercent});
    Scroll_S = ScrollBar(HSVTab, {.Name = "Scroll_S", .Bounds = {75, 39, 200, 16}, .Max = 200, .LargeChange = 20,
                                  .TabOrder = 1,
                                  .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Saturation"), .Buddy = LabelS,
                                  .Unit = TValueUnit::HalfPercent});
    MaskH = MaskEdit(HSVTab, {.Name = "MaskH", .Bounds = {19, 12, 37, 20}, .Font = kNumberFont, .EditMask = "!99999;0; ",
                              .MaxLength = 5, .Text = kEmptyHue, .ImeMode = imClose, .TabOrder = 3,
                              .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Hue")});
    MaskV = MaskEdit(HSVTab, {.Name = "MaskV", .Bounds = {19, 60, 37, 20}, .Font = kNumberFont, .EditMask = "!999.9;1;0",
                              .MaxLength = 5, .Text = kEmptyHalf, .ImeMode = imDontCare, .TabOrder = 4,
                              .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Value")});
    MaskS = MaskEdit(HSVTab, {.Name = "MaskS", .Bounds = {19, 36, 37, 20}, .Font = kNumberFont, .EditMask = "!999.9;1;0",
                              .MaxLength = 5, .Text = kEmptyHalf, .ImeMode = imDontCare, .TabOrder = 5,
                              .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Saturation")});

    // RGB.
    LabelR = Label(RGBTab, {.Name = "LabelR", .Bounds = {4, 13, 12, 19}, .Caption = "R", .Font = kLetterFont,
                            .Alignment = taRightJustify});
    LabelG = Label(RGBTab, {.Name = "LabelG", .Bounds = {4, 37, 12, 19}, .Caption = "G", .Font = kLetterFont,
                            .Alignment = taRightJustify});
    LabelB = Label(RGBTab, {.Name = "LabelB", .Bounds = {4, 61, 12, 19}, .Caption = "B", .Font = kLetterFont,
                            .Alignment = taRightJustify});
    Scroll_B = ScrollBar(RGBTab, {.Name = "Scroll_B", .Bounds = {75, 64, 200, 16}, .Max = 255, .LargeChange = 16,
                                  .TabOrder = 2,
                                  .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Blue"), .Buddy = LabelB,
                                  .Unit = TValueUnit::Number});
    Scroll_G = ScrollBar(RGBTab, {.Name = "Scroll_G", .Bounds = {75, 39, 200, 16}, .Max = 255, .LargeChange = 16,
                                  .TabOrder = 1,
                                  .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Green"), .Buddy = LabelG,
                                  .Unit = TValueUnit::Number});
    MaskB = MaskEdit(RGBTab, {.Name = "MaskB", .Bounds = {19, 60, 37, 20}, .Font = kNumberFont, .EditMask = "!aaaaa;1; ",
                              .MaxLength = 5, .Text = kEmptyComponent, .ImeMode = imDontCare, .TabOrder = 3,
                              .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Blue")});
    MaskG = MaskEdit(RGBTab, {.Name = "MaskG", .Bounds = {19, 36, 37, 20}, .Font = kNumberFont, .EditMask = "!aaaaa;1; ",
                              .MaxLength = 5, .Text = kEmptyComponent, .ImeMode = imDontCare, .TabOrder = 4,
                              .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Green")});
    MaskR = MaskEdit(RGBTab, {.Name = "MaskR", .Bounds = {19, 12, 37, 20}, .Font = kNumberFont, .EditMask = "!aaaaa;1; ",
                              .MaxLength = 5, .Text = kEmptyComponent, .ImeMode = imClose, .TabOrder = 5,
                              .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Red")});
    Scroll_R = ScrollBar(RGBTab, {.Name = "Scroll_R", .Bounds = {75, 16, 200, 16}, .Max = 255, .LargeChange = 16,
                                  .TabOrder = 0,
                                  .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Red"), .Buddy = LabelR,
                                  .Unit = TValueUnit::Number});

    // Settings.
    CheckStayOnTop = CheckBox(OptionTab, {.Name = "CheckStayOnTop", .Bounds = {8, 12, 105, 17},
                                          .Caption = QT_TRANSLATE_NOOP("THSVForm", "常に上に表示"), .TabOrder = 0});
    CheckLowerCase = CheckBox(OptionTab, {.Name = "CheckLowerCase", .Bounds = {8, 60, 140, 17},
                                          .Caption = QT_TRANSLATE_NOOP("THSVForm", "RGBを小文字で表示"), .TabOrder = 1});
    CheckWinPos = CheckBox(OptionTab, {.Name = "CheckWinPos", .Bounds = {144, 12, 140, 17},
                                       .Caption = QT_TRANSLATE_NOOP("THSVForm", "ｳｨﾝﾄﾞｳの位置を保存"), .TabOrder = 2});
    ButtonUpdate = Button(OptionTab, {.Name = "ButtonUpdate", .Bounds = {170, 55, 100, 25}, .Caption = QT_TRANSLATE_NOOP("THSVForm", "更新"),
                                      .TabOrder = 3});
    CheckRGBHex = CheckBox(OptionTab, {.Name = "CheckRGBHex", .Bounds = {8, 36, 185, 17},
                                       .Caption = QT_TRANSLATE_NOOP("THSVForm", "RGBの各成分を16進数で表示"), .TabOrder = 4});

    // Information.
    Label_AppName = Label(InfoTab, {.Name = "Label_AppName", .Bounds = {8, 6, 0, 0}, .Caption = "Tintora",
                                    .Font = kAppNameFont});
    Label_Version = Label(InfoTab, {.Name = "Label_Version", .Bounds = {128, 12, 69, 15},
                                    .Caption = "Version " TINTORA_VERSION, .Font = kVersionFont});
    // The copyright is LICENSE's line, a legal statement: the same words in
    // every language, as in --version, the package and the manual page.
    Label_Copyright = Label(InfoTab, {.Name = "Label_Copyright", .Bounds = {8, 30, 0, 0},
                                      .Caption = TINTORA_COPYRIGHT, .Font = kInfoFont});
    Edit_URL = InfoEdit(InfoTab, {.Name = "Edit_URL", .Bounds = {96, 68, 185, 20},
                                  .Text = TINTORA_HOMEPAGE_SHOWN, .TabOrder = 0,
                                  .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Web page")});
    // The contact's field reaches left over the empty part of its row to
    // show the whole address: no real address fits the designed 137 pixels
    // (GitHub's no-reply domain alone takes 25 of its 22 characters). Its
    // top, right edge, height and font are as designed.
    Edit_Mail = InfoEdit(InfoTab, {.Name = "Edit_Mail", .Bounds = {80, 52, 201, 17}, .Text = TINTORA_CONTACT,
                                   .TabOrder = 1, .AccessibleName = QT_TRANSLATE_NOOP("THSVForm", "Mail address")});

    ApplyTabOrder();
    // clang-format on
}

void THSVForm::BindEvents() {
    OnCreate = TNotifyEvent(this, &THSVForm::FormCreate);
    OnShow = TNotifyEvent(this, &THSVForm::FormShow);
    OnCloseQuery = TCloseQueryEvent(this, &THSVForm::FormCloseQuery);
    MainPage->OnChange = TNotifyEvent(this, &THSVForm::MainPageChange);
    Track_H->OnChange = TNotifyEvent(this, &THSVForm::Track_HChange);
    Scroll_S->OnChange = TNotifyEvent(this, &THSVForm::Track_HChange);
    Scroll_V->OnChange = TNotifyEvent(this, &THSVForm::Track_HChange);
    Scroll_R->OnChange = TNotifyEvent(this, &THSVForm::Scroll_RChange);
    Scroll_G->OnChange = TNotifyEvent(this, &THSVForm::Scroll_RChange);
    Scroll_B->OnChange = TNotifyEvent(this, &THSVForm::Scroll_RChange);
    ButtonUpdate->OnClick = TNotifyEvent(this, &THSVForm::ButtonUpdateClick);
    ButtonCopy->OnClick = TNotifyEvent(this, &THSVForm::ButtonCopyClick);
    BackColor->OnClick = TNotifyEvent(this, &THSVForm::BackColorClick);
    TextColor->OnClick = TNotifyEvent(this, &THSVForm::TextColorClick);
}
