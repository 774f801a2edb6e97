#include "platform/desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void TClipboard::SetAsText(const QString& text) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    // Plain text only: the data replaces every format the clipboard held.
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

QString TClipboard::AsText() const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}

std::optional<QString> TClipboard::AsShortText(qsizetype maxLength) const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QString();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data || !data->hasText()) return QString();
    // The transfer itself is Qt's, bounded by its clipboard timeout; the
    // text is only measured here.
    QString text = data->text();
    if (text.size() > maxLength) return std::nullopt;
    return text;
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
