// The start-up benchmark's yardstick: a plain Qt Widgets window of the
// program's size (297 x 173 at 10, 10) holding what its first frame holds,
// built the default way (Qt's own style, fonts and platform integration, no
// settings of its own): a four-page tab widget, two pages with the Japanese
// captions, three sliders on the first page and a push button below.
// Measured from outside like the program.

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintora"));
    window.setFixedSize(297, 173);
    window.move(10, 10);

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(2, 2, 293, 113);
    auto* first = new QWidget;
    tabs->addTab(first, QStringLiteral("HSV"));
    tabs->addTab(new QWidget, QStringLiteral("RGB"));
    tabs->addTab(new QWidget, QStringLiteral("設定"));
    tabs->addTab(new QWidget, QStringLiteral("情報"));
    for (int i = 0; i < 3; ++i) {
        auto* slider = new QSlider(Qt::Horizontal, first);
        slider->setGeometry(75, 8 + 24 * i, 200, 16);
        slider->setMaximum(200);
    }
    auto* button = new QPushButton(QStringLiteral("COPY(&C)"), &window);
    button->setGeometry(8, 144, 100, 25);

    window.show();
    return QApplication::exec();
}
