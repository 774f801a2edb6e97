// The window at the device pixel ratio given by QT_SCALE_FACTOR (one run per
// factor): every control that paints its whole rectangle itself (number
// fields, scroll bars, the hue slider) leaves no device pixel column of it
// unpainted, and both pages with sliders are looked at.

#include "FormTestSupport.h"
#include "WaitFor.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <cmath>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// The device pixels the window shows, as left by painting (not painted afresh).
QImage WindowPixels(QWidget* window) {
    QApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Columns of a control's device rectangle that are black from top to bottom:
// no control of the window draws such a column, but the backing store shows
// black where a control that covers itself left a column unpainted.
QStringList BlackColumns(const QImage& pixels, QWidget* control, qreal ratio) {
    const QRect logical(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    const int left = static_cast<int>(std::floor(logical.left() * ratio));
    const int right = static_cast<int>(std::ceil((logical.right() + 1) * ratio)) - 1;
    const int top = static_cast<int>(std::ceil(logical.top() * ratio)) + 1;
    const int bottom = static_cast<int>(std::floor((logical.bottom() + 1) * ratio)) - 2;
    QStringList seams;
    for (int x = std::max(left, 0); x <= std::min(right, pixels.width() - 1); ++x) {
        bool black = bottom > top;
        for (int y = top; black && y <= bottom; ++y) black = (pixels.pixel(x, y) & 0xFFFFFF) == 0;
        if (black) seams << QStringLiteral("%1 at device column %2").arg(control->objectName()).arg(x);
    }
    return seams;
}

class FormScalingTest : public ::testing::Test {
protected:
    static inline THSVWindow* form = nullptr;

    static void SetUpTestSuite() {
        InstallErrorRecorder();
        RemoveSettingsFile();
        form = CreateShownForm();
        EXPECT_TRUE(TakeErrors().empty());
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        if (!factor.isEmpty()) {
            EXPECT_LT(qAbs(form->devicePixelRatioF() - factor.toDouble()), 0.01) << form->devicePixelRatioF();
        }
    }

    static void TearDownTestSuite() {
        DestroyForm();
        RemoveSettingsFile();
    }

    void CheckPage(TTabSheet* page) {
        form->MainPage->SetActivePage(page);
        const qreal ratio = form->devicePixelRatioF();
        // The page is drawn at a later turn of the loop: the seams must be
        // gone once it is, and stay gone.
        QStringList seams;
        const auto seamsGone = [&] {
            const QImage pixels = WindowPixels(form);
            seams.clear();
            for (QWidget* control : page->findChildren<QWidget*>()) {
                if (!control->testAttribute(Qt::WA_OpaquePaintEvent) || control->objectName().isEmpty()) continue;
                seams << BlackColumns(pixels, control, ratio);
            }
            for (QWidget* control : {static_cast<QWidget*>(form->MaskRGB)})
                seams << BlackColumns(pixels, control, ratio);
            return seams.isEmpty();
        };
        if (WaitFor(seamsGone, 2000)) QCoreApplication::processEvents();
        seamsGone();
        EXPECT_TRUE(seams.isEmpty()) << "ratio " << ratio << ": " << seams.join(", ").toStdString();
    }
};

}  // namespace

TEST_F(FormScalingTest, HsvPageHasNoSeams) { CheckPage(form->HSVTab); }
TEST_F(FormScalingTest, RgbPageHasNoSeams) { CheckPage(form->RGBTab); }

// The hue slider's selection range is empty: no pixel of it, focused or
// not, depends on the highlight colour.
TEST_F(FormScalingTest, HueChannelHoldsNoHighlight) {
    form->MainPage->SetActivePage(form->HSVTab);
    for (const bool focused : {false, true}) {
        if (focused)
            form->Track_H->setFocus(Qt::TabFocusReason);
        else
            form->ButtonCopy->setFocus(Qt::TabFocusReason);
        const QPalette plain = form->Track_H->palette();
        const QImage before = form->Track_H->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPalette marked = plain;
        marked.setColor(QPalette::Highlight, QColor(0, 255, 0));
        form->Track_H->setPalette(marked);
        const QImage after = form->Track_H->grab().toImage().convertToFormat(QImage::Format_RGB32);
        form->Track_H->setPalette(plain);
        ASSERT_EQ(after.size(), before.size());
        QStringList columns;
        for (int x = 0; x < before.width(); ++x)
            for (int y = 0; y < before.height(); ++y)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    columns << QString::number(x);
                    break;
                }
        EXPECT_TRUE(columns.isEmpty()) << "ratio " << form->devicePixelRatioF() << ", focused " << focused
                                       << ": highlight in device columns " << columns.join(", ").toStdString();
    }
}
