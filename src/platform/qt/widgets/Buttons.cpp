#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include "platform/qt/widgets/Buttons.h"

namespace {

// The character after a single "&" of a caption, in upper case ("&&" is
// an ampersand shown as such).
QChar AcceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

}  // namespace

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    SetControlTabStop(this, true);
    SetFocusOnLeftPress(this);
    connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent(OnClick); });
}

void TButton::SetCaption(const QString& caption) {
    setText(caption);
    // The window handles the accelerator (with Alt anywhere, alone outside
    // text fields); Qt's own mnemonic shortcut would click a second time.
    setShortcut(QKeySequence());
}

QChar TButton::Accelerator() const { return AcceleratorOf(text()); }

void TButton::keyPressEvent(QKeyEvent* event) {
    // Enter clicks the focused button although no button is the default.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::mousePressEvent(QMouseEvent* event) {
    TakeLeftPress(this, event);
    QPushButton::mousePressEvent(event);
}

// ---------------------------------------------------------------------------

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
    setTristate(false);
    SetControlTabStop(this, true);
    SetFocusOnLeftPress(this);
}

void TCheckBox::SetCaption(const QString& caption) {
    setText(caption);
    setShortcut(QKeySequence());
}

QChar TCheckBox::Accelerator() const { return AcceleratorOf(text()); }

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TCheckBox::mousePressEvent(QMouseEvent* event) {
    TakeLeftPress(this, event);
    QCheckBox::mousePressEvent(event);
}
