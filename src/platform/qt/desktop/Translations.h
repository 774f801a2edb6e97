#pragma once
// The program's texts in the user's language, with Qt's translation system.
//
// The texts in the code are those of the window as designed: its captions in
// Japanese, everything added since in English. Under the C or POSIX locale
// (UserLocale), nothing is installed and the window shows them as
// they are. Any other language gets the English file (tintora_en) and, above
// it, the file of the first of the user's languages that has one
// (tintora_<language>), so that a text missing there is shown in English.
// The files are the .qm files built from translations/*.ts and embedded
// under kTranslationsFolder: a language is added by its .ts file alone. Qt's
// own texts (the standard buttons, the context menus of fields and scroll
// bars) come from Qt's translations where the system has them installed.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The locale whose languages the program speaks. Qt's system locale lists
// LANGUAGE first, whatever the locale; gettext ignores LANGUAGE where the
// locale of messages (LC_ALL, else LC_MESSAGES, else LANG, each when not
// empty; none of them is C) is C or POSIX, so that such a run gives the texts
// as they are. So does this: QLocale::c() there, QLocale::system() otherwise.
QLocale UserLocale();

// Where the program's .qm files are embedded, each named tintora_<language>.qm.
inline const QString kTranslationsFolder = QStringLiteral(":/translations");

// The translations for one locale, installed into the application while the
// object lives (the newest installed is asked first).
class TTranslations {
public:
    explicit TTranslations(const QLocale& locale);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The program's own files installed, lowest first: empty, {"en"} or
    // {"en", "<language>"}.
    QStringList Languages() const { return FLanguages; }

private:
    void Install(std::unique_ptr<QTranslator> translator, bool ours = true);
    std::vector<std::unique_ptr<QTranslator>> FInstalled;
    QStringList FLanguages;
};
