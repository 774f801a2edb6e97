/*
 * Translates slider positions into the numbers and texts of their unit, and gives Qt the
 * accessibility interfaces for four control classes. Once the factory is installed, Qt hands it a
 * class name and an object, and it answers with an interface around that control. Each interface
 * holds a callable that fetches the unit or the text from the control at every query, so nothing
 * read here is kept and can grow stale. Numbers go through AccessibleValue and texts through
 * AccessibleValueText, so both agree on the unit.
 */
#include "platform/qt/widgets/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>

#include <functional>

#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Sliders.h"

double AccessibleValue(TValueUnit unit, int position) {
    // Dividing by 2.0 keeps the half: position 75 gives 37.5, where integer division would give
    // 37.
    return unit == TValueUnit::HalfPercent ? position / 2.0 : position;
}

QString AccessibleValueText(TValueUnit unit, int position) {
    switch (unit) {
        case TValueUnit::Number: break;
        // The position is passed as the count, which replaces %n and lets a translation choose its
        // plural form.
        case TValueUnit::Degrees: return QCoreApplication::translate("TValueUnit", "%n degrees", nullptr, position);
        // The number is written by the default locale, so position 75 reads "37.5 %" or, with a
        // decimal comma, "37,5 %"; position 150 reads "75 %".
        case TValueUnit::HalfPercent:
            //: A percentage read by a screen reader; %1 is the number, 37.5 or 75.
            return QCoreApplication::translate("TValueUnit", "%1 %")
                .arg(QLocale().toString(AccessibleValue(unit, position)));
    }
    // Reached by Number; the empty text tells the caller to fall back on the bare number.
    return {};
}

void NotifyValueText(QObject* slider) {
    // The value text is the slider's description: a reader that shows it
    // reads it again.
    if (!QAccessible::isActive()) return;
    // Only the change is reported; the new text is worked out when the reader asks for the
    // description.
    QAccessibleEvent changed(slider, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

namespace {

// A slider read in its unit. Qt 6.4's AT-SPI bridge gives screen readers the
// value interface's numbers but no value text; the text with its unit is
// therefore also the description, unless the control has one of its own.
class TSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    TSliderAccessible(QAbstractSlider* slider, std::function<TValueUnit()> unit)
        : QAccessibleWidget(slider, QAccessible::Slider), FUnit(std::move(unit)) {}

    // The cast picks the value interface's part of the object: with two base classes its address
    // differs from that of the whole, and a void pointer no longer knows which one it holds.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        QString valueText = AccessibleValueText(FUnit(), Slider()->value());
        // A plain number still needs a text here, so position 120 gives "120".
        if (type == QAccessible::Value) return valueText.isEmpty() ? QString::number(Slider()->value()) : valueText;
        if (type == QAccessible::Description && widget()->accessibleDescription().isEmpty()) return valueText;
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return AccessibleValue(FUnit(), Slider()->value()); }
    void setCurrentValue(const QVariant& value) override {
        // The value of one position is the scale: 0.5 for half percents, so a request for 37.5
        // gives 37.5 / 0.5 = position 75. Values between two positions are rounded to the nearest,
        // and the slider keeps the result within its range.
        const double perPosition = AccessibleValue(FUnit(), 1);
        Slider()->setValue(qRound(value.toDouble() / perPosition));
    }
    QVariant maximumValue() const override { return AccessibleValue(FUnit(), Slider()->maximum()); }
    QVariant minimumValue() const override { return AccessibleValue(FUnit(), Slider()->minimum()); }
    // The conversion is a pure scale without an offset, so it suits a step's length as well as a
    // position: a step of 1 is 0.5 in half percents.
    QVariant minimumStepSize() const override { return AccessibleValue(FUnit(), Slider()->singleStep()); }

private:
    QAbstractSlider* Slider() const { return static_cast<QAbstractSlider*>(widget()); }
    std::function<TValueUnit()> FUnit;
};

// A line edit that reads `value` as its text. A read-only one is read-only
// and not editable: it offers no editable text, and no selection or caret
// of its own (what it reads is not what it shows, which the blanks pad).
class TFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TFieldAccessible(QLineEdit* edit, std::function<QString()> value)
        : QAccessibleWidget(edit, QAccessible::EditableText), FValue(std::move(value)) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const bool readOnly = static_cast<const QLineEdit*>(widget())->isReadOnly();
        state.readOnly = readOnly;
        state.editable = !readOnly;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return FValue();
        return QAccessibleWidget::text(type);
    }

    // QAccessibleTextInterface
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets count within the value that is read, not within the text on display; 2 to 5 gives
    // the three characters from index 2.
    QString text(int startOffset, int endOffset) const override {
        return FValue().mid(startOffset, endOffset - startOffset);
    }
    // Counted on the same text that the offsets cut, so that the two agree.
    int characterCount() const override { return static_cast<int>(FValue().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    std::function<QString()> FValue;
};

// Qt asks with the class names up the inheritance chain, and the name is what makes each cast
// valid. Null leaves the object to other factories and Qt's own.
QAccessibleInterface* ControlAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TTrackBar")) {
        auto* bar = static_cast<TTrackBar*>(object);
        return new TSliderAccessible(bar, [bar] { return bar->ValueUnit(); });
    }
    if (className == QLatin1String("TScrollBar")) {
        auto* bar = static_cast<TScrollBar*>(object);
        return new TSliderAccessible(bar, [bar] { return bar->ValueUnit(); });
    }
    if (className == QLatin1String("TMaskEdit")) {
        auto* edit = static_cast<TMaskEdit*>(object);
        return new TFieldAccessible(edit, [edit] { return edit->AccessibleText(); });
    }
    if (className == QLatin1String("TEdit")) {
        auto* edit = static_cast<TEdit*>(object);
        return new TFieldAccessible(edit, [edit] { return edit->text(); });
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    // The static's initialiser runs at the first call alone, so every control may call this.
    static const bool installed = (QAccessible::installFactory(ControlAccessible), true);
    (void)installed;
}
