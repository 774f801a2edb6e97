/*
 * Looks texts up in the built-in table by language, context and source text, falling back to the
 * source text itself. The chosen language is shared by all lookups, so it has to be set before the
 * first text is fetched.
 */
#include "platform/win32/TranslationTable.h"

#include <windows.h>

#include <cstring>

namespace {

std::string gLanguage;

// Gives the first matching entry, or null when no language is set or nothing matches.
const TTranslationEntry* Find(const char* context, const char* source) {
    if (!gLanguage.empty())
        for (std::size_t i = 0; i < kTranslationTableSize; ++i) {
            const TTranslationEntry& entry = kTranslationTable[i];
            if (gLanguage == entry.Language && std::strcmp(entry.Context, context) == 0 &&
                std::strcmp(entry.Source, source) == 0)
                return &entry;
        }
    return nullptr;
}

}  // namespace

void SetTranslationLanguage(const std::string& language) { gLanguage = language; }

const std::string& TranslationLanguage() { return gLanguage; }

std::string Translate(const char* context, const char* source) {
    const TTranslationEntry* entry = Find(context, source);
    return entry ? entry->Translation : source;
}

std::string TranslateCount(const char* context, const char* source, int count) {
    const TTranslationEntry* entry = Find(context, source);
    std::string text = !entry ? source : count != 1 && entry->Plural ? entry->Plural : entry->Translation;
    const std::string number = std::to_string(count);
    // The search resumes behind the inserted number: "%n degrees" with 5 becomes "5 degrees", and
    // every further "%n" is replaced too.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

std::string LanguageOf(unsigned short languageId) {
    // Only the primary language counts, so Austrian and Swiss German both give "de".
    switch (PRIMARYLANGID(languageId)) {
        case LANG_GERMAN: return "de";
        case LANG_JAPANESE: return "ja";
        default: return "en";
    }
}

std::string UserInterfaceLanguage() { return LanguageOf(GetUserDefaultUILanguage()); }
