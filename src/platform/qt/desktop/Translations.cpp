#include "platform/qt/desktop/Translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kFileName = QStringLiteral("tintora");
const QString kSeparator = QStringLiteral("_");
const QString kFallbackLanguage = QStringLiteral("en");

// The language a file of ours is for, from its name: tintora_de.qm gives "de".
QString LanguageOf(const QTranslator& translator) {
    return QFileInfo(translator.filePath()).completeBaseName().mid(kFileName.size() + kSeparator.size());
}

}  // namespace

QLocale UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty()) continue;
        return value == "C" || value == "POSIX" ? QLocale::c() : QLocale::system();
    }
    return QLocale::c();
}

TTranslations::TTranslations(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    // C and POSIX: the texts as the code gives them.
    if (languages.isEmpty() || QLocale(languages.first()).language() == QLocale::C) return;

    auto fallback = std::make_unique<QTranslator>();
    if (fallback->load(kFileName + kSeparator + kFallbackLanguage, kTranslationsFolder)) Install(std::move(fallback));
    // The first of the user's languages that has a file, tried as Qt orders
    // them (de-AT, then de); English is installed already.
    auto own = std::make_unique<QTranslator>();
    if (own->load(locale, kFileName, kSeparator, kTranslationsFolder) && LanguageOf(*own) != kFallbackLanguage)
        Install(std::move(own));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), kSeparator, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(std::move(qt), /*ours=*/false);
}

TTranslations::~TTranslations() {
    for (auto it = FInstalled.rbegin(); it != FInstalled.rend(); ++it) QCoreApplication::removeTranslator(it->get());
}

void TTranslations::Install(std::unique_ptr<QTranslator> translator, bool ours) {
    if (!QCoreApplication::installTranslator(translator.get())) return;
    if (ours) FLanguages << LanguageOf(*translator);
    FInstalled.push_back(std::move(translator));
}
