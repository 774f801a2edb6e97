#include "platform/qt/widgets/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

QStringList FontFallbacks(const QString& face) {
    QStringList faces;
    for (const char* substitute : FontSubstitutes(face.toStdString())) faces << QString::fromUtf8(substitute);
    return faces;
}

void RegisterFontSubstitutes() {
    for (const QString& face : {kFontFaceMSPGothic, kFontFaceMSGothic, kFontFaceArial}) {
        // insertSubstitution appends; only add what is not there yet.
        for (const QString& substitute : FontFallbacks(face))
            if (!QFont::substitutes(face).contains(substitute, Qt::CaseInsensitive))
                QFont::insertSubstitution(face, substitute);
    }
}

namespace {

// The families installed, each once: Qt lists a family found at several
// foundries as "Family [Foundry]".
QStringList InstalledFamilies() {
    QStringList families;
    for (const QString& entry : QFontDatabase::families()) {
        const QString family = entry.section(QStringLiteral(" ["), 0, 0);
        if (families.isEmpty() || families.constLast() != family) families << family;
    }
    return families;
}

// Whether the family is installed. Qt lists the families by their names in
// the desktop's language (IPAGothic as "IPAゴシック" on a Japanese desktop);
// a name not in the list is asked of fontconfig, which knows every name of
// a family.
bool IsInstalled(const QString& family) {
    static const QStringList installed = InstalledFamilies();
    return installed.contains(family, Qt::CaseInsensitive) || QFontDatabase::hasFamily(family);
}

// The first face of the chain that is installed, or the layout's own name
// when none is (Qt then goes through the substitutes and fontconfig's
// choice). Asked for by a name that is not installed, Qt searches
// fontconfig's fallbacks twice per font (for that name and for the
// substitute it settles on): about a sixth of the work before the first
// frame. Found once per face: fonts installed while the program runs are
// not looked for.
QString InstalledFace(const QString& face) {
    static QHash<QString, QString> found;
    if (const auto known = found.constFind(face); known != found.constEnd()) return *known;
    QString chosen = face;
    for (const QString& family : FontFallbacks(face)) {
        if (IsInstalled(family)) {
            chosen = family;
            break;
        }
    }
    found.insert(face, chosen);
    return chosen;
}

}  // namespace

QFont MakeFont(const QString& face, int height, bool bold) {
    QFont font(InstalledFace(face));
    font.setBold(bold);
    // Should every face of the chain be missing, fontconfig's own choice is
    // a fixed-pitch one too.
    if (face == kFontFaceMSGothic) font.setStyleHint(QFont::TypeWriter);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height: scale the pixel size by the face's em over its cell.
        font.setPixelSize(height);
        const QFontMetricsF metrics(font);
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * height / cell))));
    }
    return font;
}

// QGuiApplication's default font, the one QFont() gives; the fonts
// QApplication keeps for classes of control are left alone.
TDefaultFontScope::TDefaultFontScope(const QFont& font) : FPrevious(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
}

TDefaultFontScope::~TDefaultFontScope() { QGuiApplication::setFont(FPrevious); }
