#pragma once
// Line edits: the masked number and code fields, and the plain text field.

#include <QLineEdit>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/ControlProperties.h"
#include "platform/qt/widgets/ControlSettings.h"

// Line edit with an edit mask (FormatMaskText), letter case and input
// method setting. Text() is the text it holds and shows, what a copy takes.
class TMaskEdit : public QLineEdit, public TWinControlSettings<TMaskEdit> {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    void SetEditMask(const std::string& mask);
    // Shows what the mask makes of the text, in the letter case set.
    void SetText(const QString& text);
    QString Text() const { return text(); }
    // What a screen reader reads: the text as the program wrote it, in the
    // letter case set, without the blanks the mask pads it with; the text
    // shown (without blanks at its ends) while nothing has been written that
    // holds a letter or a digit, as the stored texts.
    QString AccessibleText() const;
    // Converts the text held at once and every text written later.
    void SetCharCase(TEditCharCase charCase);
    // The user can select and copy, never change the text.
    void SetReadOnly(bool readOnly);
    void SetMaxLength(int length);
    // imClose and imDisable switch the input method off while the field has
    // the focus; imDontCare leaves it as Qt has it.
    void SetImeMode(TImeMode mode);
    void SetFontColor(TColor color);

protected:
    void focusInEvent(QFocusEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void ApplyImeMode();
    std::string FEditMask;
    QString FWritten;  // the text last written, in the letter case set
    TEditCharCase FCharCase = ecNormal;
    TImeMode FImeMode = imDontCare;
};

// Plain line edit.
class TEdit : public QLineEdit, public TWinControlSettings<TEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    void SetBorderStyle(TBorderStyle style);
    // True: the background is the parent's colour (and follows it).
    void SetParentColor(bool parentColor);
    void SetFontColor(TColor color);
};
