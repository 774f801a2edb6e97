// The layout's rows (form/HSVFormLayout.h) built as Qt controls, in creation
// order; then the one table of event bindings.

#include "form/HSVFormLayout.h"
#include "form/qt/HSVWindow.h"

#include "platform/qt/desktop/TopLayer.h"
#include "platform/qt/widgets/Fonts.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace {

// A text of the rows in the user's language, under the window's name.
QString Tr(const char* text) { return QCoreApplication::translate(kLayoutContext, text); }

template <class T>
T* Place(T* control, const TControlRow& row) {
    control->setObjectName(QString::fromLatin1(row.Name));
    control->setGeometry(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
    return control;
}

void ApplyFont(QWidget* control, const TFontSpec& f) {
    const QString face = QString::fromUtf8(f.Face);
    QFont font = MakeFont(face, f.Height, f.Bold);
    // The fixed-pitch face sets every character in its own cell: the
    // optional shaping (kerning, ligatures) changes nothing it draws, and the
    // number fields lay out a new text at every slider step.
    if (face == kFontFaceMSGothic) font.setStyleStrategy(QFont::PreferNoShaping);
    control->setFont(font);
}

// The controls built so far, by name: the parents and buddies of the rows
// that follow.
class TBuilder {
public:
    explicit TBuilder(QWidget* window) : FWindow(window) {}

    QWidget* Build(const TControlRow& row);

private:
    QWidget* FWindow;
    QHash<QString, QWidget*> FBuilt;

    QWidget* Parent(const TControlRow& row) const {
        return row.Parent ? FBuilt.value(QString::fromLatin1(row.Parent)) : FWindow;
    }
    // What a screen reader says of a control, and the caption beside it that
    // labels it. Neither changes anything drawn: the captions hold no
    // mnemonic for the buddy to underline.
    void Describe(QWidget* control, const TControlRow& row) const {
        if (row.AccessibleName) control->setAccessibleName(Tr(row.AccessibleName));
        if (row.Buddy) static_cast<TLabel*>(FBuilt.value(QString::fromLatin1(row.Buddy)))->setBuddy(control);
    }

    QWidget* Label(QWidget* parent, const TControlRow& row);
    QWidget* PageControl(QWidget* parent, const TControlRow& row);
    QWidget* TabSheet(QWidget* parent, const TControlRow& row);
    QWidget* Image(QWidget* parent, const TControlRow& row);
    QWidget* TrackBar(QWidget* parent, const TControlRow& row);
    QWidget* ScrollBar(QWidget* parent, const TControlRow& row);
    QWidget* MaskEdit(QWidget* parent, const TControlRow& row);
    QWidget* InfoEdit(QWidget* parent, const TControlRow& row);
    template <class T>
    QWidget* Captioned(QWidget* parent, const TControlRow& row);
};

QWidget* TBuilder::Build(const TControlRow& row) {
    QWidget* parent = Parent(row);
    QWidget* control = nullptr;
    switch (row.Kind) {
        case TControlKind::Label: control = Label(parent, row); break;
        case TControlKind::PageControl: control = PageControl(parent, row); break;
        case TControlKind::TabSheet: control = TabSheet(parent, row); break;
        case TControlKind::Image: control = Image(parent, row); break;
        case TControlKind::TrackBar: control = TrackBar(parent, row); break;
        case TControlKind::ScrollBar: control = ScrollBar(parent, row); break;
        case TControlKind::MaskEdit: control = MaskEdit(parent, row); break;
        case TControlKind::InfoEdit: control = InfoEdit(parent, row); break;
        case TControlKind::Button: control = Captioned<TButton>(parent, row); break;
        case TControlKind::Panel: control = Captioned<TPanel>(parent, row); break;
        case TControlKind::CheckBox: control = Captioned<TCheckBox>(parent, row); break;
    }
    FBuilt.insert(QString::fromLatin1(row.Name), control);
    return control;
}

// Labels size themselves to their captions. The stored size is that size in
// the stored faces; the substitute faces drawn here are metric-compatible but
// hinted a pixel or two smaller, so a label with a stored size keeps it and
// every control stays where the layout puts it. A label stored without a size
// takes the size of its caption.
QWidget* TBuilder::Label(QWidget* parent, const TControlRow& row) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromLatin1(row.Name));
    ApplyFont(label, *row.Font);
    label->SetFontColor(row.Font->Color);
    label->SetAlignment(row.Alignment);
    label->SetCaption(Tr(row.Caption));
    label->SetBounds(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
    if (row.Bounds.Width == 0) label->AdjustBounds();
    Describe(label, row);
    return label;
}

QWidget* TBuilder::PageControl(QWidget* parent, const TControlRow& row) {
    auto* pages = Place(new TPageControl(parent), row);
    pages->SetTabWidth(row.TabWidth);
    pages->SetTabOrder(row.TabOrder);
    return pages;
}

QWidget* TBuilder::TabSheet(QWidget* parent, const TControlRow& row) {
    auto* sheet = new TTabSheet(static_cast<TPageControl*>(parent), Tr(row.Caption));
    sheet->setObjectName(QString::fromLatin1(row.Name));
    return sheet;
}

// A button, a panel or a check box: a caption and a place in the tab order.
template <class T>
QWidget* TBuilder::Captioned(QWidget* parent, const TControlRow& row) {
    auto* control = Place(new T(parent), row);
    control->SetCaption(Tr(row.Caption));
    control->SetTabOrder(row.TabOrder);
    Describe(control, row);
    return control;
}

QWidget* TBuilder::Image(QWidget* parent, const TControlRow& row) {
    auto* image = Place(new TImage(parent), row);
    image->SetStretch(row.Stretch);
    // Qt's own BMP reader, named outright: the image format plugins are then
    // neither loaded nor asked whether they can read it.
    QImageReader reader(QString::fromLatin1(row.Picture), "bmp");
    reader.setAutoDetectImageFormat(false);
    image->SetPicture(reader.read());
    return image;
}

QWidget* TBuilder::TrackBar(QWidget* parent, const TControlRow& row) {
    auto* bar = Place(new TTrackBar(parent), row);
    bar->setMaximum(row.Max);
    bar->setPageStep(row.PageSize);
    bar->setSingleStep(row.LineSize);
    bar->SetTabOrder(row.TabOrder);
    bar->SetValueUnit(row.Unit);
    Describe(bar, row);
    return bar;
}

QWidget* TBuilder::ScrollBar(QWidget* parent, const TControlRow& row) {
    auto* bar = Place(new TScrollBar(parent), row);
    bar->setMaximum(row.Max);
    bar->setPageStep(row.LargeChange);
    bar->SetTabOrder(row.TabOrder);
    bar->SetValueUnit(row.Unit);
    Describe(bar, row);
    return bar;
}

QWidget* TBuilder::MaskEdit(QWidget* parent, const TControlRow& row) {
    auto* edit = Place(MadeInFontOf<TMaskEdit>(parent), row);
    ApplyFont(edit, *row.Font);
    edit->SetFontColor(row.Font->Color);
    edit->SetEditMask(row.EditMask);
    edit->SetMaxLength(row.MaxLength);
    edit->SetReadOnly(true);
    edit->SetTabStop(false);
    edit->SetImeMode(row.ImeMode);
    edit->SetTabOrder(row.TabOrder);
    edit->SetText(QString::fromLatin1(row.Text));
    if (row.CharCase != ecNormal) edit->SetCharCase(row.CharCase);
    Describe(edit, row);
    return edit;
}

QWidget* TBuilder::InfoEdit(QWidget* parent, const TControlRow& row) {
    auto* edit = Place(MadeInFontOf<TEdit>(parent), row);
    ApplyFont(edit, *row.Font);
    edit->SetFontColor(row.Font->Color);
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
    Describe(edit, row);
    return edit;
}

}  // namespace

void THSVWindow::LoadLayout() {
    const TWindowRow& window = HSVFormWindow();
    setObjectName(QString::fromLatin1(window.Name));
    setWindowTitle(QString::fromUtf8(window.Caption));
    ApplyFont(this, *window.Font);
    SetFontColor(window.Font->Color);
    SetColor(window.Color);
    SetClientSize(window.ClientWidth, window.ClientHeight);
    SetBorderIcons(/*systemMenu=*/true, /*minimize=*/true, /*maximize=*/false);
    // The design position; FormCreate places the window before it is shown.
    SetLeft(window.Left);
    SetTop(window.Top);
    SetWindowTopmost(this, window.StayOnTop);

    TBuilder builder(this);
    for (const TControlRow& row : HSVFormControls()) builder.Build(row);

    // The controls as fields named as the rows.
    const auto find = [this]<class T>(T*& field, const char* name) {
        field = findChild<T*>(QString::fromLatin1(name));
    };
    find(MainPage, "MainPage");
    find(HSVTab, "HSVTab");
    find(RGBTab, "RGBTab");
    find(OptionTab, "OptionTab");
    find(InfoTab, "InfoTab");
    find(Image_Hue, "Image_Hue");
    find(LabelH, "LabelH");
    find(LabelS, "LabelS");
    find(LabelV, "LabelV");
    find(Label4, "Label4");
    find(Label5, "Label5");
    find(Label6, "Label6");
    find(Track_H, "Track_H");
    find(Scroll_V, "Scroll_V");
    find(Scroll_S, "Scroll_S");
    find(MaskH, "MaskH");
    find(MaskV, "MaskV");
    find(MaskS, "MaskS");
    find(LabelRGB, "LabelRGB");
    find(MaskRGB, "MaskRGB");
    find(ButtonCopy, "ButtonCopy");
    find(BackColor, "BackColor");
    find(TextColor, "TextColor");
    find(Scroll_B, "Scroll_B");
    find(Scroll_G, "Scroll_G");
    find(MaskB, "MaskB");
    find(MaskG, "MaskG");
    find(MaskR, "MaskR");
    find(LabelR, "LabelR");
    find(LabelG, "LabelG");
    find(LabelB, "LabelB");
    find(Scroll_R, "Scroll_R");
    find(CheckStayOnTop, "CheckStayOnTop");
    find(CheckLowerCase, "CheckLowerCase");
    find(CheckWinPos, "CheckWinPos");
    find(ButtonUpdate, "ButtonUpdate");
    find(Label_AppName, "Label_AppName");
    find(Label_Version, "Label_Version");
    find(Label_Copyright, "Label_Copyright");
    find(Edit_URL, "Edit_URL");
    find(Edit_Mail, "Edit_Mail");
    find(CheckRGBHex, "CheckRGBHex");

    MainPage->SetActivePage(findChild<TTabSheet*>(QString::fromLatin1(window.ActivePage)));
    ApplyTabOrder();
}
// Each control's event runs its handler of the behaviour.
void THSVWindow::BindEvents() {
    THSVForm* form = FForm.get();
    const auto notify = [form](void (THSVForm::*handler)()) { return [form, handler] { (form->*handler)(); }; };
    OnCreate = notify(&THSVForm::FormCreate);
    OnShow = notify(&THSVForm::FormShow);
    OnCloseQuery = [form](bool&) { form->FormCloseQuery(); };
    MainPage->OnChange = notify(&THSVForm::MainPageChange);
    Track_H->OnChange = notify(&THSVForm::Track_HChange);
    Scroll_S->OnChange = notify(&THSVForm::Track_HChange);
    Scroll_V->OnChange = notify(&THSVForm::Track_HChange);
    Scroll_R->OnChange = notify(&THSVForm::Scroll_RChange);
    Scroll_G->OnChange = notify(&THSVForm::Scroll_RChange);
    Scroll_B->OnChange = notify(&THSVForm::Scroll_RChange);
    ButtonUpdate->OnClick = notify(&THSVForm::ButtonUpdateClick);
    ButtonCopy->OnClick = notify(&THSVForm::ButtonCopyClick);
    BackColor->OnClick = notify(&THSVForm::BackColorClick);
    TextColor->OnClick = notify(&THSVForm::TextColorClick);
}
