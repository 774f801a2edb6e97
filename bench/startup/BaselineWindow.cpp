// The start-up benchmark's yardstick: the least a Qt Widgets program of the
// same kind does (Fusion style, one fixed window of 297 x 173 at 10, 10),
// measured from outside like the program. The window is a sunken panel, so
// that its first frame is not one colour (no text: no font is loaded).

#include <QApplication>
#include <QFrame>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFrame window;
    window.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    window.setWindowTitle(QStringLiteral("Tintora"));
    window.setFixedSize(297, 173);
    window.move(10, 10);
    window.show();
    return QApplication::exec();
}
