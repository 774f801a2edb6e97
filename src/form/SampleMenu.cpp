#include "form/SampleMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>

#include "form/HSVForm.h"
#include "model/Contrast.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ColorPicker.h"

namespace {

// Every text of the menu and of the contrast, in one place.
enum class TSampleText {
    CopyHex,
    CopyRGB,
    Pick,
    EditBackground,
    EditText,
    Contrast,  // %1 the ratio, %2 the levels passed
    NoLevel,
    LevelAA,
    LevelAALarge,
    LevelAAA,
    LevelAAALarge,
    RGBText,  // %1, %2, %3 red, green, blue in decimal
    Description,  // %1 the text colour's code, %2 the background's, %3 the contrast line
};

// Shown in the user's language where marked; the names of the levels and the
// copied rgb() code stay as they are.
const char* const kSampleTexts[] = {
    QT_TRANSLATE_NOOP("TSampleMenu", "Copy #RRGGBB"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Copy rgb(R, G, B)"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Pick from screen"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Edit background colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Edit text colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Contrast %1:1 (%2)"),
    QT_TRANSLATE_NOOP("TSampleMenu", "no level"),
    "AA",
    QT_TRANSLATE_NOOP("TSampleMenu", "AA large"),
    "AAA",
    QT_TRANSLATE_NOOP("TSampleMenu", "AAA large"),
    "rgb(%1, %2, %3)",
    QT_TRANSLATE_NOOP("TSampleMenu", "Text colour %1 on background colour %2. %3"),
};

QString SampleText(TSampleText text) { return TSampleMenu::tr(kSampleTexts[static_cast<int>(text)]); }

TRGBValue RGBOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// A click on the panel or the caption, raised as the control raises it.
void ClickSample(QObject* sender, const TNotifyEvent& onClick) {
    RaiseEvent([&] { onClick(sender); });
}

// The line that states the contrast of text in one colour on another.
QString ContrastText(const TRGBValue& text, const TRGBValue& back) {
    const TContrast contrast = ContrastOf(text, back);
    QStringList levels;
    if (contrast.AA) levels << SampleText(TSampleText::LevelAA);
    if (contrast.AALarge) levels << SampleText(TSampleText::LevelAALarge);
    if (contrast.AAA) levels << SampleText(TSampleText::LevelAAA);
    if (contrast.AAALarge) levels << SampleText(TSampleText::LevelAAALarge);
    return SampleText(TSampleText::Contrast)
        .arg(QString::fromStdString(contrast.RatioText()),
             levels.isEmpty() ? SampleText(TSampleText::NoLevel) : levels.join(QStringLiteral(", ")));
}

}  // namespace

TSampleMenu::TSampleMenu(THSVForm* form) : QObject(form), FForm(form) {
    for (QObject* control : {static_cast<QObject*>(FForm->BackColor), static_cast<QObject*>(FForm->TextColor),
                             static_cast<QObject*>(FForm->ButtonCopy)})
        control->installEventFilter(this);
}

QMenu* TSampleMenu::Menu() {
    // Made when first needed, so that start-up does not wait for it.
    if (FMenu) return FMenu;
    FMenu = new QMenu(FForm);
    FMenu->setObjectName(QStringLiteral("SampleMenu"));
    FCopyHex = FMenu->addAction(SampleText(TSampleText::CopyHex), this, [this] {
        // The code as the code field shows it, in its letter case.
        Clipboard()->SetAsText(QLatin1Char('#') + FForm->MaskRGB->Text());
    });
    FCopyRGB = FMenu->addAction(SampleText(TSampleText::CopyRGB), this, [this] {
        Clipboard()->SetAsText(
            SampleText(TSampleText::RGBText).arg(ColorModel.R()).arg(ColorModel.G()).arg(ColorModel.B()));
    });
    FMenu->addSeparator();
    FPick = FMenu->addAction(SampleText(TSampleText::Pick), this, [this] { FPicker->Start(); });
    FMenu->addSeparator();
    FEditBackground = FMenu->addAction(SampleText(TSampleText::EditBackground), this,
                                       [this] { ClickSample(FForm->BackColor, FForm->BackColor->OnClick); });
    FEditText = FMenu->addAction(SampleText(TSampleText::EditText), this,
                                 [this] { ClickSample(FForm->TextColor, FForm->TextColor->OnClick); });
    FMenu->addSeparator();
    FContrast = FMenu->addAction(FContrastLine);
    FContrast->setEnabled(false);

    FPicker = new TColorPicker(this);
    FPicker->OnPicked = [this](TColor color) { TakePickedColor(color); };
    FPicker->OnFailed = [this](const QString& message) { ShowMessage(message); };
    FPicker->SetCodeText([this](TColor color) { return FForm->CodeText(color); });
    return FMenu;
}

void TSampleMenu::ShowContrast() {
    const TColor text = ColorToRGB(FForm->TextColor->FontColor());
    const TColor back = ColorToRGB(FForm->BackColor->Color());
    if (text == FShownText && back == FShownBack) return;
    FShownText = text;
    FShownBack = back;
    const TRGBValue textRGB = RGBOf(text), backRGB = RGBOf(back);
    const QString line = FContrastLine = ContrastText(textRGB, backRGB);
    FForm->BackColor->setToolTip(line);
    FForm->TextColor->setToolTip(line);
    // A screen reader hears the sample's two colours and their contrast.
    const QString description = SampleText(TSampleText::Description)
                                    .arg(QString::fromStdString(RGBText(textRGB)),
                                         QString::fromStdString(RGBText(backRGB)), line);
    FForm->BackColor->setAccessibleDescription(description);
    FForm->TextColor->setAccessibleDescription(description);
    if (FContrast) FContrast->setText(line);
}

void TSampleMenu::Popup(const QPoint& global) {
    if (Menu()->isVisible()) return;
    FMenu->popup(global);
}

bool TSampleMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        // From the keyboard only on the copy button: the sample takes no
        // focus, and its keys reach it only through the copy button.
        if (request->reason() == QContextMenuEvent::Keyboard && watched != FForm->ButtonCopy) return false;
        const QPoint at = request->reason() == QContextMenuEvent::Keyboard
                              ? FForm->ButtonCopy->mapToGlobal(QPoint(0, FForm->ButtonCopy->height()))
                              : request->globalPos();
        Popup(at);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == FForm->ButtonCopy) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool menuKey = key->key() == Qt::Key_Menu && mods == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            Popup(FForm->ButtonCopy->mapToGlobal(QPoint(0, FForm->ButtonCopy->height())));
            return true;
        }
    }
    return false;
}

void TSampleMenu::TakePickedColor(TColor color) {
    // The target takes the colour as if it had had it, then is chosen again
    // the way a click chooses it: the model, the code and the sliders follow.
    if (FForm->ColorTarget() == THSVForm::kColorTargetBackground) {
        FForm->BackColor->SetColor(color);
        ClickSample(FForm->BackColor, FForm->BackColor->OnClick);
    } else {
        FForm->TextColor->SetFontColor(color);
        ClickSample(FForm->TextColor, FForm->TextColor->OnClick);
    }
}

void TSampleMenu::ShowMessage(const QString& message) {
    if (FMessage) FMessage->close();
    FMessage = new QMessageBox(QMessageBox::Information, FForm->Caption(), message, QMessageBox::Ok, FForm);
    FMessage->setAttribute(Qt::WA_DeleteOnClose);
    FMessage->open();
}
