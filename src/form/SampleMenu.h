#pragma once
// The sample's context menu and its contrast: copying the colour as
// "#RRGGBB", "rgb(R, G, B)" or "hsl(H, S%, L%)", pasting a colour text,
// picking a colour from the screen, the recent colours, choosing the edited
// colour from the keyboard, and the contrast of the caption on the panel,
// which is also the sample's tooltip and accessible description.
// Opened by a right click on the panel, its caption or the copy button, and
// by the Menu key or Shift+F10 on the copy button. Ctrl+V and Shift+Insert
// paste anywhere in the window.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "model/RecentColors.h"
#include "platform/core/Color.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QWidget;
class TColorPicker;
class TNote;
struct TClipboardText;

// The colours the menu shows, as they stand when it asks.
struct TSampleColors {
    TRGBValue Edited;       // the colour the sliders edit
    TColor Text;            // the caption's colour
    TColor Background;      // the panel's colour
    bool BackgroundEdited;  // the sliders edit the panel's colour, not the caption's
    bool LowerCase;         // codes are shown in lower case
};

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
};

class TSampleMenu : public QObject {
    Q_OBJECT
public:
    // A child of the links' window.
    explicit TSampleMenu(TSampleLinks links);

    // Writes the contrast into the tooltips, the accessible description and
    // the menu; does nothing while the two colours stay the same.
    void ShowContrast();

    // Opens the menu at a global point.
    void Popup(const QPoint& global);

    // Every way a colour comes in or goes out, for the menu, the window's
    // keys and whoever picks:
    // Makes `color` the edited colour as a pick does: the element the
    // sliders edit takes it and is chosen again the way a click chooses it.
    void ApplyColor(TColor color);
    // A picked colour: applied, and copied as CopyPickedColor copies it.
    void TakePickedColor(TColor color);
    // A picked colour to the clipboard as "#RRGGBB" in the code field's
    // letter case, and remembered among the recent colours.
    void CopyPickedColor(TColor color);
    // Puts a colour first among the recent colours.
    void RememberColor(TColor color);
    // The code as the code field shows it to the clipboard, the edited
    // colour remembered (the copy button, Alt+C, C).
    void CopyCode();
    // The clipboard's text as the edited colour when it names one; otherwise
    // nothing changes and a note near the sample says so. True when taken
    // before the call returns; a text still on its way then is taken (or
    // refused with the note) when it comes, and a paste asked for meanwhile
    // is dropped.
    bool PasteColor();
    // Whether a paste waits for the clipboard's text.
    bool Pasting() const { return FPasting; }

    // The recent colours, newest first; the settings passes fill and save them.
    TRecentColors& RecentColors() { return FRecent; }

    // The menu, made at the first call; its parts below are null until then.
    // The item texts, checks and greying follow the colour each time the
    // menu opens (UpdateItems).
    QMenu* Menu();
    void UpdateItems();
    QAction* CopyHexAction() const { return FCopyHex; }
    QAction* CopyRGBAction() const { return FCopyRGB; }
    QAction* CopyHSLAction() const { return FCopyHSL; }
    QAction* PasteAction() const { return FPaste; }
    QAction* PickAction() const { return FPick; }
    QMenu* RecentMenu() const { return FRecentMenu; }
    QAction* ClearRecentAction() const { return FClearRecent; }
    QAction* EditBackgroundAction() const { return FEditBackground; }
    QAction* EditTextAction() const { return FEditText; }
    QAction* ContrastAction() const { return FContrast; }
    QLabel* ContrastLabel() const { return FContrastLabel; }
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
    void Copy(const QString& text);
    void TakePastedText(const TClipboardText& text);
    void UpdateRecentMenu();
    QPoint BelowCopyButton() const;

    TSampleLinks FLinks;
    QMenu* FMenu = nullptr;
    QAction* FCopyHex = nullptr;
    QAction* FCopyRGB = nullptr;
    QAction* FCopyHSL = nullptr;
    QAction* FPaste = nullptr;
    QAction* FPick = nullptr;
    QMenu* FRecentMenu = nullptr;
    QAction* FClearRecent = nullptr;
    QActionGroup* FEditGroup = nullptr;
    QAction* FEditBackground = nullptr;
    QAction* FEditText = nullptr;
    QAction* FContrast = nullptr;
    QLabel* FContrastLabel = nullptr;
    TColorPicker* FPicker = nullptr;
    TNote* FNote = nullptr;
    bool FPasting = false;     // a paste's text is on its way
    bool FPasteTaken = false;  // the last paste's text named a colour
    QPointer<QMessageBox> FMessage;
    TRecentColors FRecent;
    TColor FShownText = -1, FShownBack = -1;  // the pair the contrast was written for
    QString FContrastLine;                    // and the line written for it
};
