#pragma once
// The faces the layout names, the substitutes that draw them on this system,
// and fonts made from a stored face and height.

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/core/FontFaces.h"

// The layout's faces (platform/core/FontFaces.h) as Qt's strings.
inline const QString kFontFaceMSPGothic = QString::fromUtf8(kFaceMSPGothic);
inline const QString kFontFaceMSGothic = QString::fromUtf8(kFaceMSGothic);
inline const QString kFontFaceArial = QString::fromUtf8(kFaceArial);

// The faces that draw a face of the layout on this system, best first
// (FontSubstitutes).
QStringList FontFallbacks(const QString& face);

// Registers FontFallbacks as Qt's substitutes of each face. Call once before
// the first font is made; calling again does no harm.
void RegisterFontSubstitutes();

// A font of the given face, asked for by the name of the first face of its
// chain that is installed (by the face's own name when none is). A negative
// height is the character height in pixels (the QFont pixel size); a positive
// one is the cell height, internal leading included, and is converted to the
// pixel size that gives that cell.
QFont MakeFont(const QString& face, int height, bool bold);

// While it lives, Qt's default font is the given one, and then again what it
// was before.
class TDefaultFontScope {
public:
    explicit TDefaultFontScope(const QFont& font);
    ~TDefaultFontScope();
    TDefaultFontScope(const TDefaultFontScope&) = delete;
    TDefaultFontScope& operator=(const TDefaultFontScope&) = delete;

private:
    QFont FPrevious;
};

// new T(parent), made while Qt's default font is the parent's. A line edit
// lays out its empty text in Qt's default font as it is made, before it
// takes its parent's: that layout would load a face nothing draws.
template <class T>
T* MadeInFontOf(QWidget* parent) {
    const TDefaultFontScope parentFont(parent->font());
    return new T(parent);
}
