#include "platform/widgets/Fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

void RegisterFontSubstitutes() {
    // insertSubstitution appends; only add what is not there yet.
    const auto add = [](const QString& face, const QString& substitute) {
        if (!QFont::substitutes(face).contains(substitute))
            QFont::insertSubstitution(face, substitute);
    };
    add(FontFaceMSPGothic, QStringLiteral("IPAPGothic"));
    add(FontFaceMSGothic, QStringLiteral("IPAGothic"));
    add(FontFaceArial, QStringLiteral("Liberation Sans"));
}

QFont MakeFont(const QString& face, int height, bool bold) {
    QFont font(face);
    font.setBold(bold);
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
