#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QWidget>

#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Fonts.h"

namespace {

struct FaceCase {
    QString face;
    QString drawnBy;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    // The Japanese face names are not ASCII: their place in the list names them.
    *os << "drawn by " << c.drawnBy.toStdString();
}

class FontFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontFaces, TheNamedFaceIsDrawnByItsSubstitute) {
    const FaceCase& c = GetParam();
    const QFont font = MakeFont(c.face, -12, false);
    // Asked for by the installed face's own name, so Qt has no missing name
    // to search fallbacks for.
    EXPECT_EQ(font.family(), c.drawnBy);
    EXPECT_EQ(QFontInfo(font).family(), c.drawnBy);
}

// The same face whatever the desktop's language: on a Japanese desktop Qt
// names the IPA faces in Japanese, and the chain's English names must still
// find them (ctest runs this case on a Japanese desktop too).
TEST_P(FontFaces, DrawnByTheSameFaceInTheDesktopsLanguage) {
    const FaceCase& c = GetParam();
    EXPECT_EQ(QFontInfo(MakeFont(c.face, -12, false)).family(), QFontInfo(QFont(c.drawnBy)).family());
}

// A face with no chain keeps its name: Qt and fontconfig choose.
TEST(FontFaces, AFaceWithoutAChainIsAskedForByItsName) {
    EXPECT_EQ(MakeFont(QStringLiteral("No Such Face"), -12, false).family(), QStringLiteral("No Such Face"));
}

INSTANTIATE_TEST_SUITE_P(Substitutes, FontFaces,
                         ::testing::Values(FaceCase{kFontFaceMSPGothic, QStringLiteral("IPAPGothic")},
                                           FaceCase{kFontFaceMSGothic, QStringLiteral("IPAGothic")},
                                           FaceCase{kFontFaceArial, QStringLiteral("Liberation Sans")}),
                         testsupport::TPrintedCaseName());

TEST(FontFaces, EachFaceHasItsChainAsSubstitutes) {
    for (const QString& face : {kFontFaceMSPGothic, kFontFaceMSGothic, kFontFaceArial}) {
        const QStringList chain = FontFallbacks(face);
        EXPECT_GE(chain.size(), 2) << face.toStdString();
        // Qt keeps the names in lower case.
        QStringList lower;
        for (const QString& family : chain) lower << family.toLower();
        EXPECT_EQ(QFont::substitutes(face).mid(0, chain.size()), lower) << face.toStdString();
    }
    RegisterFontSubstitutes();  // again: nothing doubled
    EXPECT_EQ(QFont::substitutes(kFontFaceMSGothic).size(), FontFallbacks(kFontFaceMSGothic).size());
}

// Whichever face of the fixed chain is installed keeps every character of a
// number field in a cell of one width; the Japanese faces of both chains draw
// Japanese.
TEST(FontFaces, InstalledFacesOfTheChainsFitTheirPurpose) {
    int installed = 0;
    for (const QString& family : FontFallbacks(kFontFaceMSGothic)) {
        if (!QFontDatabase::hasFamily(family)) continue;
        ++installed;
        QFont font(family);
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        for (const QChar c : QStringLiteral("123456789.ABCDEF "))
            EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('0')))
                << family.toStdString() << " '" << QString(c).toStdString() << "'";
    }
    EXPECT_GE(installed, 2);  // IPA Gothic and at least one fallback
    for (const QString& face : {kFontFaceMSPGothic, kFontFaceMSGothic}) {
        for (const QString& family : FontFallbacks(face).mid(0, 4)) {
            if (!QFontDatabase::hasFamily(family)) continue;
            EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
                << family.toStdString();
        }
    }
}

TEST(FontFaces, NamesUseFullWidthLettersAndAnOrdinarySpace) {
    EXPECT_EQ(kFontFaceMSPGothic, QString::fromUtf8("ＭＳ Ｐゴシック"));
    EXPECT_EQ(kFontFaceMSGothic, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(kFontFaceMSPGothic.at(2), QChar(' '));
}

TEST(MakeFont, NegativeHeightIsThePixelSize) {
    const QFont font = MakeFont(kFontFaceArial, -16, true);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(MakeFont(kFontFaceArial, -13, false).bold());
}

TEST(MakeFont, PositiveHeightIsTheCellHeight) {
    const QFont font = MakeFont(kFontFaceArial, 19, false);
    const QFontMetrics metrics(font);
    EXPECT_LT(font.pixelSize(), 19);
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 19, 1);
}

TEST(DefaultFontScope, DefaultFontWhileItLivesThenThePreviousOne) {
    const QFont before = QGuiApplication::font();
    const QFont checkBoxBefore = QApplication::font("QCheckBox");  // a class's own font stays
    const QFont windowFont = MakeFont(kFontFaceMSPGothic, -12, false);
    ASSERT_NE(before, windowFont);
    {
        const TDefaultFontScope scope(windowFont);
        EXPECT_EQ(QGuiApplication::font(), windowFont);
        EXPECT_EQ(QFont(), windowFont);  // what a control lays out in before it has its own
        QWidget made;
        EXPECT_EQ(made.font(), windowFont);
    }
    EXPECT_EQ(QGuiApplication::font(), before);
    EXPECT_EQ(QApplication::font("QCheckBox"), checkBoxBefore);
    QWidget madeAfter;
    EXPECT_EQ(madeAfter.font(), before);
}

TEST(DefaultFontScope, MadeInFontOfTheParentLeavesTheDefaultAsItWas) {
    const QFont before = QGuiApplication::font();
    QWidget parent;
    parent.setFont(MakeFont(kFontFaceMSGothic, -13, false));
    auto* edit = MadeInFontOf<QLineEdit>(&parent);
    EXPECT_EQ(edit->parentWidget(), &parent);
    EXPECT_EQ(edit->font(), parent.font());
    EXPECT_EQ(QGuiApplication::font(), before);
}

}  // namespace
