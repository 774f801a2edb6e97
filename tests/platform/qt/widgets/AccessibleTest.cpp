// What screen readers are told of the sliders and the read-only fields,
// through Qt's accessibility interfaces (the ones its AT-SPI bridge reads),
// and the layout's fixed text colours on a dark system face.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>

#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Accessible.h"
#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Palette.h"
#include "platform/qt/widgets/Sliders.h"

namespace {

// max and position are what the slider is given; value, maximum and step are what its
// accessibility interface must answer. With HalfPercent the two scales differ: position 150 of 200
// reads as 75 of 100, and one position is a step of 0.5.
struct SliderRow {
    const char* name;
    TValueUnit unit;
    int max;
    int position;
    double value;  // read in the unit
    double maximum;
    double step;
    const char* valueText;  // in the C locale, untranslated
};

// PrintToStringParamName builds the test's name from this output, so the names in a table must be
// unique and made of letters, digits and underscores.
void PrintTo(const SliderRow& row, std::ostream* os) { *os << row.name; }

class SliderReadInItsUnit : public ::testing::TestWithParam<SliderRow> {};

// A template, because the track bar and the scroll bar have to pass the same checks. An ASSERT
// leaves just this function, which is enough as the calling tests do nothing after it.
template <class TSlider>
void CheckSlider(const SliderRow& row) {
    TSlider slider;
    // The maximum goes in before the position: a Qt slider clamps a value to its range, so 220 set
    // under a smaller maximum would be cut.
    slider.setMaximum(row.max);
    slider.SetValueUnit(row.unit);
    slider.setValue(row.position);
    // Qt keeps the interface in its own cache and owns it, so it is not deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), row.value);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), row.maximum);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), row.step);
    EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf8(row.valueText));
    // A value set by a screen reader in the unit moves the slider there.
    value->setCurrentValue(row.value);
    // The slider already stands at this position, so the check catches a conversion that moves it:
    // 37.5 % must come back as position 75, not 37.
    EXPECT_EQ(slider.value(), row.position);
}

TEST_P(SliderReadInItsUnit, AsATrackBar) { CheckSlider<TTrackBar>(GetParam()); }
TEST_P(SliderReadInItsUnit, AsAScrollBar) { CheckSlider<TScrollBar>(GetParam()); }

// Position 75 is odd on the half-percent scale, so its text needs a decimal, while 150 gives a
// whole number without one. A plain number has no unit to tell, hence the empty description.
INSTANTIATE_TEST_SUITE_P(
    Units, SliderReadInItsUnit,
    ::testing::Values(SliderRow{"Hue", TValueUnit::Degrees, 360, 220, 220, 360, 1, "220 degrees"},
                      SliderRow{"SaturationWhole", TValueUnit::HalfPercent, 200, 150, 75, 100, 0.5, "75 %"},
                      SliderRow{"SaturationHalf", TValueUnit::HalfPercent, 200, 75, 37.5, 100, 0.5, "37.5 %"},
                      SliderRow{"Red", TValueUnit::Number, 255, 204, 204, 255, 1, ""}),
    ::testing::PrintToStringParamName());

// written goes into the field through its mask; read must come out of the text interface and of
// the value text alike.
struct FieldRow {
    const char* name;
    const char* mask;
    const char* written;
    const char* read;  // what a screen reader reads
};

void PrintTo(const FieldRow& row, std::ostream* os) { *os << row.name; }

class ReadOnlyFieldReadWithoutBlanks : public ::testing::TestWithParam<FieldRow> {};

TEST_P(ReadOnlyFieldReadWithoutBlanks, AndNotEditable) {
    TMaskEdit edit;
    edit.SetEditMask(GetParam().mask);
    edit.SetReadOnly(true);
    // The program can still write to a field the user cannot edit, so the text may follow
    // SetReadOnly.
    edit.SetText(QString::fromLatin1(GetParam().written));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_TRUE(accessible);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
    // Without this interface a screen reader has no way to offer changing the text, whatever the
    // state flags say.
    EXPECT_FALSE(accessible->editableTextInterface());
    ASSERT_TRUE(accessible->textInterface());
    const QString read = QString::fromLatin1(GetParam().read);
    // The range runs to the interface's own character count, so that count has to fit the text
    // without blanks: too small would cut the text, too large would go past its end.
    EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), read);
    EXPECT_EQ(accessible->text(QAccessible::Value), read);
}

// What counts as a blank depends on the mask: the stored "   . " is read as 000.0 where the mask
// fills with 0, but five spaces are read as nothing where it fills with spaces. The zeros in
// 0033FF are text and stay.
INSTANTIATE_TEST_SUITE_P(Masks, ReadOnlyFieldReadWithoutBlanks,
                         ::testing::Values(FieldRow{"HueZero", "!99999;0; ", "0", "0"},
                                           FieldRow{"Hue360", "!99999;0; ", "360", "360"},
                                           FieldRow{"HalfPercent", "!999.9;1;0", "37.5", "37.5"},
                                           FieldRow{"StoredHalf", "!999.9;1;0", "   . ", "000.0"},
                                           FieldRow{"Component", "!aaaaa;1; ", "255", "255"},
                                           FieldRow{"StoredComponent", "!aaaaa;1; ", "     ", ""},
                                           FieldRow{"CodeWithZeros", "!aaaaaa;1;0", "0033FF", "0033FF"}),
                         ::testing::PrintToStringParamName());

// text is the layout's fixed colour, background the face it lies on, systemText the colour the
// system would use there, and drawn the one LegibleTextColor must pick.
struct LegibleRow {
    const char* name;
    QColor text, background, systemText, drawn;
};

void PrintTo(const LegibleRow& row, std::ostream* os) { *os << row.name; }

class FixedTextColourOnTheSystemsFace : public ::testing::TestWithParam<LegibleRow> {};

TEST_P(FixedTextColourOnTheSystemsFace, StaysReadable) {
    EXPECT_EQ(LegibleTextColor(GetParam().text, GetParam().background, GetParam().systemText), GetParam().drawn);
}

// BlackOnDarkFace is the row where the fixed and the system colour differ: black on (50, 50, 50)
// gives way to (240, 240, 240). In the other rows both are the same, so the fixed colour must come
// back.
INSTANTIATE_TEST_SUITE_P(Faces, FixedTextColourOnTheSystemsFace,
                         ::testing::Values(LegibleRow{"BlackOnClassicFace", Qt::black, QColor(239, 239, 239), Qt::black,
                                                      Qt::black},
                                           LegibleRow{"BlackOnWhiteField", Qt::black, Qt::white, Qt::black, Qt::black},
                                           LegibleRow{"BlackOnDarkFace", Qt::black, QColor(50, 50, 50),
                                                      QColor(240, 240, 240), QColor(240, 240, 240)},
                                           LegibleRow{"LightOnDarkFace", QColor(240, 240, 240), QColor(50, 50, 50),
                                                      QColor(240, 240, 240), QColor(240, 240, 240)}),
                         ::testing::PrintToStringParamName());

}  // namespace
