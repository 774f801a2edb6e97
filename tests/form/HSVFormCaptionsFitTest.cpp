// Every caption of the window, and the text of each field of the information
// tab, is drawn whole in its control, in every language the program carries
// (the window as designed, and each embedded translation, found at run time,
// so that a new .ts file is covered without change), at the device pixel
// ratio of QT_SCALE_FACTOR (one run per factor).
//
// A caption's ink is found by drawing the control twice, with and without
// its text, in device pixels; it must be as wide and as high as the ink of
// the same text drawn alone, without any bounds, in the control's font; in a
// tab, a button, a check box or a field it must not reach the control's left
// or right edge either. A clipped or elided caption, or one whose control leaves its
// parent, fails with its language and control.

#include "FormTestSupport.h"

#include "platform/qt/desktop/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// Device pixels a sub-pixel start may add to or take from the ink's extent.
constexpr int kInkTolerance = 2;

QImage Render(QWidget* control, QRect area, qreal ratio) {
    QImage pixels(area.size() * ratio, QImage::Format_RGB32);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::magenta);
    control->render(&pixels, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
    return pixels;
}

// The device pixels where two pictures of one size differ; empty when none.
QRect Difference(const QImage& a, const QImage& b) {
    QRect ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The ink of `text` drawn alone in `font`, with room all round, in device pixels.
QRect InkAlone(const QString& text, const QFont& font, qreal ratio) {
    const QSizeF room = QFontMetricsF(font).size(Qt::TextShowMnemonic, text) + QSizeF(40, 40);
    QImage blank(room.toSize() * ratio, QImage::Format_RGB32);
    blank.setDevicePixelRatio(ratio);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QPointF(20, 20), room), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
    painter.end();
    return Difference(blank, drawn);
}

struct TCaption {
    QString Name;
    QString Text;
    QWidget* Control;
    QRect Area;                          // where in the control the caption is drawn
    bool Inset;                          // drawn inside a frame or beside a box, never at the edges
    bool MayOverhang;                    // the control may reach past its parent, its text may not
    std::function<void(bool)> ShowText;  // shows the caption, or draws the control without it
};

// Every caption of the window with a way to draw its control without it;
// the plain setters of Qt, so that no control resizes itself.
std::vector<TCaption> Captions(THSVWindow* form) {
    std::vector<TCaption> captions;
    auto* tabs = form->MainPage->findChild<QTabBar*>();
    for (int i = 0; i < tabs->count(); ++i) {
        const QString text = tabs->tabText(i);
        captions.push_back({QStringLiteral("tab %1").arg(i), text, tabs, tabs->tabRect(i), true, false,
                            [tabs, i, text](bool shown) { tabs->setTabText(i, shown ? text : QString()); }});
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        captions.push_back({button->objectName(), text, button, button->rect(), true, false,
                            [button, text](bool shown) { button->setText(shown ? text : QString()); }});
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        const QString text = label->text();
        captions.push_back({label->objectName(), text, label, label->rect(), false, false,
                            [label, text](bool shown) { label->QLabel::setText(shown ? text : QString()); }});
    }
    for (TEdit* edit : form->InfoTab->findChildren<TEdit*>()) {
        // The information tab's fields (the homepage, the contact), shown
        // from their start as the layout shows them. The homepage's field
        // reaches below its sheet by design; its text must not.
        const QString text = edit->text();
        captions.push_back({edit->objectName(), text, edit, edit->rect(), true, true, [edit, text](bool shown) {
                                edit->setText(shown ? text : QString());
                                edit->setCursorPosition(0);
                            }});
    }
    for (TPanel* panel : form->findChildren<TPanel*>()) {
        // The caption a panel draws itself (the sample's caption is a label
        // of its own, above).
        const QString text = panel->Caption();
        captions.push_back({panel->objectName(), text, panel, panel->rect(), true, false,
                            [panel, text](bool shown) { panel->SetCaption(shown ? text : QString()); }});
    }
    return captions;
}

// What is wrong with one caption as drawn, or an empty text.
QString Fault(const TCaption& caption, qreal ratio) {
    if (caption.Text.isEmpty()) return {};
    QWidget* parent = caption.Control->parentWidget();
    if (parent && !caption.MayOverhang && !parent->rect().contains(caption.Control->geometry()))
        return QStringLiteral("leaves its parent");
    const QImage with = Render(caption.Control, caption.Area, ratio);
    caption.ShowText(false);
    const QImage without = Render(caption.Control, caption.Area, ratio);
    caption.ShowText(true);
    const QRect ink = Difference(with, without);
    const QRect alone = InkAlone(caption.Text, caption.Control->font(), ratio);
    if (ink.isEmpty()) return QStringLiteral("not drawn");
    if (ink.width() + kInkTolerance < alone.width() || ink.height() + kInkTolerance < alone.height())
        return QStringLiteral("drawn %1 x %2 device pixels of %3 x %4")
            .arg(ink.width())
            .arg(ink.height())
            .arg(alone.width())
            .arg(alone.height());
    if (caption.Inset && (ink.left() == 0 || ink.right() == with.width() - 1))
        return QStringLiteral("reaches the edge of its control");
    if (parent && caption.MayOverhang) {
        const QRectF inParent = QRectF(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio)
                                    .translated(caption.Control->geometry().topLeft() + caption.Area.topLeft());
        if (!QRectF(parent->rect()).contains(inParent)) return QStringLiteral("drawn beyond its parent");
    }
    return {};
}

// The window as designed, then every translation the program carries.
QStringList Languages() {
    QStringList languages{QStringLiteral("C")};
    for (const QFileInfo& file : QDir(kTranslationsFolder).entryInfoList({QStringLiteral("tintora_*.qm")}))
        languages << file.completeBaseName().section(u'_', 1);
    return languages;
}

class FormCaptionsFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallErrorRecorder(); }
};

// The window's captions in one language.
void CheckCaptions(const QString& language) {
    SCOPED_TRACE(language.toStdString());
    const TTranslations translations{QLocale(language)};
    if (language != QLatin1String("C")) {
        ASSERT_EQ(translations.Languages().last(), language);
    }
    THSVWindow* form = CreateShownForm();
    // Every page as the user sees it: its labels are sized to their
    // captions when it is first shown.
    TTabSheet* first = form->MainPage->ActivePage();
    for (int i = 0; i < form->MainPage->count(); ++i) form->MainPage->SetActivePage(form->MainPage->Pages(i));
    form->MainPage->SetActivePage(first);
    // No focus frame, which follows the caption's size, in the pictures.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    const qreal ratio = form->devicePixelRatioF();
    QStringList faults;
    for (const TCaption& caption : Captions(form)) {
        const QString fault = Fault(caption, ratio);
        if (!fault.isEmpty()) faults << QStringLiteral("%1 \"%2\": %3").arg(caption.Name, caption.Text, fault);
    }
    DestroyForm();
    EXPECT_TRUE(faults.isEmpty()) << "ratio " << ratio << ": " << faults.join("; ").toStdString();
}

}  // namespace

TEST_F(FormCaptionsFitTest, EveryLanguageIsCarried) {
    // At least the languages the program promises; more are welcome.
    const QStringList languages = Languages();
    for (const char* language : {"C", "en", "ja", "de"})
        EXPECT_TRUE(languages.contains(QLatin1String(language))) << language;
}

// One language after another, each in a window of its own.
TEST_F(FormCaptionsFitTest, CaptionsFit) {
    for (const QString& language : Languages()) CheckCaptions(language);
}
