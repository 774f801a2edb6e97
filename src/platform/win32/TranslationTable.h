#pragma once
// The program's translations without Qt: the finished entries of every
// translations/*.ts, written into a table at build time
// (cmake/TranslationTable.py), and the lookup the Windows program's texts go
// through, in the language chosen once at start.

#include <cstddef>
#include <string>

struct TTranslationEntry {
    const char* Language;  // "de", "en", "ja"
    const char* Context;
    const char* Source;
    const char* Translation;  // UTF-8; of a numerus entry, the form for a count of one
    const char* Plural;       // a numerus entry's form for any other count, or null
};

extern const TTranslationEntry kTranslationTable[];
extern const std::size_t kTranslationTableSize;

// The language texts are looked up in; empty (the start) keeps the code's
// own texts.
void SetTranslationLanguage(const std::string& language);
const std::string& TranslationLanguage();

// The text in the chosen language, or `source` itself when it has none.
std::string Translate(const char* context, const char* source);
// A numerus text ("%n degrees") for a count, its "%n" replaced by the count:
// the languages' two forms are one and any other count, as Qt's rule for
// English and German has them; Japanese has one form.
std::string TranslateCount(const char* context, const char* source, int count);

// A Windows language among those the table has: "de" for German, "ja" for
// Japanese, "en" for any other.
std::string LanguageOf(unsigned short languageId);
// The user's interface language, so (GetUserDefaultUILanguage).
std::string UserInterfaceLanguage();
