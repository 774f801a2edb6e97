#pragma once
// The system clipboard, as plain text.

#include <QString>

#include <optional>

class TClipboard {
public:
    // Replaces the clipboard's content with text as plain text; other programs
    // read exactly these characters. When the clipboard cannot be had,
    // nothing is copied and nothing is reported.
    void SetAsText(const QString& text);
    // The clipboard's plain text, empty when it holds none.
    QString AsText() const;
    // The same for a short text: nothing when the text is longer than
    // `maxLength`, so that its caller never scans a long one.
    std::optional<QString> AsShortText(qsizetype maxLength) const;
};

// The one clipboard object of the program.
TClipboard* Clipboard();
