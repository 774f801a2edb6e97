// The window as built from its layout: every control by name, with its class,
// parent, place and size, captions, fonts and keyboard order; the hue strip
// and the sample read back from the pixels drawn.

#include "FormTestSupport.h"
#include "HueStripColumns.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// Compares the live window with tables of expected values: place and parent, accessible name and
// role, font, caption, focus order and drawn pixels. The fixture creates one window per test suite
// and keeps it in a static pointer, so the tests of a suite share its focus, active page, fonts
// and field texts. The two parameterised suites derive from the fixture and turn each table row
// into a test with its own name; the plain tests walk their tables in loops. Because state carries
// over, a test that switches pages or fonts puts them back, and one test relies on running before
// the page changes.
struct ControlRow {
    const char* name;
    const char* parent;
    QRect bounds;  // relative to the parent's client area; empty size: sized to its caption
};

// GoogleTest finds this overload by the argument's type and uses it when it prints a parameter, so
// a failing row shows the control's name and not a dump of its bytes.
void PrintTo(const ControlRow& row, std::ostream* os) { *os << row.name; }

// Every control of the window with its place, in creation order.
const ControlRow kControls[] = {
    {"LabelRGB", "HSVForm", {8, 121, 36, 19}},
    {"MainPage", "HSVForm", {2, 2, 293, 113}},
    {"MaskRGB", "HSVForm", {50, 120, 53, 21}},
    {"ButtonCopy", "HSVForm", {8, 144, 100, 25}},
    {"BackColor", "HSVForm", {120, 120, 169, 49}},
    {"TextColor", "BackColor", {32, 13, 104, 24}},
    {"Image_Hue", "HSVTab", {75, 8, 200, 5}},
    {"LabelH", "HSVTab", {4, 13, 12, 19}},
    {"LabelS", "HSVTab", {4, 37, 11, 19}},
    {"LabelV", "HSVTab", {4, 61, 11, 19}},
    {"Label4", "HSVTab", {59, 12, 5, 16}},
    {"Label5", "HSVTab", {59, 40, 12, 16}},
    {"Label6", "HSVTab", {59, 64, 12, 16}},
    {"Track_H", "HSVTab", {67, 16, 217, 22}},
    {"Scroll_V", "HSVTab", {75, 64, 200, 16}},
    {"Scroll_S", "HSVTab", {75, 39, 200, 16}},
    {"MaskH", "HSVTab", {19, 12, 37, 20}},
    {"MaskV", "HSVTab", {19, 60, 37, 20}},
    {"MaskS", "HSVTab", {19, 36, 37, 20}},
    {"LabelR", "RGBTab", {4, 13, 12, 19}},
    {"LabelG", "RGBTab", {4, 37, 12, 19}},
    {"LabelB", "RGBTab", {4, 61, 12, 19}},
    {"Scroll_B", "RGBTab", {75, 64, 200, 16}},
    {"Scroll_G", "RGBTab", {75, 39, 200, 16}},
    {"MaskB", "RGBTab", {19, 60, 37, 20}},
    {"MaskG", "RGBTab", {19, 36, 37, 20}},
    {"MaskR", "RGBTab", {19, 12, 37, 20}},
    {"Scroll_R", "RGBTab", {75, 16, 200, 16}},
    {"CheckStayOnTop", "OptionTab", {8, 12, 105, 17}},
    {"CheckLowerCase", "OptionTab", {8, 60, 140, 17}},
    {"CheckWinPos", "OptionTab", {144, 12, 140, 17}},
    {"ButtonUpdate", "OptionTab", {170, 55, 100, 25}},
    {"CheckRGBHex", "OptionTab", {8, 36, 185, 17}},
    {"Label_AppName", "InfoTab", {8, 6, 0, 0}},
    {"Label_Version", "InfoTab", {128, 12, 69, 15}},
    {"Label_Copyright", "InfoTab", {8, 30, 0, 0}},
    {"Edit_URL", "InfoTab", {96, 68, 185, 20}},
    {"Edit_Mail", "InfoTab", {80, 52, 201, 17}},  // designed 144, 52, 137 x 17: widened for the whole contact
};

// The name is looked up as an object name below the window, except "HSVForm", which stands for the
// window itself.
struct FontRow {
    const char* name;
    const char* family;  // the face actually drawn
    int pixelSize;
    bool bold;
};

// These are the families QFontInfo reports once a font has been matched to an installed face, so
// the font test fails on a machine where another face is substituted.
const char* const kPGothic = "IPAPGothic";
const char* const kGothic = "IPAGothic";
const char* const kArial = "Liberation Sans";

const FontRow kFonts[] = {
    {"HSVForm", kPGothic, 12, false},     {"LabelRGB", kArial, 16, true},          {"MaskRGB", kGothic, 13, false},
    {"ButtonCopy", kPGothic, 12, false},  {"TextColor", kArial, 21, true},         {"LabelH", kArial, 16, true},
    {"Label4", kArial, 13, false},        {"Label5", kArial, 13, false},           {"MaskH", kGothic, 12, false},
    {"MaskS", kGothic, 12, false},        {"MaskR", kGothic, 12, false},           {"LabelB", kArial, 16, true},
    {"CheckWinPos", kPGothic, 12, false}, {"ButtonUpdate", kPGothic, 12, false},   {"Label_AppName", kArial, 19, true},
    {"Label_Version", kArial, 12, false}, {"Label_Copyright", kGothic, 12, false}, {"Edit_URL", kGothic, 12, false},
};

// Names the focused control as the tab order tests see it. The parent step matters because QTabBar
// is an inner widget of the page control, and its own object name would not match the expected
// lists.
QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("(none)");
    if (qobject_cast<QTabBar*>(w)) w = w->parentWidget();  // the row of tabs belongs to the page control
    return w->objectName();
}

// Notes the focused control before each key, so the first entry is where the focus stood at the
// call and the effect of the last key is not in the list. TabCycle(6) on the first page records
// MainPage up to MainPage again, and its sixth Tab then leaves the focus on Track_H. Some control
// must have the focus at the start.
QStringList TabCycle(int length, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QStringList seen;
    for (int i = 0; i < length; ++i) {
        seen << FocusName();
        // The receiver is looked up again for each key, since the key before it has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
    return seen;
}

// Tests in one suite see what earlier ones left in the window. A test that changes something
// others read must restore it, and must do so before an ASSERT that could return early.
class FormLayoutTest : public ::testing::Test {
protected:
    // The recorder goes in before the window exists, so that errors raised while it is being built
    // can be collected by TakeErrors. The settings file is removed first as well, so the window
    // does not start from values an earlier run left there.
    static void SetUpTestSuite() {
        InstallErrorRecorder();
        RemoveSettingsFile();
        form = CreateShownForm();
        EXPECT_TRUE(TakeErrors().empty());
    }

    // The window goes first and the file second, so that a settings file written during the
    // window's destruction would not outlive the suite.
    static void TearDownTestSuite() {
        DestroyForm();
        RemoveSettingsFile();
    }

    // One pointer serves this class and both classes derived from it. GoogleTest runs the suites
    // one after another and calls the inherited set-up for each, so each suite fills it with a
    // window of its own.
    static inline THSVWindow* form = nullptr;
};

// What a screen reader is told, read through Qt's accessibility
// interface: name, role, and the caption that labels the control. Every
// slider is a slider, the scroll bars too.
struct AccessibleRow {
    const char* control;
    const char* name;
    QAccessible::Role role;
    // Object name of the labelling control; when it is empty the test stops after name and role
    // and does not look at relations.
    const char* caption;
};

void PrintTo(const AccessibleRow& row, std::ostream* os) { *os << row.control; }

class AccessibleNamesAndRoles : public FormLayoutTest, public ::testing::WithParamInterface<AccessibleRow> {};

TEST_P(AccessibleNamesAndRoles, AsWritten) {
    const QString control = QString::fromLatin1(GetParam().control);
    const QString caption = QString::fromLatin1(GetParam().caption);
    auto* widget = form->findChild<QWidget*>(control);
    ASSERT_TRUE(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_TRUE(iface);
    ASSERT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(GetParam().name));
    ASSERT_EQ(iface->role(), GetParam().role);
    if (caption.isEmpty()) return;
    auto* label = form->findChild<QWidget*>(caption);
    ASSERT_TRUE(label);
    bool labelled = false;
    // Asks only for relations of the Label kind; each is a pair whose first part is the interface
    // of the related object. The result is gathered with "or", so a control with several labels
    // passes if the expected one is among them.
    for (const auto& relation : iface->relations(QAccessible::Label))
        labelled = labelled || relation.first->object() == label;
    ASSERT_TRUE(labelled) << qPrintable(caption + " does not label " + control);
}

// The lambda makes the object name the last part of the test name. GoogleTest accepts only
// letters, digits and underscores there and wants no duplicates, so a new row needs a control name
// that is not yet in the list.
INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleNamesAndRoles,
    ::testing::Values(AccessibleRow{"Track_H", "Hue", QAccessible::Slider, "LabelH"},
                      AccessibleRow{"Scroll_S", "Saturation", QAccessible::Slider, "LabelS"},
                      AccessibleRow{"Scroll_V", "Value", QAccessible::Slider, "LabelV"},
                      AccessibleRow{"Scroll_R", "Red", QAccessible::Slider, "LabelR"},
                      AccessibleRow{"Scroll_G", "Green", QAccessible::Slider, "LabelG"},
                      AccessibleRow{"Scroll_B", "Blue", QAccessible::Slider, "LabelB"},
                      AccessibleRow{"Label4", "degrees", QAccessible::StaticText, ""},
                      AccessibleRow{"MaskH", "Hue", QAccessible::EditableText, ""},
                      AccessibleRow{"MaskS", "Saturation", QAccessible::EditableText, ""},
                      AccessibleRow{"MaskV", "Value", QAccessible::EditableText, ""},
                      AccessibleRow{"MaskR", "Red", QAccessible::EditableText, ""},
                      AccessibleRow{"MaskG", "Green", QAccessible::EditableText, ""},
                      AccessibleRow{"MaskB", "Blue", QAccessible::EditableText, ""},
                      AccessibleRow{"MaskRGB", "Colour code", QAccessible::EditableText, "LabelRGB"},
                      AccessibleRow{"BackColor", "Sample: text colour on background colour", QAccessible::Border, ""},
                      AccessibleRow{"Edit_URL", "Web page", QAccessible::EditableText, ""},
                      AccessibleRow{"Edit_Mail", "Mail address", QAccessible::EditableText, ""}),
    [](const ::testing::TestParamInfo<AccessibleRow>& info) { return std::string(info.param.control); });

class EveryControl : public FormLayoutTest, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(EveryControl, InItsPlace) {
    const QString parent = QString::fromLatin1(GetParam().parent);
    const QRect bounds = GetParam().bounds;
    const QString name = QString::fromLatin1(GetParam().name);
    auto* control = form->findChild<QWidget*>(name);
    ASSERT_TRUE(control) << qPrintable(name);
    // Checks the direct parent, because the bounds in the table are measured from it; a control
    // moved into another container would have the same numbers mean another place.
    ASSERT_EQ(control->parentWidget()->objectName(), parent);
    // A page's labels are sized to their captions when the page is first
    // shown, before it paints: read them as the user sees them.
    if (auto* sheet = qobject_cast<TTabSheet*>(control->parentWidget())) {
        // The page now active is remembered and shown again afterwards, since the next row's test
        // uses the same window.
        TTabSheet* shown = form->MainPage->ActivePage();
        form->MainPage->SetActivePage(sheet);
        form->MainPage->SetActivePage(shown);
    }
    // QRect counts as empty when its width or height is zero. Label_AppName with {8, 6, 0, 0} must
    // therefore stand exactly at 8, 6, while its size need only be above zero, as it depends on
    // the caption's text.
    if (bounds.isEmpty()) {
        ASSERT_EQ(control->pos(), bounds.topLeft());
        ASSERT_TRUE(control->width() > 0 && control->height() > 0);
    } else {
        ASSERT_EQ(control->geometry(), bounds);
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, EveryControl, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<ControlRow>& info) { return std::string(info.param.name); });

// The sample's description gives both of its colours, their contrast and
// their names.
TEST_F(FormLayoutTest, SampleDescriptionGivesTheCodes) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form->BackColor);
    // The whole sentence is compared, so the test needs the starting colours, black on white.
    // Their contrast is (1.00 + 0.05) / (0.00 + 0.05) = 21.00, the highest the formula can give.
    ASSERT_EQ(iface->text(QAccessible::Description),
              QStringLiteral("Text colour 000000 on background colour FFFFFF. "
                             "Contrast 21.00:1 (AA, AA large, AAA, AAA large). "
                             "The text colour is near black, the background colour near white."));
}

TEST_F(FormLayoutTest, InfoTabShowsTheProjectsIdentity) {
    ASSERT_EQ(form->Label_Copyright->text(), QStringLiteral(TINTORA_COPYRIGHT));
    ASSERT_EQ(form->Edit_URL->text(), QStringLiteral(TINTORA_HOMEPAGE_SHOWN));
    // Ties the two constants together: the text shown must be the full address with its scheme and
    // "://" cut off and nothing else changed.
    ASSERT_TRUE(QStringLiteral(TINTORA_HOMEPAGE).endsWith(QStringLiteral("://" TINTORA_HOMEPAGE_SHOWN)));
    ASSERT_EQ(form->Edit_Mail->text(), QStringLiteral(TINTORA_CONTACT));
    // The web address and the contact fit their fields (drawn whole in every
    // language and scale: HSVFormCaptionsFitTest); a longer text would show
    // its beginning and have the whole of it in its tooltip.
    for (TEdit* edit : {form->Edit_URL, form->Edit_Mail})
        ASSERT_TRUE(edit->fontMetrics().horizontalAdvance(edit->text()) <= edit->width())
            << edit->objectName().toStdString();
    for (TEdit* edit : {form->Edit_URL, form->Edit_Mail}) {
        // A line edit scrolls to keep its cursor in view, so a cursor at 0 is what keeps the
        // beginning of a long text visible.
        ASSERT_EQ(edit->cursorPosition(), 0);
        ASSERT_EQ(edit->toolTip(), edit->text());
    }
}

TEST_F(FormLayoutTest, WindowSettings) {
    ASSERT_EQ(form->objectName(), QStringLiteral("HSVForm"));
    ASSERT_EQ(form->windowTitle(), QStringLiteral("Tintora"));
    ASSERT_EQ(form->size(), QSize(297, 173));
    // Minimum and maximum equal the size itself, which fixes the window at 297 x 173; this goes
    // with the absent maximize button checked below.
    ASSERT_EQ(form->minimumSize(), QSize(297, 173));
    ASSERT_EQ(form->maximumSize(), QSize(297, 173));
    const Qt::WindowFlags flags = form->windowFlags();
    ASSERT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    ASSERT_TRUE(!(flags & Qt::WindowMaximizeButtonHint));
    ASSERT_TRUE(flags & Qt::WindowSystemMenuHint);
}

TEST_F(FormLayoutTest, SheetsFillThePageControlBelowTheTabs) {
    for (QWidget* sheet : {form->HSVTab, form->RGBTab, form->OptionTab, form->InfoTab}) {
        // Mapped to the page control and not read from geometry(), which would be relative to
        // whatever widget directly holds the sheet.
        const QPoint origin = sheet->mapTo(form->MainPage, QPoint(0, 0));
        // With the page control at 293 x 113 this leaves a border of 4 on three sides: 293 - 4 -
        // 285 = 4 at the right and 113 - 24 - 85 = 4 at the bottom. The 24 above hold the row of
        // tabs.
        ASSERT_EQ(QRect(origin, sheet->size()), QRect(4, 24, 285, 85));
    }
    QTabBar* bar = form->MainPage->findChild<QTabBar*>();
    ASSERT_EQ(bar->count(), 4);
    const QStringList captions{QStringLiteral("HSV"), QStringLiteral("RGB"), QStringLiteral("設定"),
                               QStringLiteral("情報")};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(bar->tabText(i), captions[i]);
        // Four tabs of 71 take 284 pixels, just within the 285 of the sheets' width.
        ASSERT_EQ(bar->tabRect(i).width(), 71);
    }
}

TEST_F(FormLayoutTest, MembersAreTheNamedControls) {
    // The members and the object names are two separate ways to reach a control, and the tests use
    // both. A control added to the window must be added here too, or the comparison at the end of
    // this test fails.
    const std::pair<const char*, QWidget*> members[] = {
        {"MainPage", form->MainPage},
        {"HSVTab", form->HSVTab},
        {"RGBTab", form->RGBTab},
        {"OptionTab", form->OptionTab},
        {"InfoTab", form->InfoTab},
        {"Image_Hue", form->Image_Hue},
        {"LabelH", form->LabelH},
        {"LabelS", form->LabelS},
        {"LabelV", form->LabelV},
        {"Label4", form->Label4},
        {"Label5", form->Label5},
        {"Label6", form->Label6},
        {"Track_H", form->Track_H},
        {"Scroll_V", form->Scroll_V},
        {"Scroll_S", form->Scroll_S},
        {"MaskH", form->MaskH},
        {"MaskV", form->MaskV},
        {"MaskS", form->MaskS},
        {"LabelRGB", form->LabelRGB},
        {"MaskRGB", form->MaskRGB},
        {"ButtonCopy", form->ButtonCopy},
        {"BackColor", form->BackColor},
        {"TextColor", form->TextColor},
        {"Scroll_B", form->Scroll_B},
        {"Scroll_G", form->Scroll_G},
        {"MaskB", form->MaskB},
        {"MaskG", form->MaskG},
        {"MaskR", form->MaskR},
        {"LabelR", form->LabelR},
        {"LabelG", form->LabelG},
        {"LabelB", form->LabelB},
        {"Scroll_R", form->Scroll_R},
        {"CheckStayOnTop", form->CheckStayOnTop},
        {"CheckLowerCase", form->CheckLowerCase},
        {"CheckWinPos", form->CheckWinPos},
        {"ButtonUpdate", form->ButtonUpdate},
        {"Label_AppName", form->Label_AppName},
        {"Label_Version", form->Label_Version},
        {"Label_Copyright", form->Label_Copyright},
        {"Edit_URL", form->Edit_URL},
        {"Edit_Mail", form->Edit_Mail},
        {"CheckRGBHex", form->CheckRGBHex},
    };
    QStringList listed;
    for (const auto& [name, member] : members) {
        ASSERT_TRUE(member) << name;
        ASSERT_EQ(member->objectName(), QString::fromLatin1(name));
        // findChild returns the first match, so this fails if another widget found earlier bears
        // the same name.
        ASSERT_EQ(form->findChild<QWidget*>(QString::fromLatin1(name)), member);
        listed << QString::fromLatin1(name);
    }
    // Every control the window really has is a member, and each only
    // once. Not controls: Qt's own parts (named "qt_..." or buttons of the
    // tab row) and windows of their own, such as a menu.
    QStringList named;
    for (const QWidget* child : form->findChildren<QWidget*>()) {
        const bool qtPart = child->objectName().isEmpty() || child->objectName().startsWith(QStringLiteral("qt_")) ||
                            qobject_cast<const QTabBar*>(child->parentWidget());
        if (!qtPart && !child->isWindow()) named << child->objectName();
    }
    QStringList unlisted = named;
    // removeOne takes out a single occurrence, so a second control with a listed name stays in the
    // remainder and is reported. The size comparison after it covers the other direction, a listed
    // name that the filter above left out.
    for (const QString& name : listed) unlisted.removeOne(name);
    ASSERT_TRUE(unlisted.isEmpty()) << qPrintable(QStringLiteral("not members: ") + unlisted.join(QLatin1Char(' ')));
    ASSERT_EQ(named.size(), listed.size());
}

TEST_F(FormLayoutTest, CaptionsAsWritten) {
    // The label holds U+00BA, the ordinal indicator, and not the degree sign U+00B0, which looks
    // much the same. The two are different characters to this comparison.
    ASSERT_EQ(form->Label4->text(), QString(QChar(0x00BA)));
    // The caption begins with half-width katakana; typing the word in full-width letters would
    // read the same but fail here.
    ASSERT_EQ(form->CheckWinPos->text(), QStringLiteral("ｳｨﾝﾄﾞｳの位置を保存"));
    ASSERT_EQ(form->CheckStayOnTop->text(), QStringLiteral("常に上に表示"));
    ASSERT_EQ(form->CheckLowerCase->text(), QStringLiteral("RGBを小文字で表示"));
    ASSERT_EQ(form->CheckRGBHex->text(), QStringLiteral("RGBの各成分を16進数で表示"));
    ASSERT_EQ(form->ButtonUpdate->text(), QStringLiteral("更新"));
    // The ampersand marks C as the button's mnemonic, which the accelerator test presses with Alt.
    ASSERT_EQ(form->ButtonCopy->text(), QStringLiteral("COPY(&C)"));
    ASSERT_EQ(form->TextColor->text(), QStringLiteral("Text Color"));
    ASSERT_EQ(form->Label_Version->text(), QStringLiteral("Version 2.21"));
    ASSERT_EQ(form->Label_AppName->text(), QStringLiteral("Tintora"));
}

TEST_F(FormLayoutTest, FontsAreTheFacesAsked) {
    for (const FontRow& row : kFonts) {
        // The comparison goes through std::string to compare the characters and not the pointers.
        // The window needs its own case because findChild searches only below the object it is
        // called on.
        auto* control = row.name == std::string("HSVForm") ? form : form->findChild<QWidget*>(row.name);
        ASSERT_TRUE(control) << row.name;
        // QFont holds what was asked for, while QFontInfo tells what was matched, so a silent
        // substitution shows up here.
        const QFontInfo info(control->font());
        ASSERT_TRUE(info.family() == QString::fromLatin1(row.family))
            << qPrintable(QString::fromLatin1(row.name) + ": " + info.family());
        ASSERT_EQ(info.pixelSize(), row.pixelSize);
        ASSERT_EQ(info.bold(), row.bold);
    }
}

TEST_F(FormLayoutTest, ScrollBarThumbsAreSquaresAsHighAsTheBars) {
    // The scroll bar's own style option, as it draws and hit-tests with it.
    struct Probe : TScrollBar {
        // initStyleOption is protected in Qt. Naming it through the derived Probe is allowed, and
        // the resulting member pointer can be called on an ordinary scroll bar, so no Probe object
        // is ever made.
        static QStyleOptionSlider Option(const TScrollBar* bar) {
            QStyleOptionSlider option;
            (bar->*(&Probe::initStyleOption))(&option);
            return option;
        }
    };
    for (TScrollBar* bar : {form->Scroll_S, form->Scroll_V, form->Scroll_R, form->Scroll_G, form->Scroll_B}) {
        ASSERT_EQ(bar->height(), 16);
        // Both ends and the middle are tried, so a thumb that is squeezed or stretched at an end
        // of the trough is caught.
        for (const int position : {0, bar->maximum() / 2, bar->maximum()}) {
            // The thumb at the position, without moving the bar.
            QStyleOptionSlider option = Probe::Option(bar);
            option.sliderPosition = option.sliderValue = position;
            const QRect thumb =
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            ASSERT_TRUE(thumb.size() == QSize(16, 16)) << qPrintable(bar->objectName());
        }
    }
}

TEST_F(FormLayoutTest, FixedPitchTextLooksTheSameWithoutOptionalShaping) {
    // The fixed-pitch face is laid out without the optional shaping; the
    // texts in it look exactly as with it.
    form->MaskRGB->SetText(QStringLiteral("8040C0"));
    // The element type is spelled out because the controls are of different classes, and a plain
    // braced list would not have one common type to deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{form->MaskRGB, form->MaskH, form->MaskS,
                                                            form->Label_Copyright, form->Edit_URL}) {
        const QFont fast = control->font();
        // The strategy is a set of flags, so the one bit is masked out and other flags may be set
        // beside it.
        ASSERT_EQ(fast.styleStrategy() & QFont::PreferNoShaping, QFont::PreferNoShaping);
        const QImage shot = control->grab().toImage();
        QFont shaped = fast;
        shaped.setStyleStrategy(QFont::PreferDefault);
        control->setFont(shaped);
        const QImage shapedShot = control->grab().toImage();
        // Put back before the assertion, which returns at once on failure and would otherwise
        // leave the changed font in the shared window.
        control->setFont(fast);
        ASSERT_TRUE(shot == shapedShot) << qPrintable(control->objectName());
    }
}

TEST_F(FormLayoutTest, HueStripColumns) {
    const QImage strip = form->Image_Hue->grab().toImage();
    // Also guards the loop below, which uses layout columns as pixel columns: at a device pixel
    // ratio of 2 the picture would be 400 x 10 and the columns would not line up.
    ASSERT_EQ(strip.size(), QSize(200, 5));
    for (const THueStripColumn& fixed : kHueStripFixedColumns)
        for (int y = 0; y < 5; ++y)
            ASSERT_EQ(strip.pixel(fixed.Column, y) & 0xFFFFFF, qRgb(fixed.Red, fixed.Green, fixed.Blue) & 0xFFFFFF);
}

TEST_F(FormLayoutTest, SampleShowsBlackCaptionOnWhitePanel) {
    const QImage sample = form->BackColor->grab().toImage();
    // The point 8, 8 lies outside the caption, which starts at 32, 13, so it shows the panel's own
    // colour. The mask drops the alpha byte.
    ASSERT_EQ(sample.pixel(8, 8) & 0xFFFFFF, 0xFFFFFFu);
    // The label's geometry is relative to the panel, and the panel is what was grabbed, so these
    // coordinates index the picture directly.
    const QRect caption = form->TextColor->geometry();
    int black = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            if ((sample.pixel(x, y) & 0xFFFFFF) == 0) ++black;
    // Only fully black pixels count, not the grey ones of smoothed edges. Fifty out of 104 x 24 =
    // 2496 is enough to show that text was drawn without fixing its exact shape.
    ASSERT_TRUE(black > 50);
    // The label is opaque: no panel caption shows through around the text.
    ASSERT_EQ(sample.pixel(caption.left() + 1, caption.top() + 1) & 0xFFFFFF, 0xFFFFFFu);
}

// Relies on order: GoogleTest runs the tests of a suite as they are defined unless told to
// shuffle, and the test that switches to the RGB page comes after this one. Moving that test up,
// or showing the page earlier, would break this check.
TEST_F(FormLayoutTest, NumberFieldsBeforeAnythingIsWritten) {
    // As laid out: MaskR, MaskG, MaskB hold five blanks until the RGB tab is shown.
    ASSERT_EQ(form->MaskR->Text(), QStringLiteral("     "));
    ASSERT_EQ(form->MaskB->Text(), QStringLiteral("     "));
}

TEST_F(FormLayoutTest, TabCyclesPerPage) {
    form->activateWindow();
    // QApplication has no focus widget until the window is active, so without this wait the first
    // name could be "(none)".
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_EQ(FocusName(), QStringLiteral("MainPage"));
    const QStringList hsv{"MainPage", "Track_H", "Scroll_S", "Scroll_V", "ButtonCopy", "MainPage"};
    ASSERT_EQ(TabCycle(6), hsv);

    form->MainPage->setCurrentIndex(1);
    // The focus is put on the row of tabs so that each cycle starts from a known place, whichever
    // control the last one ended on.
    form->MainPage->findChild<QTabBar*>()->setFocus();
    ASSERT_EQ(TabCycle(6), (QStringList{"MainPage", "Scroll_R", "Scroll_G", "Scroll_B", "ButtonCopy", "MainPage"}));

    form->MainPage->setCurrentIndex(2);
    form->MainPage->findChild<QTabBar*>()->setFocus();
    // The eighth Tab is sent after the last name is noted and moves the focus on to
    // CheckStayOnTop, which is why the backward cycle below starts there and not at MainPage.
    ASSERT_EQ(TabCycle(8), (QStringList{"MainPage", "CheckStayOnTop", "CheckLowerCase", "CheckWinPos", "ButtonUpdate",
                                        "CheckRGBHex", "ButtonCopy", "MainPage"}));
    // Backwards, too.
    ASSERT_EQ(TabCycle(4, Qt::ShiftModifier), (QStringList{"CheckStayOnTop", "MainPage", "ButtonCopy", "CheckRGBHex"}));

    form->MainPage->setCurrentIndex(3);
    form->MainPage->findChild<QTabBar*>()->setFocus();
    // Neither Edit_URL nor Edit_Mail is a stop for the Tab key, so the cycle on this page has only
    // two.
    ASSERT_EQ(TabCycle(3), (QStringList{"MainPage", "ButtonCopy", "MainPage"}));
    // Back to the first page for the tests that follow in the same window.
    form->MainPage->setCurrentIndex(0);
}

TEST_F(FormLayoutTest, ArrowsAndAccelerator) {
    form->ButtonCopy->setFocus();
    // MaskRGB appears in none of the Tab cycles; the arrow key from the button is the way to it
    // tested here.
    QTest::keyClick(form->ButtonCopy, Qt::Key_Right);
    ASSERT_EQ(FocusName(), QStringLiteral("MaskRGB"));

    // A marker unlike a colour code, so the checks below can tell a copy that happened from one
    // that did not.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(form->MaskRGB, Qt::Key_C);  // a text field takes the letter itself
    ASSERT_EQ(QApplication::clipboard()->text(), QStringLiteral("x"));
    QTest::keyClick(form->MaskRGB, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(QApplication::clipboard()->text(), form->MaskRGB->Text());
    // Makes sure the comparison above was made with a full six-character code and not with two
    // empty texts.
    ASSERT_EQ(form->MaskRGB->Text().size(), 6);

    // The clipboard already holds the code from the Alt+C copy, so it is marked again; otherwise
    // the last check would pass even if the plain C on the button did nothing.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    form->ButtonCopy->setFocus();
    QTest::keyClick(form->ButtonCopy, Qt::Key_C);
    ASSERT_EQ(QApplication::clipboard()->text(), form->MaskRGB->Text());
}

}  // namespace
