#include "form/SampleMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QStringList>
#include <QStyle>
#include <QWidgetAction>

#include <optional>

#include "form/HSVForm.h"
#include "model/ColorText.h"
#include "model/Contrast.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ColorPicker.h"
#include "platform/widgets/Note.h"

namespace {

constexpr const char* kContext = "TSampleMenu";

// Every text of the menu, the note and the contrast, in one place.
enum class TSampleText {
    Copy,  // %1 the colour in one of its forms
    Paste,
    Pick,
    Recent,
    ClearRecent,
    EditBackground,
    EditText,
    Contrast,  // %1 the ratio, %2 the levels passed
    NoLevel,
    LevelAA,
    LevelAALarge,
    LevelAAA,
    LevelAAALarge,
    Description,  // %1 the text colour's code, %2 the background's, %3 the contrast line
    NoColor,
    NotAColor,  // %1 the start of the refused text
};

// Shown in the user's language where marked; the names of the levels and the
// copied rgb() code stay as they are.
const char* const kSampleTexts[] = {
    QT_TRANSLATE_NOOP("TSampleMenu", "Copy %1"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Paste colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Pick from screen"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Recent colours"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Clear recent colours"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Edit background colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Edit text colour"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Contrast %1:1 (%2)"),
    QT_TRANSLATE_NOOP("TSampleMenu", "no level"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AA"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AA large"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AAA"),
    QT_TRANSLATE_NOOP("TSampleMenu", "AAA large"),
    QT_TRANSLATE_NOOP("TSampleMenu", "Text colour %1 on background colour %2. %3"),
    QT_TRANSLATE_NOOP("TSampleMenu", "The clipboard holds no colour."),
    QT_TRANSLATE_NOOP("TSampleMenu", "Not a colour: %1"),
};

QString SampleText(TSampleText text) {
    return QCoreApplication::translate(kContext, kSampleTexts[static_cast<int>(text)]);
}

QString Text(const std::string& ascii) { return QString::fromStdString(ascii); }

// How much of a refused text the note quotes.
constexpr qsizetype kQuotedLength = 32;

TRGBValue RGBOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

TRGBValue EditedRGB() { return {ColorModel.R(), ColorModel.G(), ColorModel.B()}; }

// The colour a clipboard text names, if any.
std::optional<TRGBValue> ColorOnClipboard(QString* refused = nullptr) {
    const std::optional<QString> text = Clipboard()->AsShortText(static_cast<qsizetype>(kMaxColorTextLength));
    if (!text) return std::nullopt;
    if (std::optional<TRGBValue> rgb = ParseColorText(text->toStdString())) return rgb;
    if (refused) *refused = text->simplified();
    return std::nullopt;
}

// A small square of the colour with a frame, for the recent colours.
QIcon Swatch(const TRGBValue& rgb, const QWidget* on) {
    const qreal ratio = on->devicePixelRatioF();
    const int side = on->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, on);
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor(ClampByte(rgb.R), ClampByte(rgb.G), ClampByte(rgb.B)));
    QPainter painter(&pixmap);
    painter.setPen(on->palette().color(QPalette::Text));
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    return QIcon(pixmap);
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
    // Paste anywhere in the window; the read-only fields take no paste, so
    // the keys reach the window.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        auto* shortcut = new QShortcut(keys, FForm);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { PasteColor(); });
    }
}

QMenu* TSampleMenu::Menu() {
    // Made when first needed, so that start-up does not wait for it.
    if (FMenu) return FMenu;
    FMenu = new QMenu(FForm);
    FMenu->setObjectName(QStringLiteral("SampleMenu"));
    FCopyHex = FMenu->addAction(QString(), this, [this] { Copy(Text(HashText(EditedRGB(), FForm->RGBLowerCase()))); });
    FCopyRGB = FMenu->addAction(QString(), this, [this] { Copy(Text(RGBFunctionText(EditedRGB()))); });
    FCopyHSL = FMenu->addAction(QString(), this, [this] { Copy(Text(HSLFunctionText(EditedRGB()))); });
    FMenu->addSeparator();
    // The ways a colour comes in. The copy items above are never greyed, so
    // that the pick keeps its place for the keyboard.
    FPick = FMenu->addAction(SampleText(TSampleText::Pick), this, [this] { FPicker->Start(); });
    FPaste = FMenu->addAction(SampleText(TSampleText::Paste), this, [this] { PasteColor(); });
    // Shown in the menu; the window's own shortcuts do the work elsewhere.
    FPaste->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    FPaste->setShortcutContext(Qt::WidgetShortcut);
    FRecentMenu = FMenu->addMenu(SampleText(TSampleText::Recent));
    FRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    FClearRecent = new QAction(SampleText(TSampleText::ClearRecent), this);
    connect(FClearRecent, &QAction::triggered, this, [this] {
        FRecent.Clear();
        UpdateRecentMenu();
    });
    FMenu->addSeparator();
    // Radio items: the mark shows which colour the sliders edit now.
    FEditGroup = new QActionGroup(this);
    FEditBackground = FMenu->addAction(SampleText(TSampleText::EditBackground), this,
                                       [this] { ClickSample(FForm->BackColor, FForm->BackColor->OnClick); });
    FEditText = FMenu->addAction(SampleText(TSampleText::EditText), this,
                                 [this] { ClickSample(FForm->TextColor, FForm->TextColor->OnClick); });
    for (QAction* edit : {FEditBackground, FEditText}) {
        edit->setCheckable(true);
        FEditGroup->addAction(edit);
    }
    FMenu->addSeparator();
    // The contrast is read, not chosen: a disabled item whose line is drawn
    // in the normal text colour instead of the greyed one.
    auto* contrast = new QWidgetAction(FMenu);
    FContrastLabel = new QLabel(FMenu);
    FContrastLabel->setObjectName(QStringLiteral("ContrastLine"));
    QPalette palette = FMenu->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::Text));
    FContrastLabel->setPalette(palette);
    const int indent = FMenu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, FMenu) +
                       2 * FMenu->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, FMenu) + 8;
    FContrastLabel->setContentsMargins(indent, 3, 12, 3);
    contrast->setDefaultWidget(FContrastLabel);
    contrast->setEnabled(false);
    FMenu->addAction(contrast);
    FContrast = contrast;
    FContrast->setText(FContrastLine);
    FContrastLabel->setText(FContrastLine);
    connect(FMenu, &QMenu::aboutToShow, this, &TSampleMenu::UpdateItems);

    FPicker = new TColorPicker(this);
    FPicker->OnPicked = [this](TColor color) { TakePickedColor(color); };
    FPicker->OnFailed = [this](const QString& message) { ShowMessage(message); };
    FPicker->SetCodeText([this](TColor color) { return FForm->CodeText(color); });
    UpdateItems();
    return FMenu;
}

void TSampleMenu::UpdateItems() {
    if (!FMenu) return;
    const TRGBValue rgb = EditedRGB();
    const QString copy = SampleText(TSampleText::Copy);
    FCopyHex->setText(copy.arg(Text(HashText(rgb, FForm->RGBLowerCase()))));
    FCopyRGB->setText(copy.arg(Text(RGBFunctionText(rgb))));
    FCopyHSL->setText(copy.arg(Text(HSLFunctionText(rgb))));
    FPaste->setEnabled(ColorOnClipboard().has_value());
    (FForm->ColorTarget() == THSVForm::kColorTargetBackground ? FEditBackground : FEditText)->setChecked(true);
    UpdateRecentMenu();
}

void TSampleMenu::UpdateRecentMenu() {
    if (!FRecentMenu) return;
    FRecentMenu->clear();
    for (const TRGBValue& rgb : FRecent.Items()) {
        const TColor color = RGBToColor(rgb.R, rgb.G, rgb.B);
        FRecentMenu->addAction(Swatch(rgb, FRecentMenu), Text(CodeText(rgb, FForm->RGBLowerCase())), this,
                               [this, color] { ApplyColor(color); });
    }
    FRecentMenu->addSeparator();
    FRecentMenu->addAction(FClearRecent);
    FRecentMenu->menuAction()->setEnabled(!FRecent.Empty());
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
                                    .arg(Text(RGBText(textRGB)), Text(RGBText(backRGB)), line);
    FForm->BackColor->setAccessibleDescription(description);
    FForm->TextColor->setAccessibleDescription(description);
    if (FContrast) {
        FContrast->setText(line);
        FContrastLabel->setText(line);
    }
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

void TSampleMenu::ApplyColor(TColor color) {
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

void TSampleMenu::TakePickedColor(TColor color, bool copy) {
    ApplyColor(color);
    if (copy)
        CopyCode();
    else
        RememberColor(color);
}

void TSampleMenu::RememberColor(TColor color) {
    FRecent.Add(RGBOf(color));
    UpdateRecentMenu();
}

void TSampleMenu::Copy(const QString& text) {
    Clipboard()->SetAsText(text);
    RememberColor(ColorModel.GetColor());
}

void TSampleMenu::CopyCode() { Copy(Text(CodeText(EditedRGB(), FForm->RGBLowerCase()))); }

bool TSampleMenu::PasteColor() {
    QString refused;
    const std::optional<TRGBValue> rgb = ColorOnClipboard(&refused);
    if (!rgb) {
        if (!FNote) FNote = new TNote(FForm);
        const QString note = refused.isEmpty() ? SampleText(TSampleText::NoColor)
                                               : SampleText(TSampleText::NotAColor)
                                                     .arg(refused.size() > kQuotedLength
                                                              ? refused.left(kQuotedLength) + QChar(0x2026)
                                                              : refused);
        FNote->ShowBelow(FForm->BackColor, note);
        return false;
    }
    const TColor color = RGBToColor(rgb->R, rgb->G, rgb->B);
    ApplyColor(color);
    RememberColor(color);
    return true;
}

void TSampleMenu::ShowMessage(const QString& message) {
    if (FMessage) FMessage->close();
    FMessage = new QMessageBox(QMessageBox::Information, FForm->Caption(), message, QMessageBox::Ok, FForm);
    FMessage->setAttribute(Qt::WA_DeleteOnClose);
    FMessage->open();
}
