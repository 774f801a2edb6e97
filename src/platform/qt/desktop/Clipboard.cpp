#include "platform/qt/desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xcb.h>

#include <utility>

namespace {

QClipboard* SystemClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    return QGuiApplication::clipboard();
}

// Another program's text under X11, where Qt would wait for all of it.
QNativeInterface::QX11Application* ForeignX11(const QClipboard* clipboard) {
    if (clipboard->ownsClipboard() || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() ? x11 : nullptr;
}

// Through Qt: the program's own text, or a platform that hands it over
// in one piece (Wayland's pipe, read by Qt with its own timeout).
TClipboardText ReadThroughQt(const QClipboard* clipboard, std::size_t maxBytes) {
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) return {};
    QString text = data->text();
    if (static_cast<std::size_t>(text.toUtf8().size()) > maxBytes) return {TClipboardResult::TooLong, {}};
    return {TClipboardResult::Text, std::move(text)};
}

}  // namespace

TClipboard::~TClipboard() { delete FReader.data(); }

void TClipboard::SetAsText(const QString& text) {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard) return;
    // Plain text only: the data replaces every format the clipboard held.
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

QString TClipboard::AsText() const {
    QClipboard* clipboard = SystemClipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}

bool TClipboard::MayHoldText() const {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard) return false;
    if (QNativeInterface::QX11Application* x11 = ForeignX11(clipboard)) {
        // Asks the X server only, never the holder.
        xcb_connection_t* connection = x11->connection();
        const char name[] = "CLIPBOARD";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (!atom) return false;
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        const bool held = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
        std::free(atom);
        return held;
    }
    // The offered formats are known without a transfer.
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    return data && data->hasText();
}

void TClipboard::ReadShortText(std::size_t maxBytes, int waitMilliseconds, QObject* context,
                               std::function<void(const TClipboardText&)> done) {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard) return done({});
    if (!FReader && !ForeignX11(clipboard)) return done(ReadThroughQt(clipboard, maxBytes));
    FWaiting.push_back({context, std::move(done)});
    if (!FReader) {
        // The display Qt was started on, as its DISPLAY names it.
        FReader = new TClipboardReader(qgetenv("DISPLAY"), maxBytes, kReadMilliseconds, qGuiApp);
        FReader->OnDone = [this](const TClipboardText& text) {
            FReader->deleteLater();
            FReader = nullptr;
            for (const TWaiting& waiting : std::exchange(FWaiting, {}))
                if (waiting.Context) waiting.Done(text);
        };
        FReader->Start();
    }
    if (FReader && waitMilliseconds > 0) FReader->Wait(waitMilliseconds);
}
