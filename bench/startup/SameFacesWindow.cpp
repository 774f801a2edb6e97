// A second yardstick, for reading the first one: the plain Qt window of
// BaselineWindow.cpp with the texts of the program's first page in the faces
// and sizes the program draws them in (IPAPGothic 12 for the tabs and the
// button, IPAGothic 12 and 13 for the number fields and the code, Liberation
// Sans bold 16 and 21 and regular 13 for the letters, the sample and the
// units). Built the default way otherwise. What the program costs beyond it
// is its own; what this costs beyond the baseline is the faces.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QWidget>

namespace {

QFont Face(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

template <class T>
T* Placed(T* widget, const QFont& font, int left, int top, int width, int height) {
    widget->setFont(font);
    widget->setGeometry(left, top, width, height);
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintora"));
    window.setFixedSize(297, 173);
    window.move(10, 10);
    window.setFont(Face("IPAPGothic", 12, false));

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(2, 2, 293, 113);
    auto* first = new QWidget;
    tabs->addTab(first, QStringLiteral("HSV"));
    tabs->addTab(new QWidget, QStringLiteral("RGB"));
    tabs->addTab(new QWidget, QStringLiteral("設定"));
    tabs->addTab(new QWidget, QStringLiteral("情報"));
    const QString letters[] = {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("V")};
    const QString units[] = {QStringLiteral("\u00BA"), QStringLiteral("%"), QStringLiteral("%")};
    for (int i = 0; i < 3; ++i) {
        Placed(new QLabel(letters[i], first), Face("Liberation Sans", 16, true), 4, 13 + 24 * i, 12, 19);
        Placed(new QLineEdit(QStringLiteral("0"), first), Face("IPAGothic", 12, false), 20, 13 + 24 * i, 36, 18);
        Placed(new QLabel(units[i], first), Face("Liberation Sans", 13, false), 59, 12 + 24 * i, 12, 16);
        auto* slider = new QSlider(Qt::Horizontal, first);
        slider->setGeometry(75, 8 + 24 * i, 200, 16);
        slider->setMaximum(200);
    }
    Placed(new QLabel(QStringLiteral("RGB"), &window), Face("Liberation Sans", 16, true), 8, 121, 36, 19);
    Placed(new QLineEdit(QStringLiteral("000000"), &window), Face("IPAGothic", 13, false), 50, 120, 53, 21);
    Placed(new QLabel(QStringLiteral("Text Color"), &window), Face("Liberation Sans", 21, true), 152, 133, 104, 24);
    auto* button = new QPushButton(QStringLiteral("COPY(&C)"), &window);
    button->setGeometry(8, 144, 100, 25);

    window.show();
    return QApplication::exec();
}
