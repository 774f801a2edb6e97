// The start-up benchmark's yardstick: the least a Qt Widgets program of the
// same kind does (Fusion style, one fixed window of 297 x 173 at 10, 10),
// with the same first-paint probe as the program.

#include "platform/desktop/StartupProbe.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintora"));
    window.setFixedSize(297, 173);
    window.move(10, 10);
    InstallFirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
