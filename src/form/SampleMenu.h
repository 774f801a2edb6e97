#pragma once
// The sample's context menu and its contrast: copying the colour as
// "#RRGGBB" or "rgb(R, G, B)", picking a colour from the screen, choosing the
// edited colour from the keyboard, and the contrast of the caption on the
// panel, which is also the sample's tooltip and accessible description.
// Opened by a right click on the panel, its caption or the copy button, and
// by the Menu key or Shift+F10 on the copy button.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Color.h"

class QAction;
class QMenu;
class THSVForm;
class TColorPicker;

class TSampleMenu : public QObject {
    Q_OBJECT
public:
    explicit TSampleMenu(THSVForm* form);

    // Writes the contrast into the tooltips, the accessible description and
    // the menu; does nothing while the two colours stay the same.
    void ShowContrast();

    // Opens the menu at a global point.
    void Popup(const QPoint& global);

    // The menu, made at the first call; its parts below are null until then.
    QMenu* Menu();
    QAction* CopyHexAction() const { return FCopyHex; }
    QAction* CopyRGBAction() const { return FCopyRGB; }
    QAction* PickAction() const { return FPick; }
    QAction* EditBackgroundAction() const { return FEditBackground; }
    QAction* EditTextAction() const { return FEditText; }
    QAction* ContrastAction() const { return FContrast; }
    TColorPicker* Picker() const { return FPicker; }
    // The message shown when no picker could be reached, while it is open.
    QMessageBox* Message() const { return FMessage; }
    // Shows such a message over the window, replacing one still open.
    void ShowMessage(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakePickedColor(TColor color);

    THSVForm* FForm;
    QMenu* FMenu = nullptr;
    QAction* FCopyHex = nullptr;
    QAction* FCopyRGB = nullptr;
    QAction* FPick = nullptr;
    QAction* FEditBackground = nullptr;
    QAction* FEditText = nullptr;
    QAction* FContrast = nullptr;
    TColorPicker* FPicker = nullptr;
    QPointer<QMessageBox> FMessage;
    TColor FShownText = -1, FShownBack = -1;  // the pair the contrast was written for
    QString FContrastLine;                     // and the line written for it
};
