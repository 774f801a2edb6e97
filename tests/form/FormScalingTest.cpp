// The window at the device pixel ratio given by QT_SCALE_FACTOR (one run per
// factor): every control that paints its whole rectangle itself (number
// fields, scroll bars, the hue slider) leaves no device pixel column of it
// unpainted, and both pages with sliders are looked at.

#include "FormTestSupport.h"
#include "TestApplication.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <cmath>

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

}  // namespace

class FormScalingTest : public QObject {
    Q_OBJECT

    THSVForm* form = nullptr;

    void CheckPage(TTabSheet* page) {
        form->MainPage->SetActivePage(page);
        QTest::qWait(50);
        const qreal ratio = form->devicePixelRatioF();
        const QImage pixels = WindowPixels(form);
        QStringList seams;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (!control->testAttribute(Qt::WA_OpaquePaintEvent) || control->objectName().isEmpty()) continue;
            seams << BlackColumns(pixels, control, ratio);
        }
        for (QWidget* control : {static_cast<QWidget*>(form->MaskRGB)}) seams << BlackColumns(pixels, control, ratio);
        QVERIFY2(seams.isEmpty(), qPrintable(QStringLiteral("ratio %1: ").arg(ratio) + seams.join(", ")));
    }

private slots:
    void initTestCase() {
        InstallErrorRecorder();
        RemoveSettingsFile();
        form = CreateShownForm();
        QVERIFY(TakeErrors().empty());
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        if (!factor.isEmpty())
            QVERIFY2(qAbs(form->devicePixelRatioF() - factor.toDouble()) < 0.01,
                     qPrintable(QString::number(form->devicePixelRatioF())));
    }

    void hsvPageHasNoSeams() { CheckPage(form->HSVTab); }
    void rgbPageHasNoSeams() { CheckPage(form->RGBTab); }

    // The hue slider's selection range is empty: no pixel of it, focused or
    // not, depends on the highlight colour.
    void hueChannelHoldsNoHighlight() {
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
            QCOMPARE(after.size(), before.size());
            QStringList columns;
            for (int x = 0; x < before.width(); ++x)
                for (int y = 0; y < before.height(); ++y)
                    if (before.pixel(x, y) != after.pixel(x, y)) {
                        columns << QString::number(x);
                        break;
                    }
            QVERIFY2(columns.isEmpty(), qPrintable(QStringLiteral("ratio %1, focused %2: highlight in device columns %3")
                                                       .arg(form->devicePixelRatioF())
                                                       .arg(focused)
                                                       .arg(columns.join(", "))));
        }
    }

    void cleanupTestCase() {
        DestroyForm();
        RemoveSettingsFile();
    }
};

int main(int argc, char** argv) {
    TTestApplication app(argc, argv);
    FormScalingTest scaling;
    return QTest::qExec(&scaling, argc, argv);
}

#include "FormScalingTest.moc"
