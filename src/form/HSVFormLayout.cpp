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
    TFace face;
    int height;  // negative: character height in pixels
    bool bold;
    TColor color;
};

const TFontSpec kWindowFont{TFace::PGothic, -12, false, clWindowText};
const TFontSpec kLetterFont{TFace::Arial, -16, true, clBlack};      // H S V, R G B, "RGB"
const TFontSpec kUnitFont{TFace::Arial, -13, false, clBlack};       // º and %
const TFontSpec kNumberFont{TFace::Gothic, -12, false, clBlack};    // the number fields
const TFontSpec kCodeFont{TFace::Gothic, -13, false, clBlack};      // the colour code
const TFontSpec kSampleFont{TFace::Arial, -21, true, clBlack};      // "Text Color"
const TFontSpec kAppNameFont{TFace::Arial, -19, true, clWindowText};
const TFontSpec kVersionFont{TFace::Arial, -12, false, clWindowText};
const TFontSpec kInfoFont{TFace::Gothic, -12, false, clWindowText};

struct TBounds {
    int left, top, width, height;
};

template <class T>
void Place(T* control, const char* name, TBounds b) {
    control->setObjectName(QString::fromLatin1(name));
    control->SetBounds(b.left, b.top, b.width, b.height);
}

QString FaceName(TFace face) {
    switch (face) {
        case TFace::PGothic: return kFontFaceMSPGothic;
        case TFace::Gothic: return kFontFaceMSGothic;
        case TFace::Arial: break;
    }
    return kFontFaceArial;
}

// What a screen reader says of each control, and the caption that labels it.
struct TAccessibleName {
    const char* control;
    const char* name;
    const char* caption;  // the label drawn beside it, or nullptr
};

const TAccessibleName kAccessibleNames[] = {
    {"Track_H", "Hue", "LabelH"},
    {"Scroll_S", "Saturation", "LabelS"},
    {"Scroll_V", "Value", "LabelV"},
    {"Scroll_R", "Red", "LabelR"},
    {"Scroll_G", "Green", "LabelG"},
    {"Scroll_B", "Blue", "LabelB"},
    {"MaskH", "Hue", nullptr},
    {"MaskS", "Saturation", nullptr},
    {"MaskV", "Value", nullptr},
    {"MaskR", "Red", nullptr},
    {"MaskG", "Green", nullptr},
    {"MaskB", "Blue", nullptr},
    {"MaskRGB", "Colour code", "LabelRGB"},
    {"BackColor", "Sample: text colour on background colour", nullptr},
    {"Edit_URL", "Web page", nullptr},
    {"Edit_Mail", "Mail address", nullptr},
};

// Names and caption relations change nothing that is drawn: the captions
// hold no mnemonic for the buddy to underline.
void NameForAccessibility(QWidget* window) {
    for (const TAccessibleName& entry : kAccessibleNames) {
        auto* control = window->findChild<QWidget*>(QLatin1String(entry.control));
        if (!control) continue;
        control->setAccessibleName(QString::fromLatin1(entry.name));
        if (!entry.caption) continue;
        if (auto* caption = window->findChild<QLabel*>(QLatin1String(entry.caption))) caption->setBuddy(control);
    }
}

void ApplyFont(QWidget* control, const TFontSpec& f) {
    QFont font = MakeFont(FaceName(f.face), f.height, f.bold);
    // The fixed-pitch face sets every character in its own cell: the
    // optional shaping (kerning, ligatures) changes nothing it draws, and the
    // number fields lay out a new text at every slider step.
    if (f.face == TFace::Gothic) font.setStyleStrategy(QFont::PreferNoShaping);
    control->setFont(font);
}

// Labels size themselves to their captions. The stored size is that size in
// the stored faces; the substitute faces drawn here are metric-compatible but
// hinted a pixel or two smaller, so a label with a stored size keeps it and
// every control stays where the layout puts it. A label stored without a size
// takes the size of its caption.
TLabel* Label(QWidget* parent, const char* name, TBounds b, const QString& caption, const TFontSpec& font,
              TAlignment alignment = taLeftJustify) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    ApplyFont(label, font);
    label->SetFontColor(font.color);
    label->SetAlignment(alignment);
    label->SetCaption(caption);
    label->SetBounds(b.left, b.top, b.width, b.height);
    if (b.width == 0) label->AdjustBounds();
    return label;
}

TScrollBar* ScrollBar(QWidget* parent, const char* name, TBounds b, int max, int largeChange, int tabOrder) {
    auto* bar = new TScrollBar(parent);
    Place(bar, name, b);
    bar->SetMax(max);
    bar->SetLargeChange(largeChange);
    bar->SetTabOrder(tabOrder);
    return bar;
}

TMaskEdit* MaskEdit(QWidget* parent, const char* name, TBounds b, const TFontSpec& font, const char* editMask,
                    int maxLength, const QString& text, TImeMode imeMode, int tabOrder) {
    auto* edit = new TMaskEdit(parent);
    Place(edit, name, b);
    ApplyFont(edit, font);
    edit->SetFontColor(font.color);
    edit->SetEditMask(editMask);
    edit->SetMaxLength(maxLength);
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    edit->SetImeMode(imeMode);
    edit->SetTabOrder(tabOrder);
    edit->SetText(text);
    return edit;
}

TCheckBox* CheckBox(QWidget* parent, const char* name, TBounds b, const char* caption, int tabOrder) {
    auto* box = new TCheckBox(parent);
    Place(box, name, b);
    box->SetCaption(QString::fromUtf8(caption));
    box->SetTabOrder(tabOrder);
    return box;
}

TEdit* InfoEdit(QWidget* parent, const char* name, TBounds b, const char* text, int tabOrder) {
    auto* edit = new TEdit(parent);
    Place(edit, name, b);
    ApplyFont(edit, kInfoFont);
    edit->SetFontColor(kInfoFont.color);
    edit->SetBorderNone();
    edit->SetParentColor(true);
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    edit->SetTabOrder(tabOrder);
    edit->SetText(QString::fromUtf8(text));
    return edit;
}

// The stored texts of the number fields before anything is written.
const QString kEmptyHue = QStringLiteral("");
const QString kEmptyHalf = QStringLiteral("   . ");
const QString kEmptyComponent = QStringLiteral("     ");
const QString kEmptyCode = QStringLiteral("      ");

}  // namespace

void THSVForm::LoadLayout() {
    // The window.
    setObjectName(QStringLiteral("HSVForm"));
    SetCaption(QStringLiteral("Tintora"));
    ApplyFont(this, kWindowFont);
    SetFontColor(kWindowFont.color);
    SetColor(clBtnFace);
    SetClientSize(297, 173);
    SetBorderIcons(/*systemMenu=*/true, /*minimize=*/true, /*maximize=*/false);
    SetLeft(343);  // the design position; FormCreate places the window before it is shown
    SetTop(204);
    SetWindowTopmost(this, true);  // the stay-on-top style the window is created with

    // Children of the window.
    LabelRGB = Label(this, "LabelRGB", {8, 121, 36, 19}, QStringLiteral("RGB"), kLetterFont);

    MainPage = new TPageControl(this);
    Place(MainPage, "MainPage", {2, 2, 293, 113});
    MainPage->SetTabWidth(71);
    MainPage->SetTabOrder(0);

    MaskRGB = MaskEdit(this, "MaskRGB", {50, 120, 53, 21}, kCodeFont, "!aaaaaa;1;0", 6, kEmptyCode, imClose, 2);
    MaskRGB->SetCharCase(ecUpperCase);

    ButtonCopy = new TButton(this);
    Place(ButtonCopy, "ButtonCopy", {8, 144, 100, 25});
    ButtonCopy->SetCaption(QStringLiteral("COPY(&C)"));
    ButtonCopy->SetTabOrder(1);

    BackColor = new TPanel(this);
    Place(BackColor, "BackColor", {120, 120, 169, 49});
    BackColor->SetCaption(QStringLiteral("BackColor"));
    BackColor->SetTabOrder(3);

    TextColor = Label(BackColor, "TextColor", {32, 13, 104, 24}, QStringLiteral("Text Color"), kSampleFont, taCenter);

    // The pages.
    HSVTab = new TTabSheet(MainPage, QStringLiteral("HSV"));
    HSVTab->setObjectName(QStringLiteral("HSVTab"));
    RGBTab = new TTabSheet(MainPage, QStringLiteral("RGB"));
    RGBTab->setObjectName(QStringLiteral("RGBTab"));
    OptionTab = new TTabSheet(MainPage, QStringLiteral("設定"));
    OptionTab->setObjectName(QStringLiteral("OptionTab"));
    InfoTab = new TTabSheet(MainPage, QStringLiteral("情報"));
    InfoTab->setObjectName(QStringLiteral("InfoTab"));
    MainPage->SetActivePage(HSVTab);

    // HSV.
    Image_Hue = new TImage(HSVTab);
    Place(Image_Hue, "Image_Hue", {75, 8, 200, 5});
    Image_Hue->SetStretch(true);
    // Qt's own BMP reader, named outright: the image format plugins are then
    // neither loaded nor asked whether they can read it.
    QImageReader hueStrip(QStringLiteral(":/hue_strip.bmp"), "bmp");
    hueStrip.setAutoDetectImageFormat(false);
    Image_Hue->SetPicture(hueStrip.read());

    LabelH = Label(HSVTab, "LabelH", {4, 13, 12, 19}, QStringLiteral("H"), kLetterFont, taRightJustify);
    LabelS = Label(HSVTab, "LabelS", {4, 37, 11, 19}, QStringLiteral("S"), kLetterFont, taRightJustify);
    LabelV = Label(HSVTab, "LabelV", {4, 61, 11, 19}, QStringLiteral("V"), kLetterFont, taRightJustify);
    Label4 = Label(HSVTab, "Label4", {59, 12, 5, 16}, QString(QChar(0x00BA)), kUnitFont);
    Label5 = Label(HSVTab, "Label5", {59, 40, 12, 16}, QStringLiteral("%"), kUnitFont);
    Label6 = Label(HSVTab, "Label6", {59, 64, 12, 16}, QStringLiteral("%"), kUnitFont);

    Track_H = new TTrackBar(HSVTab);
    Place(Track_H, "Track_H", {67, 16, 217, 22});
    Track_H->SetMax(360);
    Track_H->SetPageSize(1);
    Track_H->SetLineSize(1);
    Track_H->SetTabOrder(0);

    Scroll_V = ScrollBar(HSVTab, "Scroll_V", {75, 64, 200, 16}, 200, 20, 2);
    Scroll_S = ScrollBar(HSVTab, "Scroll_S", {75, 39, 200, 16}, 200, 20, 1);
    MaskH = MaskEdit(HSVTab, "MaskH", {19, 12, 37, 20}, kNumberFont, "!99999;0; ", 5, kEmptyHue, imClose, 3);
    MaskV = MaskEdit(HSVTab, "MaskV", {19, 60, 37, 20}, kNumberFont, "!999.9;1;0", 5, kEmptyHalf, imDontCare, 4);
    MaskS = MaskEdit(HSVTab, "MaskS", {19, 36, 37, 20}, kNumberFont, "!999.9;1;0", 5, kEmptyHalf, imDontCare, 5);

    // RGB.
    LabelR = Label(RGBTab, "LabelR", {4, 13, 12, 19}, QStringLiteral("R"), kLetterFont, taRightJustify);
    LabelG = Label(RGBTab, "LabelG", {4, 37, 12, 19}, QStringLiteral("G"), kLetterFont, taRightJustify);
    LabelB = Label(RGBTab, "LabelB", {4, 61, 12, 19}, QStringLiteral("B"), kLetterFont, taRightJustify);
    Scroll_B = ScrollBar(RGBTab, "Scroll_B", {75, 64, 200, 16}, 255, 16, 2);
    Scroll_G = ScrollBar(RGBTab, "Scroll_G", {75, 39, 200, 16}, 255, 16, 1);
    MaskB = MaskEdit(RGBTab, "MaskB", {19, 60, 37, 20}, kNumberFont, "!aaaaa;1; ", 5, kEmptyComponent, imDontCare, 3);
    MaskG = MaskEdit(RGBTab, "MaskG", {19, 36, 37, 20}, kNumberFont, "!aaaaa;1; ", 5, kEmptyComponent, imDontCare, 4);
    MaskR = MaskEdit(RGBTab, "MaskR", {19, 12, 37, 20}, kNumberFont, "!aaaaa;1; ", 5, kEmptyComponent, imClose, 5);
    Scroll_R = ScrollBar(RGBTab, "Scroll_R", {75, 16, 200, 16}, 255, 16, 0);

    // Settings.
    CheckStayOnTop = CheckBox(OptionTab, "CheckStayOnTop", {8, 12, 105, 17}, "常に上に表示", 0);
    CheckLowerCase = CheckBox(OptionTab, "CheckLowerCase", {8, 60, 140, 17}, "RGBを小文字で表示", 1);
    CheckWinPos = CheckBox(OptionTab, "CheckWinPos", {144, 12, 140, 17}, "ｳｨﾝﾄﾞｳの位置を保存", 2);
    ButtonUpdate = new TButton(OptionTab);
    Place(ButtonUpdate, "ButtonUpdate", {170, 55, 100, 25});
    ButtonUpdate->SetCaption(QStringLiteral("更新"));
    ButtonUpdate->SetTabOrder(3);
    CheckRGBHex = CheckBox(OptionTab, "CheckRGBHex", {8, 36, 185, 17}, "RGBの各成分を16進数で表示", 4);

    // Information.
    Label_AppName = Label(InfoTab, "Label_AppName", {8, 6, 0, 0}, QStringLiteral("Tintora"), kAppNameFont);
    Label_Version = Label(InfoTab, "Label_Version", {128, 12, 69, 15}, QStringLiteral("Version " TINTORA_VERSION), kVersionFont);
    Label_Copyright = Label(InfoTab, "Label_Copyright", {8, 30, 0, 0},
                            QStringLiteral("Copyright (C) 2026 The Tintora developers"), kInfoFont);
    Edit_URL = InfoEdit(InfoTab, "Edit_URL", {96, 68, 185, 20}, "https://tintora.example.org/", 0);
    Edit_Mail = InfoEdit(InfoTab, "Edit_Mail", {144, 52, 137, 17}, "tintora@example.org", 1);

    ApplyTabOrder();
    NameForAccessibility(this);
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
