#include "form/qt/SampleMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QStyle>
#include <QWidgetAction>

#include "platform/qt/desktop/Clipboard.h"
#include "platform/qt/desktop/ColorPicker.h"
#include "platform/qt/widgets/Announcement.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Note.h"
#include "settings/SettingsFile.h"

namespace {

using TKind = TSampleMenuItem::TKind;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The window's paste keys; the paste item shows the first.
const QList<QKeySequence> kPasteKeys = {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)};

// A small square of the colour with a frame, for the recent and the passing
// colours.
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

}  // namespace

TSampleMenu::TSampleMenu(TSampleLinks links)
    : QObject(links.Window),
      FLinks(std::move(links)),
      FBehaviour(*this, {.Colors = FLinks.Colors, .Choose = FLinks.Choose, .Apply = FLinks.Apply, .ForgetRecent = [] {
                             ForgetRecentColors();
                         }}) {
    for (QWidget* control : {FLinks.Background, FLinks.Text, FLinks.CopyButton}) control->installEventFilter(this);
    // Paste anywhere in the window; the read-only fields take no paste, so
    // the keys reach the window.
    for (const QKeySequence& keys : kPasteKeys) {
        auto* shortcut = new QShortcut(keys, FLinks.Window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { FBehaviour.PasteColor(); });
    }
}

QMenu* TSampleMenu::Menu() {
    // Made when first needed, so that start-up does not wait for it.
    if (FMenu) return FMenu;
    FMenu = new QMenu(FLinks.Window);
    FMenu->setObjectName(QStringLiteral("SampleMenu"));
    FEditGroup = new QActionGroup(this);
    // The items' structure once; their texts and states as the behaviour
    // shows them.
    for (const TSampleMenuItem& item : FBehaviour.Items()) {
        switch (item.Kind) {
            case TKind::Separator: FTopActions.push_back(FMenu->addSeparator()); break;
            case TKind::Command:
            case TKind::Choice: {
                QAction* action = CommandAction(item, FMenu);
                FMenu->addAction(action);
                FTopActions.push_back(action);
                break;
            }
            case TKind::Submenu: {
                QMenu* submenu = FMenu->addMenu(Text(item.Text));
                submenu->setObjectName(Text(item.Name));
                FSubmenus[item.Name] = {.Menu = submenu, .Items = {}, .Choices = new QActionGroup(submenu)};
                if (item.Name == "RecentMenu") FRecentMenu = submenu;
                // Its colours are searched for when it opens, which builds
                // it before it is laid out.
                if (item.Name == "PassMenu")
                    connect(submenu, &QMenu::aboutToShow, this, [this] { FBehaviour.ShowPassingColors(); });
                FTopActions.push_back(submenu->menuAction());
                break;
            }
            case TKind::Line: FTopActions.push_back(AddLine(FMenu, item)); break;
        }
    }
    connect(FMenu, &QMenu::aboutToShow, this, &TSampleMenu::UpdateItems);

    FPicker = new TColorPicker(this);
    FPicker->OnPicked = [this](TColor color) { FBehaviour.TakePickedColor(color); };
    FPicker->OnFailed = [this](const QString& message) { FBehaviour.PickFailed(message.toStdString()); };
    FPicker->SetCodeText([this](TColor color) { return Text(FBehaviour.CodeText(color)); });
    UpdateItems();
    return FMenu;
}

QAction* TSampleMenu::CommandAction(const TSampleMenuItem& item, QObject* owner) {
    QAction*& action = FCommands[item.Command];
    if (action) return action;
    action = new QAction(owner);
    connect(action, &QAction::triggered, this, [this, command = item.Command] { FBehaviour.Run(command); });
    if (item.Kind == TKind::Choice) {
        // Radio items: the mark shows which colour the sliders edit now.
        action->setCheckable(true);
        FEditGroup->addAction(action);
    }
    return action;
}

// The contrast is read, not chosen: a disabled item whose line is drawn in
// the normal text colour instead of the greyed one.
QAction* TSampleMenu::AddLine(QMenu* menu, const TSampleMenuItem& item) {
    auto* line = new QWidgetAction(menu);
    auto* label = new QLabel(menu);
    label->setObjectName(Text(item.Name));
    QPalette palette = menu->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::Text));
    label->setPalette(palette);
    const int indent = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu) +
                       2 * menu->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, menu) + 8;
    label->setContentsMargins(indent, 3, 12, 3);
    line->setDefaultWidget(label);
    line->setEnabled(false);
    menu->addAction(line);
    FLines[item.Name] = label;
    if (item.Name == "ContrastLine") {
        FContrast = line;
        FContrastLabel = label;
    }
    return line;
}

QMenu* TSampleMenu::Submenu(const std::string& name) const {
    const auto found = FSubmenus.find(name);
    return found == FSubmenus.end() ? nullptr : found->second.Menu;
}

QLabel* TSampleMenu::Line(const std::string& name) const {
    const auto found = FLines.find(name);
    return found == FLines.end() ? nullptr : found->second;
}

void TSampleMenu::UpdateItems() {
    if (!FMenu) return;
    FBehaviour.UpdateItems();
}

void TSampleMenu::ShowItems(const std::vector<TSampleMenuItem>& items) {
    if (!FMenu) return;
    for (std::size_t i = 0; i < items.size() && i < FTopActions.size(); ++i) {
        const TSampleMenuItem& item = items[i];
        ShowItem(FTopActions[i], item);
        if (item.Kind != TKind::Submenu) continue;
        // A submenu is made again only when its items changed, so that an
        // open one stays as it is while nothing in it changes.
        TShownSubmenu& submenu = FSubmenus[item.Name];
        if (item.Items != submenu.Items) {
            BuildSubmenu(submenu.Menu, item.Items);
            submenu.Items = item.Items;
        }
        for (const TSampleMenuItem& child : item.Items)
            if (QAction* action = Action(child.Command); action && child.Kind != TKind::Separator)
                ShowItem(action, child);
    }
}

void TSampleMenu::BuildSubmenu(QMenu* submenu, const std::vector<TSampleMenuItem>& items) {
    // The old items go later, not at once: the one chosen may be what
    // changed the items, and Qt still uses it after its triggered signal.
    for (QAction* action : submenu->actions()) {
        submenu->removeAction(action);
        if (action->parent() == submenu) action->deleteLater();
    }
    QActionGroup* choices = FSubmenus[submenu->objectName().toStdString()].Choices;
    for (const TSampleMenuItem& child : items) {
        if (child.Kind == TKind::Separator) {
            submenu->addSeparator();
            continue;
        }
        const bool indexed = child.Command == TSampleCommand::RecentColor ||
                             child.Command == TSampleCommand::FixContrast || child.Command == TSampleCommand::SeeAs;
        if (!indexed) {
            // Owned here: it outlives the submenu's clearing.
            submenu->addAction(CommandAction(child, this));
            continue;
        }
        // One of several items of the same command, told apart by its index.
        QAction* action = submenu->addAction(
            Text(child.Text), this,
            [this, command = child.Command, index = child.Index] { FBehaviour.Run(command, index); });
        if (child.Swatch) action->setIcon(Swatch(*child.Swatch, submenu));
        action->setEnabled(child.Enabled);
        if (child.Kind == TKind::Choice) {
            action->setCheckable(true);
            action->setChecked(child.Checked);
            choices->addAction(action);
        }
    }
}

void TSampleMenu::ShowItem(QAction* action, const TSampleMenuItem& item) {
    if (item.Kind == TKind::Separator) return;
    // Qt's menus draw what follows a tab as the shortcut, at the right.
    action->setText(Text(item.Shortcut.empty() ? item.Text : item.Text + '\t' + item.Shortcut));
    action->setEnabled(item.Enabled);
    // The group takes the mark off the other choice.
    if (item.Kind == TKind::Choice && item.Checked) action->setChecked(true);
    if (item.Kind == TKind::Line) Line(item.Name)->setText(Text(item.Text));
}

QAction* TSampleMenu::Action(TSampleCommand command) const {
    const auto found = FCommands.find(command);
    return found == FCommands.end() ? nullptr : found->second;
}

void TSampleMenu::Popup(const QPoint& global) {
    if (Menu()->isVisible()) return;
    FMenu->popup(global);
}

bool TSampleMenu::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    // The keyboard's requests are the window's keys (AddWindowKeys): the
    // sample takes no focus.
    if (request->reason() == QContextMenuEvent::Keyboard) return false;
    Popup(request->globalPos());
    return true;
}

void TSampleMenu::PopupFromKeys() {
    QWidget* below = FLinks.CopyButton->hasFocus() ? FLinks.CopyButton : FLinks.Background;
    Popup(below->mapToGlobal(QPoint(0, below->height())));
}

void TSampleMenu::AddWindowKeys(TForm& window) {
    using TScope = TForm::TKeyScope;
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        window.AddWindowKey(keys, TScope::Anywhere, [this] { PopupFromKeys(); });
    // The keys the menu shows beside its items.
    window.AddWindowKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), TScope::Anywhere,
                        [this] { FBehaviour.Run(TSampleCommand::CopyHex); });
    window.AddWindowKey(QKeySequence(Qt::Key_P), TScope::NotOverText, [this] { FBehaviour.Run(TSampleCommand::Pick); });
}

void TSampleMenu::SetClipboardText(const std::string& text) { FLinks.Clipboard->SetAsText(Text(text)); }

bool TSampleMenu::ClipboardMayHoldText() const { return FLinks.Clipboard->MayHoldText(); }

void TSampleMenu::ReadClipboardText(std::size_t maxBytes, int waitMilliseconds, TClipboardDone done) {
    FLinks.Clipboard->ReadShortText(
        maxBytes, waitMilliseconds, this,
        [done = std::move(done)](const TClipboardText& text) { done(text.Result, text.Text.toStdString()); });
}

void TSampleMenu::StartPick() {
    Menu();
    FPicker->Start();
}

void TSampleMenu::Announce(const std::string& text) { ::Announce(FLinks.Window, QString::fromStdString(text)); }

void TSampleMenu::ShowNote(const std::string& text) {
    if (!FNote) FNote = new TNote(FLinks.Window);
    FNote->ShowBelow(FLinks.Background, Text(text));
}

void TSampleMenu::ShowMessageBox(const std::string& text) { ShowMessage(Text(text)); }

void TSampleMenu::ShowMessage(const QString& message) {
    if (FMessage) FMessage->close();
    FMessage = new QMessageBox(QMessageBox::Information, FLinks.Window->windowTitle(), message, QMessageBox::Ok,
                               FLinks.Window);
    FMessage->setAttribute(Qt::WA_DeleteOnClose);
    FMessage->open();
}

void TSampleMenu::ShowSampleDescription(const std::string& toolTip, const std::string& description) {
    const QString tip = Text(toolTip), described = Text(description);
    FLinks.Background->setToolTip(tip);
    FLinks.Text->setToolTip(tip);
    FLinks.Background->setAccessibleDescription(described);
    FLinks.Text->setAccessibleDescription(described);
}

void TSampleMenu::ShowSampleColors(const std::optional<TSampleShownColors>& shown) {
    if (FLinks.ShowColors) FLinks.ShowColors(shown);
}

std::string TSampleMenu::Translate(const char* context, const char* text) const {
    return QCoreApplication::translate(context, text).toStdString();
}
