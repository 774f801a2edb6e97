/*
 * Pixel tests of how TImage paints its picture: each gives the widget a one-row picture, grabs it
 * and compares colours. With the stretch on, the row fills the widget by repeating source pixels
 * unmixed; with it off, as in a new TImage, the picture keeps its own size in the top left corner.
 */
#include "platform/qt/widgets/Image.h"
#include "WidgetsTestSupport.h"

namespace {

TEST(Image, StretchedEachColumnFillsItsColumnsWithoutSmoothing) {
    QImage picture(200, 1, QImage::Format_RGB888);
    // Neighbouring columns always differ, so a shifted or blended column is noticed. Column 40,
    // for example, is (40, 215, 24), as 280 % 256 is 24.
    for (int x = 0; x < 200; ++x) picture.setPixelColor(x, 0, QColor(x, 255 - x, (x * 7) % 256));
    QWidget parent;
    auto* image = new TImage(&parent);
    image->setGeometry(75, 8, 200, 5);
    image->SetPicture(picture);
    image->SetStretch(true);
    const QImage shot = image->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(200, 5));
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 5; ++y) ASSERT_EQ(shot.pixelColor(x, y), picture.pixelColor(x, 0)) << x << "," << y;
}

TEST(Image, AWiderStretchRepeatsColumnsWithoutMixing) {
    QImage picture(2, 1, QImage::Format_RGB888);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    TImage image;
    image.resize(8, 3);
    image.SetPicture(picture);
    image.SetStretch(true);
    const QImage shot = image.grab().toImage();
    for (int x = 0; x < 8; ++x) EXPECT_EQ(shot.pixelColor(x, 1), x < 4 ? QColor(Qt::red) : QColor(Qt::blue)) << x;
}

TEST(Image, UnstretchedDrawsAtTheCorner) {
    QImage picture(2, 1, QImage::Format_RGB888);
    picture.fill(Qt::green);
    QWidget parent;
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, Qt::white);
    parent.setPalette(p);
    parent.setAutoFillBackground(true);
    parent.resize(10, 10);
    auto* image = new TImage(&parent);
    image->setGeometry(0, 0, 6, 3);
    image->SetPicture(picture);
    EXPECT_FALSE(image->Stretch());
    const QImage shot = parent.grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 0), QColor(Qt::green));
    // x 3 is inside the widget, 6 wide, but past the picture, 2 wide, so the parent's white has to
    // show there.
    EXPECT_EQ(shot.pixelColor(3, 0), QColor(Qt::white));
}

}  // namespace
