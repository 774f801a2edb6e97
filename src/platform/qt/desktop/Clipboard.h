#pragma once
// The system clipboard, as plain text. Whoever uses it holds one and hands
// it to what needs it (the window holds the program's, for its sample
// menu); every object reaches the same system clipboard, each with its own
// read on its way.

#include <QPointer>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/qt/desktop/ClipboardReader.h"

class QObject;

class TClipboard {
public:
    TClipboard() = default;
    // Ends a read on its way; its callers are not called.
    ~TClipboard();
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;

    // How long another program has to hand over its text, in all.
    static constexpr int kReadMilliseconds = 1000;

    // Replaces the clipboard's content with text as plain text; other programs
    // read exactly these characters. When the clipboard cannot be had,
    // nothing is copied and nothing is reported.
    void SetAsText(const QString& text);
    // The clipboard's plain text, empty when it holds none; for a text the
    // program put there itself (no other program is asked).
    QString AsText() const;

    // Whether the clipboard may hold a text, known without asking the
    // program that holds it: under X11 whether any program holds it.
    bool MayHoldText() const;
    // Reads a text of at most `maxBytes` bytes as UTF-8 and calls `done`
    // with what was found, unless `context` is gone by then. A text the
    // program holds itself, or one on a platform other than X11, is read at
    // once through Qt. Under X11 the text of another program comes over a
    // connection of its own (TClipboardReader): a longer one is refused
    // untransferred, a silent holder is given up after kReadMilliseconds;
    // this call waits for it at most `waitMilliseconds`, the rest comes
    // through the event loop. A read asked for while one is on its way
    // joins it.
    void ReadShortText(std::size_t maxBytes, int waitMilliseconds, QObject* context,
                       std::function<void(const TClipboardText&)> done);
    // Whether a read is on its way.
    bool Reading() const { return !FReader.isNull(); }

private:
    struct TWaiting {
        QPointer<QObject> Context;
        std::function<void(const TClipboardText&)> Done;
    };
    QPointer<TClipboardReader> FReader;
    std::vector<TWaiting> FWaiting;
};
