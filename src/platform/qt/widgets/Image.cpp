#include <QPainter>

#include "platform/qt/widgets/Image.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    FPicture = picture;
    update();
}

void TImage::SetStretch(bool stretch) {
    FStretch = stretch;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (FPicture.isNull()) return;
    QPainter painter(this);
    // Nearest pixel, no smoothing: a column of the picture stays one colour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (FStretch)
        painter.drawImage(rect(), FPicture);
    else
        painter.drawImage(QPoint(0, 0), FPicture);
}
