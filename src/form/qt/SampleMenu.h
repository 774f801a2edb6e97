#pragma once
// The sample's context menu over Qt: the menu TSampleBehaviour describes,
// built from QActions, with what only the toolkit does: opening it by a
// right click on the panel, its caption or the copy button; the window's
// keys: the Menu key and Shift+F10, which open it, Ctrl+Shift+C, which
// copies #RRGGBB, and Ctrl+V and Shift+Insert, which paste, anywhere in the
// window, and P, which picks where the focus takes no typed text; the
// clipboard, the picker, the note and the message box.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/SampleBehaviour.h"
#include "form/SampleMenuView.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QWidget;
class TClipboard;
class TColorPicker;
class TForm;
class TNote;

// All the menu knows of the window that shows the sample: the controls it
// opens from and describes, the colours it reads, and what it asks for.
struct TSampleLinks {
    QWidget* Window = nullptr;      // owns the menu, its paste keys, its note and its messages
    QWidget* Background = nullptr;  // the panel; the note of a refused paste goes below it
    QWidget* Text = nullptr;        // the caption on the panel
    QWidget* CopyButton = nullptr;  // opens the menu from the keyboard too
    std::function<TSampleColors()> Colors;
    // The sliders are to edit the panel's colour (true) or the caption's,
    // chosen the way a click chooses it.
    std::function<void(bool background)> Choose;
    // The element the sliders edit takes a colour and is chosen again.
    std::function<void(TColor color)> Apply;
    // Copied to and pasted from; outlives the menu's reads.
    TClipboard* Clipboard = nullptr;
    // The panel and the caption drawn in these colours, or in their own
    // again: a preview that changes no colour the window holds (none for a
    // window without one).
    std::function<void(const std::optional<TSampleShownColors>& shown)> ShowColors;
};

class TSampleMenu : public QObject, private TSampleMenuView {
    Q_OBJECT
public:
    // A child of the links' window.
    explicit TSampleMenu(TSampleLinks links);

    // What the menu does.
    TSampleBehaviour& Behaviour() { return FBehaviour; }

    // Opens the menu at a global point.
    void Popup(const QPoint& global);
    // Opens it from the keyboard: below the copy button when that has the
    // focus, below the sample otherwise.
    void PopupFromKeys();
    // The keys above that the window takes for the menu.
    void AddWindowKeys(TForm& window);

    // The behaviour's calls, for the window, its keys and whoever picks.
    void ShowContrast() { FBehaviour.ShowContrast(); }
    void ApplyColor(TColor color) { FBehaviour.ApplyColor(color); }
    void TakePickedColor(TColor color) { FBehaviour.TakePickedColor(color); }
    void CopyPickedColor(TColor color) { FBehaviour.CopyPickedColor(color); }
    void RememberColor(TColor color) { FBehaviour.RememberColor(color); }
    void CopyCode() { FBehaviour.CopyCode(); }
    bool PasteColor() { return FBehaviour.PasteColor(); }
    bool Pasting() const { return FBehaviour.Pasting(); }
    TRecentColors& RecentColors() { return FBehaviour.RecentColors(); }

    // The menu, made at the first call; its parts below are null until then.
    // The item texts, checks and greying follow the colour each time the
    // menu opens (UpdateItems).
    QMenu* Menu();
    void UpdateItems();
    QAction* CopyHexAction() const { return Action(TSampleCommand::CopyHex); }
    QAction* CopyRGBAction() const { return Action(TSampleCommand::CopyRGB); }
    QAction* CopyHSLAction() const { return Action(TSampleCommand::CopyHSL); }
    QAction* PasteAction() const { return Action(TSampleCommand::Paste); }
    QAction* PickAction() const { return Action(TSampleCommand::Pick); }
    QMenu* RecentMenu() const { return FRecentMenu; }
    QAction* ClearRecentAction() const { return Action(TSampleCommand::ClearRecent); }
    QAction* EditBackgroundAction() const { return Action(TSampleCommand::EditBackground); }
    QAction* EditTextAction() const { return Action(TSampleCommand::EditText); }
    QAction* ContrastAction() const { return FContrast; }
    QLabel* ContrastLabel() const { return FContrastLabel; }
    QAction* CopyOKLCHAction() const { return Action(TSampleCommand::CopyOKLCH); }
    // The nearest passing colours, the visions, the edited colour's name.
    QMenu* PassMenu() const { return Submenu("PassMenu"); }
    QMenu* SeeAsMenu() const { return Submenu("SeeAsMenu"); }
    QLabel* NameLabel() const { return Line("NameLine"); }
    TColorPicker* Picker() const { return FPicker; }
    // The message shown when no picker could be reached, while it is open.
    QMessageBox* Message() const { return FMessage; }
    // Shows such a message over the window, replacing one still open.
    void ShowMessage(const QString& message);
    // The note of a refused paste; null until the first one.
    TNote* Note() const { return FNote; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* Action(TSampleCommand command) const;
    // The one action of an item's command, made at the first call.
    QAction* CommandAction(const TSampleMenuItem& item, QObject* owner);
    void ShowItem(QAction* action, const TSampleMenuItem& item);
    QAction* AddLine(QMenu* menu, const TSampleMenuItem& item);
    QMenu* Submenu(const std::string& name) const;
    QLabel* Line(const std::string& name) const;
    // A submenu's items made again from their description.
    void BuildSubmenu(QMenu* submenu, const std::vector<TSampleMenuItem>& items);

    // TSampleMenuView on Qt.
    void ShowItems(const std::vector<TSampleMenuItem>& items) override;
    void SetClipboardText(const std::string& text) override;
    bool ClipboardMayHoldText() const override;
    void ReadClipboardText(std::size_t maxBytes, int waitMilliseconds, TClipboardDone done) override;
    void StartPick() override;
    void ShowNote(const std::string& text) override;
    void Announce(const std::string& text) override;
    void ShowMessageBox(const std::string& text) override;
    void ShowSampleDescription(const std::string& toolTip, const std::string& description) override;
    void ShowSampleColors(const std::optional<TSampleShownColors>& shown) override;
    std::string Translate(const char* context, const char* text) const override;

    TSampleLinks FLinks;
    TSampleBehaviour FBehaviour;
    QMenu* FMenu = nullptr;
    std::vector<QAction*> FTopActions;             // by the top level's items
    std::map<TSampleCommand, QAction*> FCommands;  // the actions that stay
    QMenu* FRecentMenu = nullptr;
    // The submenus by name, each with its items as built and the group of
    // its radio items.
    struct TShownSubmenu {
        QMenu* Menu = nullptr;
        std::vector<TSampleMenuItem> Items;
        QActionGroup* Choices = nullptr;
    };
    std::map<std::string, TShownSubmenu> FSubmenus;
    std::map<std::string, QLabel*> FLines;  // the lines read, by name
    QActionGroup* FEditGroup = nullptr;
    QAction* FContrast = nullptr;
    QLabel* FContrastLabel = nullptr;
    TColorPicker* FPicker = nullptr;
    TNote* FNote = nullptr;
    QPointer<QMessageBox> FMessage;
};
