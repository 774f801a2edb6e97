/*
 * Fetches another program's clipboard text over a private X11 connection and hands the outcome to
 * OnDone. Start opens the connection and sends the request; from then on the socket notifier, or a
 * caller blocked in Wait, drives HandleEvents, which passes each event to Handle. The holder's
 * answer leads to ReadProperty, which either ends the read or switches to the chunked transfer
 * that ReadChunk continues. Success, refusal, broken connection and timeout all end in Finish,
 * where FDone makes the first outcome the one that counts. Start must come before Wait, which
 * needs the connection.
 */
#include "platform/qt/desktop/ClipboardReader.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <poll.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands out replies as malloc'd memory that the caller must release, hence free as the
// deleter.
template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
TReply<T> Reply(T* reply) {
    return TReply<T>(reply, &std::free);
}

// The 0 asks the server to create the atom when it does not exist yet. Each call waits for a round
// trip; a failed one gives XCB_ATOM_NONE.
uint32_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<uint32_t>(XCB_ATOM_NONE);
}

}  // namespace

TClipboardReader::TClipboardReader(QByteArray display, std::size_t maxBytes, int timeoutMilliseconds, QObject* parent)
    : QObject(parent), FDisplay(std::move(display)), FMaxBytes(maxBytes), FTimeout(timeoutMilliseconds) {}

TClipboardReader::~TClipboardReader() {
    // The window goes with the connection; a holder still writing to it
    // gets an error from the X server, nothing more.
    if (FConnection) xcb_disconnect(FConnection);
}

void TClipboardReader::Start() {
    FConnection = xcb_connect(FDisplay.isEmpty() ? nullptr : FDisplay.constData(), nullptr);
    // xcb_connect returns an object even when it fails, so FConnection is not null here and the
    // destructor still has to release it.
    if (xcb_connection_has_error(FConnection)) return Finish(TClipboardResult::NoText);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data;
    FWindow = xcb_generate_id(FConnection);
    // Told when the holder writes the property and when it is deleted.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Never mapped: the window exists to own the property the holder writes to and to receive the
    // events about it.
    xcb_create_window(FConnection, XCB_COPY_FROM_PARENT, FWindow, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    FClipboard = Atom(FConnection, "CLIPBOARD");
    FUtf8 = Atom(FConnection, "UTF8_STRING");
    FIncr = Atom(FConnection, "INCR");
    FProperty = Atom(FConnection, "TINTORA_CLIPBOARD");
    const auto owner =
        Reply(xcb_get_selection_owner_reply(FConnection, xcb_get_selection_owner(FConnection, FClipboard), nullptr));
    // With no owner nobody would answer, so the read ends here instead of running into the
    // deadline.
    if (!owner || owner->owner == XCB_WINDOW_NONE) return Finish(TClipboardResult::NoText);

    FNotifier = new QSocketNotifier(xcb_get_file_descriptor(FConnection), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TClipboardReader::HandleEvents);
    FDeadline = new QTimer(this);
    FDeadline->setSingleShot(true);
    connect(FDeadline, &QTimer::timeout, this, [this] { Finish(TClipboardResult::NoAnswer); });
    FDeadline->start(FTimeout);
    Convert(FUtf8);
}

// FTarget records the form last asked for: Handle uses it to tell a first refusal from a second,
// and Finish to choose the decoding. Without the flush the request could stay in xcb's output
// buffer while the reader waits for its answer.
void TClipboardReader::Convert(uint32_t target) {
    FTarget = target;
    xcb_convert_selection(FConnection, FWindow, FClipboard, target, FProperty, XCB_CURRENT_TIME);
    xcb_flush(FConnection);
}

// Even with 0 milliseconds the events already there are handled once. An interrupted poll goes
// round again with the time that is left, so signals do not lengthen the wait.
bool TClipboardReader::Wait(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!FDone) {
        HandleEvents();  // what earlier replies brought along is queued already
        if (FDone) break;
        const qint64 left = deadline.remainingTime();
        if (left <= 0) break;
        pollfd fd{xcb_get_file_descriptor(FConnection), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
    }
    return FDone;
}

// Drains the queue completely: waiting for a reply inside Handle can move further events from the
// socket into xcb's memory, and the notifier would not fire for those.
void TClipboardReader::HandleEvents() {
    while (!FDone) {
        xcb_generic_event_t* event = xcb_poll_for_event(FConnection);
        if (!event) {
            if (xcb_connection_has_error(FConnection)) Finish(TClipboardResult::NoText);
            return;
        }
        Handle(event);
        std::free(event);
    }
}

void TClipboardReader::Handle(const void* generic) {
    const auto* event = static_cast<const xcb_generic_event_t*>(generic);
    // The top bit marks events sent by another client, as a holder's SelectionNotify is; it is
    // masked off to leave the plain type.
    switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (FIncremental || notify->requestor != FWindow || notify->selection != FClipboard) return;
            if (notify->property != XCB_ATOM_NONE) return ReadProperty();
            // Refused as UTF-8: the older Latin-1 form, then nothing.
            if (FTarget == FUtf8) return Convert(XCB_ATOM_STRING);
            return Finish(TClipboardResult::NoText);
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            // The reader's own deletions raise this event too, with another state. The holder's
            // first write comes before FIncremental is set and is left to ReadProperty.
            if (FIncremental && notify->window == FWindow && notify->atom == FProperty &&
                notify->state == XCB_PROPERTY_NEW_VALUE)
                ReadChunk();
            return;
        }
        default: return;
    }
}

void TClipboardReader::ReadProperty() {
    // One byte more than the limit is asked for: the length of the whole
    // value comes with the reply (bytes_after), the value stays with the
    // X server.
    const uint32_t words = static_cast<uint32_t>(FMaxBytes / 4 + 1);
    const auto reply = Reply(xcb_get_property_reply(
        FConnection, xcb_get_property(FConnection, 0, FWindow, FProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
        nullptr));
    if (!reply) return Finish(TClipboardResult::NoText);
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    if (reply->type == FIncr) {
        // The holder's lower bound of the size: over the limit, the
        // transfer is never started (the property is left as it is).
        const uint32_t announced = reply->format == 32 && length >= 4 ? *reinterpret_cast<const uint32_t*>(value) : 0;
        if (announced > FMaxBytes) return Finish(TClipboardResult::TooLong);
        FIncremental = true;
        xcb_delete_property(FConnection, FWindow, FProperty);  // asks for the first chunk
        xcb_flush(FConnection);
        return;
    }
    xcb_delete_property(FConnection, FWindow, FProperty);
    xcb_flush(FConnection);
    // The sum is the full size whatever part was fetched. With a limit of 100, 26 words (104
    // bytes) are asked for; a value of 5000 bytes gives 104 + 4896 and is refused.
    if (length + reply->bytes_after > FMaxBytes) return Finish(TClipboardResult::TooLong);
    Finish(TClipboardResult::Text, QByteArray(value, static_cast<qsizetype>(length)));
}

void TClipboardReader::ReadChunk() {
    // The subtraction cannot wrap, since a chunk is appended only if the total stays within
    // FMaxBytes. With a limit of 10 and 6 bytes received, 2 words are asked for: a chunk of 4 fits
    // exactly, one of 9 gives 6 + 8 + 1 = 15 and is refused. A chunk that passes has therefore
    // arrived whole.
    const uint32_t words = static_cast<uint32_t>((FMaxBytes - static_cast<std::size_t>(FReceived.size())) / 4 + 1);
    const auto reply = Reply(xcb_get_property_reply(
        FConnection, xcb_get_property(FConnection, 0, FWindow, FProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
        nullptr));
    if (!reply) return Finish(TClipboardResult::NoText);
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    if (length == 0) {
        xcb_delete_property(FConnection, FWindow, FProperty);
        xcb_flush(FConnection);
        return Finish(TClipboardResult::Text, FReceived);  // the empty chunk ends the transfer
    }
    if (static_cast<std::size_t>(FReceived.size()) + length + reply->bytes_after > FMaxBytes)
        return Finish(TClipboardResult::TooLong);
    FReceived.append(static_cast<const char*>(xcb_get_property_value(reply.get())), static_cast<qsizetype>(length));
    xcb_delete_property(FConnection, FWindow, FProperty);  // asks for the next chunk
    xcb_flush(FConnection);
}

// The notifier and timer are still null when Start fails early. The connection stays open until
// destruction, so the notifier is switched off to keep later traffic from waking the reader.
// HandleEvents reads FDone after OnDone returns, so the callback must not delete the reader
// directly.
void TClipboardReader::Finish(TClipboardResult result, const QByteArray& bytes) {
    if (FDone) return;
    FDone = true;
    if (FNotifier) FNotifier->setEnabled(false);
    if (FDeadline) FDeadline->stop();
    TClipboardText text{result, {}};
    if (result == TClipboardResult::Text)
        text.Text = FTarget == FUtf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    if (OnDone) OnDone(text);
}
