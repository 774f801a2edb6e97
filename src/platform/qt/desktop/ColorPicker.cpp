/*
 * Puts two pickers behind one set of callbacks: Start chooses one by session type, and the results
 * of both are forwarded to whoever owns this object.
 */
#include "platform/qt/desktop/ColorPicker.h"

#include "platform/qt/desktop/PortalPicker.h"
#include "platform/qt/desktop/ScreenPicker.h"

TColorPicker::TColorPicker(QObject* parent)
    : QObject(parent), FScreen(std::make_unique<TScreenPicker>()), FPortal(new TPortalPicker(this)) {
    // The forwarders look up the callback when a result arrives, so it may be set or replaced
    // after construction, or left empty.
    const auto picked = [this](TColor color) {
        if (OnPicked) OnPicked(color);
    };
    FScreen->OnPicked = picked;
    FPortal->OnPicked = picked;
    const auto failed = [this](const QString& message) {
        if (OnFailed) OnFailed(message);
    };
    FScreen->OnFailed = failed;
    FPortal->OnFailed = failed;
    const auto cancelled = [this] {
        if (OnCancelled) OnCancelled();
    };
    FScreen->OnCancelled = cancelled;
    FPortal->OnCancelled = cancelled;
}

void TColorPicker::SetCodeText(std::function<QString(TColor)> codeText) { FScreen->SetCodeText(std::move(codeText)); }

TColorPicker::~TColorPicker() = default;

void TColorPicker::Start() {
    // A running screen pick is kept; a portal pick does not stop a new start.
    if (FScreen->Picking()) return;
    if (IsWaylandSession())
        FPortal->Start();
    else
        FScreen->Start();
}

bool TColorPicker::Picking() const { return FScreen->Picking() || FPortal->Picking(); }
