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

#include "model/ColorText.h"
#include "model/Contrast.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ColorPicker.h"
#include "platform/widgets/Announcement.h"
#include "platform/widgets/Note.h"

namespace {

// Must equal the context given in the QT_TRANSLATE_NOOP lines below; with a different one the
// lookup finds nothing and the English source text appears.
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
    TooLong,
    NoAnswer,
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
    QT_TRANSLATE_NOOP("TSampleMenu", "The clipboard's text is too long to be a colour."),
    QT_TRANSLATE_NOOP("TSampleMenu", "The program holding the clipboard did not answer."),
};

QString SampleText(TSampleText text) {
    return QCoreApplication::translate(kContext, kSampleTexts[static_cast<int>(text)]);
}

QString Text(const std::string& ascii) { return QString::fromStdString(ascii); }

// How much of a refused text the note quotes.
constexpr qsizetype kQuotedLength = 32;

// The channels are taken from the converted value, not from the colour as passed in.
TRGBValue RGBOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// How long a paste holds the window for the text: a holder that answers
// within it is pasted before the next key is taken.
constexpr int kPasteWaitMilliseconds = 200;

// The colour a clipboard text names, if any.
std::optional<TRGBValue> ColorIn(const TClipboardText& text) {
    if (text.Result != TClipboardResult::Text) return std::nullopt;
    return ParseColorText(text.Text.toStdString());
}

// Why a clipboard text is not taken.
QString RefusalNote(const TClipboardText& text) {
    switch (text.Result) {
        case TClipboardResult::TooLong: return SampleText(TSampleText::TooLong);
        case TClipboardResult::NoAnswer: return SampleText(TSampleText::NoAnswer);
        case TClipboardResult::NoText: return SampleText(TSampleText::NoColor);
        case TClipboardResult::Text: break;
    }
    const QString refused = text.Text.simplified();
    if (refused.isEmpty()) return SampleText(TSampleText::NoColor);
    return SampleText(TSampleText::NotAColor)
        .arg(refused.size() > kQuotedLength ? refused.left(kQuotedLength) + QChar(0x2026) : refused);
}

// A small square of the colour with a frame, for the recent colours.
QIcon Swatch(const TRGBValue& rgb, const QWidget* on) {
    const qreal ratio = on->devicePixelRatioF();
    const int side = on->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, on);
    // The pixmap is sized in device pixels while the painter works in logical ones: a side of 16
    // at a ratio of 1.5 gives 24 by 24 pixels, still drawn as 16 by 16.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // QColor takes channels from 0 to 255 only, hence the clamp.
    pixmap.fill(QColor(ClampByte(rgb.R), ClampByte(rgb.G), ClampByte(rgb.B)));
    QPainter painter(&pixmap);
    painter.setPen(on->palette().color(QPalette::Text));
    // The half-pixel inset puts the one-unit pen inside the edge: for a side of 16 the frame runs
    // from 0.5 to 15.5 and its stroke covers 0 to 16, with nothing cut off.
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    return QIcon(pixmap);
}

// The line that states the contrast of text in one colour on another.
QString ContrastText(const TRGBValue& text, const TRGBValue& back) {
    // Each level is tested by itself and listed in this fixed order. With AA, AALarge and AAALarge
    // set, the brackets hold "AA, AA large, AAA large"; with none set they hold "no level".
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

// The QObject base is initialised before FLinks, so links.Window is read before links is moved
// from. The window becomes the parent and deletes this object with itself.
TSampleMenu::TSampleMenu(TSampleLinks links) : QObject(links.Window), FLinks(std::move(links)) {
    for (QWidget* control : {FLinks.Background, FLinks.Text, FLinks.CopyButton}) control->installEventFilter(this);
    // Paste anywhere in the window; the read-only fields take no paste, so
    // the keys reach the window.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        auto* shortcut = new QShortcut(keys, FLinks.Window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { PasteColor(); });
    }
}

// Builds everything once and returns the same menu afterwards. The actions look up their members
// when triggered, so FPicker may be created after the action that starts it.
QMenu* TSampleMenu::Menu() {
    // Made when first needed, so that start-up does not wait for it.
    if (FMenu) return FMenu;
    FMenu = new QMenu(FLinks.Window);
    FMenu->setObjectName(QStringLiteral("SampleMenu"));
    // The label is empty until UpdateItems fills it. The colour is read at the click, not taken
    // from the label.
    FCopyHex = FMenu->addAction(QString(), this, [this] {
        const TSampleColors colors = FLinks.Colors();
        Copy(Text(HashText(colors.Edited, colors.LowerCase)));
    });
    FCopyRGB = FMenu->addAction(QString(), this, [this] { Copy(Text(RGBFunctionText(FLinks.Colors().Edited))); });
    FCopyHSL = FMenu->addAction(QString(), this, [this] { Copy(Text(HSLFunctionText(FLinks.Colors().Edited))); });
    FMenu->addSeparator();
    // The ways a colour comes in. The copy items above are never greyed, so
    // that the pick keeps its place for the keyboard.
    FPick = FMenu->addAction(SampleText(TSampleText::Pick), this, [this] { FPicker->Start(); });
    FPaste = FMenu->addAction(SampleText(TSampleText::Paste), this, [this] { PasteColor(); });
    // Shown in the menu; the window's own shortcuts do the work elsewhere.
    FPaste->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    // Were these keys active across the window too, they would clash with the two QShortcut
    // objects from the constructor; Qt treats such a press as ambiguous and does not emit
    // activated.
    FPaste->setShortcutContext(Qt::WidgetShortcut);
    FRecentMenu = FMenu->addMenu(SampleText(TSampleText::Recent));
    FRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    // Owned by this object rather than by the submenu, because QMenu::clear() deletes the actions
    // a menu owns, and this one is put back after every rebuild, even one it triggered itself.
    FClearRecent = new QAction(SampleText(TSampleText::ClearRecent), this);
    connect(FClearRecent, &QAction::triggered, this, [this] {
        FRecent.Clear();
        UpdateRecentMenu();
    });
    FMenu->addSeparator();
    // Radio items: the mark shows which colour the sliders edit now.
    FEditGroup = new QActionGroup(this);
    FEditBackground = FMenu->addAction(SampleText(TSampleText::EditBackground), this, [this] { FLinks.Choose(true); });
    FEditText = FMenu->addAction(SampleText(TSampleText::EditText), this, [this] { FLinks.Choose(false); });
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
    // Leaves a gap before the line as wide as a small icon, two menu margins and 8 more: an icon
    // of 16 and a margin of 4 give 16 + 8 + 8 = 32.
    const int indent = FMenu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, FMenu) +
                       2 * FMenu->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, FMenu) + 8;
    FContrastLabel->setContentsMargins(indent, 3, 12, 3);
    contrast->setDefaultWidget(FContrastLabel);
    contrast->setEnabled(false);
    FMenu->addAction(contrast);
    FContrast = contrast;
    // ShowContrast may have run before the menu existed; its line was kept in FContrastLine and is
    // caught up with here.
    FContrast->setText(FContrastLine);
    FContrastLabel->setText(FContrastLine);
    // Labels, the paste state and the check mark are refreshed at each opening, so nothing has to
    // track clipboard or colour changes while the menu is closed.
    connect(FMenu, &QMenu::aboutToShow, this, &TSampleMenu::UpdateItems);

    FPicker = new TColorPicker(this);
    FPicker->OnPicked = [this](TColor color) { TakePickedColor(color); };
    FPicker->OnFailed = [this](const QString& message) { ShowMessage(message); };
    FPicker->SetCodeText([this](TColor color) { return Text(CodeText(RGBOf(color), FLinks.Colors().LowerCase)); });
    UpdateItems();
    return FMenu;
}

void TSampleMenu::UpdateItems() {
    if (!FMenu) return;
    const TSampleColors colors = FLinks.Colors();
    const QString copy = SampleText(TSampleText::Copy);
    FCopyHex->setText(copy.arg(Text(HashText(colors.Edited, colors.LowerCase))));
    FCopyRGB->setText(copy.arg(Text(RGBFunctionText(colors.Edited))));
    FCopyHSL->setText(copy.arg(Text(HSLFunctionText(colors.Edited))));
    // Enabled from what the X server knows; greyed when the text has come
    // and names no colour. The menu never waits for it.
    FPaste->setEnabled(Clipboard()->MayHoldText());
    Clipboard()->ReadShortText(kMaxColorTextLength, 0, this, [this](const TClipboardText& text) {
        if (FPaste) FPaste->setEnabled(ColorIn(text).has_value());
    });
    (colors.BackgroundEdited ? FEditBackground : FEditText)->setChecked(true);
    UpdateRecentMenu();
}

void TSampleMenu::UpdateRecentMenu() {
    // Colours can be remembered before the menu is built; they wait in FRecent and appear with the
    // first build.
    if (!FRecentMenu) return;
    FRecentMenu->clear();
    const bool lowerCase = FLinks.Colors().LowerCase;
    for (const TRGBValue& rgb : FRecent.Items()) {
        // Captured by value below, so the action does not depend on the list entry staying in
        // place. Choosing it applies the colour without calling RememberColor.
        const TColor color = RGBToColor(rgb.R, rgb.G, rgb.B);
        FRecentMenu->addAction(Swatch(rgb, FRecentMenu), Text(CodeText(rgb, lowerCase)), this,
                               [this, color] { ApplyColor(color); });
    }
    FRecentMenu->addSeparator();
    FRecentMenu->addAction(FClearRecent);
    // The separator and the clear item are there even with no colours, so the list itself decides
    // whether the submenu can be opened.
    FRecentMenu->menuAction()->setEnabled(!FRecent.Empty());
}

void TSampleMenu::ShowContrast() {
    const TSampleColors colors = FLinks.Colors();
    const TColor text = ColorToRGB(colors.Text);
    const TColor back = ColorToRGB(colors.Background);
    // Compared after conversion, so a change that leaves both RGB values the same does not rewrite
    // the tooltips and descriptions.
    if (text == FShownText && back == FShownBack) return;
    FShownText = text;
    FShownBack = back;
    const TRGBValue textRGB = RGBOf(text), backRGB = RGBOf(back);
    const QString line = FContrastLine = ContrastText(textRGB, backRGB);
    FLinks.Background->setToolTip(line);
    FLinks.Text->setToolTip(line);
    // A screen reader hears the sample's two colours and their contrast.
    const QString description =
        SampleText(TSampleText::Description).arg(Text(RGBText(textRGB)), Text(RGBText(backRGB)), line);
    FLinks.Background->setAccessibleDescription(description);
    FLinks.Text->setAccessibleDescription(description);
    if (FContrast) {
        FContrast->setText(line);
        FContrastLabel->setText(line);
    }
}

void TSampleMenu::Popup(const QPoint& global) {
    // Menu() also makes sure FMenu is set for the next line. One key press can arrive both as a
    // key event and as a context menu event; the second finds the menu visible and does nothing.
    if (Menu()->isVisible()) return;
    FMenu->popup(global);
}

// Returning true ends the event here; false lets the control handle it as usual.
bool TSampleMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        // From the keyboard only on the copy button: the sample takes no
        // focus, and its keys reach it only through the copy button.
        if (request->reason() == QContextMenuEvent::Keyboard && watched != FLinks.CopyButton) return false;
        const QPoint at = request->reason() == QContextMenuEvent::Keyboard ? BelowCopyButton() : request->globalPos();
        Popup(at);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == FLinks.CopyButton) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag says only where the key sits, so it is dropped before the exact
        // comparison. Shift+F10 matches, Ctrl+Shift+F10 does not.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool menuKey = key->key() == Qt::Key_Menu && mods == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            Popup(BelowCopyButton());
            return true;
        }
    }
    return false;
}

QPoint TSampleMenu::BelowCopyButton() const {
    // For a button 24 high, y = 24 is the first row below it, so the menu leaves the button
    // uncovered.
    return FLinks.CopyButton->mapToGlobal(QPoint(0, FLinks.CopyButton->height()));
}

void TSampleMenu::ApplyColor(TColor color) { FLinks.Apply(color); }

void TSampleMenu::TakePickedColor(TColor color, bool copy) {
    ApplyColor(color);
    Announce(FLinks.Window, tr("Colour %1").arg(Text(HashText(RGBOf(color), FLinks.Colors().LowerCase))));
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
    // Whatever form the text has, the list gets the edited colour as a value.
    FRecent.Add(FLinks.Colors().Edited);
    UpdateRecentMenu();
}

void TSampleMenu::CopyCode() {
    const TSampleColors colors = FLinks.Colors();
    Copy(Text(CodeText(colors.Edited, colors.LowerCase)));
}

bool TSampleMenu::PasteColor() {
    // A press while the text is on its way asks for nothing more.
    if (FPasting) return false;
    FPasting = true;
    FPasteTaken = false;
    Clipboard()->ReadShortText(kMaxColorTextLength, kPasteWaitMilliseconds, this,
                               [this](const TClipboardText& text) { TakePastedText(text); });
    return !FPasting && FPasteTaken;
}

void TSampleMenu::TakePastedText(const TClipboardText& text) {
    FPasting = false;
    const std::optional<TRGBValue> rgb = ColorIn(text);
    FPasteTaken = rgb.has_value();
    if (!rgb) {
        if (!FNote) FNote = new TNote(FLinks.Window);
        FNote->ShowBelow(FLinks.Background, RefusalNote(text));
        return;
    }
    const TColor color = RGBToColor(rgb->R, rgb->G, rgb->B);
    ApplyColor(color);
    Announce(FLinks.Window, tr("Colour %1").arg(Text(HashText(*rgb, FLinks.Colors().LowerCase))));
    RememberColor(color);
}

void TSampleMenu::ShowMessage(const QString& message) {
    // A new message replaces the one still open, so boxes do not pile up.
    if (FMessage) FMessage->close();
    FMessage = new QMessageBox(QMessageBox::Information, FLinks.Window->windowTitle(), message, QMessageBox::Ok,
                               FLinks.Window);
    FMessage->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once and blocks only this window, so the picker's callback is not held up
    // until the user answers.
    FMessage->open();
}
