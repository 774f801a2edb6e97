#pragma once
// Picking a colour from the screen, the way the session allows: the
// program's own screen picker where it can read the screen (X11), the desktop
// portal in a Wayland session.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/core/Color.h"

class TScreenPicker;
class TPortalPicker;

class TColorPicker : public QObject {
    Q_OBJECT
public:
    explicit TColorPicker(QObject* parent = nullptr);
    ~TColorPicker() override;

    // Starts a pick; the session type is judged anew each time. A portal
    // request still unanswered is given up for the new one.
    void Start();
    bool Picking() const;

    std::function<void(TColor)> OnPicked;
    // Escape, a right click, or a cancel in the portal's own picker.
    std::function<void()> OnCancelled;
    // A sentence for the user when no picker could be reached.
    std::function<void(const QString& message)> OnFailed;

    // The code the screen picker's magnified view shows for a colour.
    void SetCodeText(std::function<QString(TColor)> codeText);

    TScreenPicker* ScreenPicker() const { return FScreen.get(); }
    TPortalPicker* PortalPicker() const { return FPortal; }

private:
    std::unique_ptr<TScreenPicker> FScreen;  // a window of its own
    TPortalPicker* FPortal;
};
