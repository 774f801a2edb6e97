#pragma once
// The CLIPBOARD selection of an X11 display read as text over the program's
// own connection to the X server, so that the holder's size and silence are
// bounded here, not by Qt: a text longer than the limit is refused from the
// size the holder announces (the property's length, or the lower bound of
// an INCR transfer) before any of it is transferred, and a holder that has
// not answered when the time is up is given up. The reading runs from the
// event loop; nothing waits unless Wait is called.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/ClipboardResult.h"

struct xcb_connection_t;
class QSocketNotifier;
class QTimer;

struct TClipboardText {
    TClipboardResult Result = TClipboardResult::NoText;
    QString Text;  // with Result Text
};

class TClipboardReader : public QObject {
    Q_OBJECT
public:
    // Reads from `display` (a DISPLAY name) a text of at most `maxBytes`
    // bytes, given up after `timeoutMilliseconds` in all.
    TClipboardReader(QByteArray display, std::size_t maxBytes, int timeoutMilliseconds, QObject* parent = nullptr);
    ~TClipboardReader() override;

    // Called once with the result, from Start, Wait or the event loop.
    std::function<void(const TClipboardText&)> OnDone;

    // Asks the holder for its text.
    void Start();
    // Blocks for at most `milliseconds` handling what the X server sends,
    // nothing else; true when the read is done.
    bool Wait(int milliseconds);
    bool Done() const { return FDone; }

private:
    void HandleEvents();
    void Handle(const void* event);  // an xcb_generic_event_t
    void Convert(uint32_t target);
    void ReadProperty();
    void ReadChunk();
    void Finish(TClipboardResult result, const QByteArray& bytes = {});

    QByteArray FDisplay;
    std::size_t FMaxBytes;
    int FTimeout;
    xcb_connection_t* FConnection = nullptr;
    uint32_t FWindow = 0;
    uint32_t FClipboard = 0, FProperty = 0, FUtf8 = 0, FIncr = 0;
    uint32_t FTarget = 0;  // the form asked for: UTF8_STRING, then STRING (Latin-1)
    bool FIncremental = false;
    QByteArray FReceived;  // the chunks of an INCR transfer so far
    QSocketNotifier* FNotifier = nullptr;
    QTimer* FDeadline = nullptr;
    bool FDone = false;
};
