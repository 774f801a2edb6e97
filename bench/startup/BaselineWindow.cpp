// The start-up benchmark's yardstick: a plain Qt Widgets window of the
// program's size (297 x 173 at 10, 10) holding what its first frame holds,
// built the default way (Qt's own style, fonts and platform integration, no
// settings of its own): a four-page tab widget, two pages with the Japanese
// captions, three sliders on the first page and a push button below.
// Measured from outside like the program.
// With --program-faces, the same window also shows the texts of the
// program's first page in the faces and sizes the program draws them in
// (IPAPGothic 12 for the tabs and the button, IPAGothic 12 and 13 for the
// number fields and the code, Liberation Sans bold 16 and 21 and regular 13
// for the letters, the sample and the units): what it costs beyond the plain
// window is the faces; what the program costs beyond it is its own.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QWidget>

#include <cstring>

namespace {

QFont Face(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

template <class T>
void Place(T* widget, const QFont& font, int left, int top, int width, int height) {
    widget->setFont(font);
    widget->setGeometry(left, top, width, height);
}

// The first page's texts and the ones below the pages, as the program shows them.
void AddProgramTexts(QWidget& window, QWidget* first) {
    const QString letters[] = {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("V")};
    const QString units[] = {QStringLiteral("\u00BA"), QStringLiteral("%"), QStringLiteral("%")};
    for (int i = 0; i < 3; ++i) {
        Place(new QLabel(letters[i], first), Face("Liberation Sans", 16, true), 4, 13 + 24 * i, 12, 19);
        Place(new QLineEdit(QStringLiteral("0"), first), Face("IPAGothic", 12, false), 20, 13 + 24 * i, 36, 18);
        Place(new QLabel(units[i], first), Face("Liberation Sans", 13, false), 59, 12 + 24 * i, 12, 16);
    }
    Place(new QLabel(QStringLiteral("RGB"), &window), Face("Liberation Sans", 16, true), 8, 121, 36, 19);
    Place(new QLineEdit(QStringLiteral("000000"), &window), Face("IPAGothic", 13, false), 50, 120, 53, 21);
    Place(new QLabel(QStringLiteral("Text Color"), &window), Face("Liberation Sans", 21, true), 152, 133, 104, 24);
}

}  // namespace

int main(int argc, char** argv) {
    const bool programFaces = argc > 1 && std::strcmp(argv[1], "--program-faces") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintora"));
    window.setFixedSize(297, 173);
    window.move(10, 10);
    if (programFaces) window.setFont(Face("IPAPGothic", 12, false));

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
    if (programFaces) AddProgramTexts(window, first);

    window.show();
    return QApplication::exec();
}
