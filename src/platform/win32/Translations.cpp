#include "platform/win32/TranslationTable.h"

#include <windows.h>

#include <cstring>

namespace {

std::string gLanguage;

}  // namespace

void SetTranslationLanguage(const std::string& language) { gLanguage = language; }

const std::string& TranslationLanguage() { return gLanguage; }

std::string Translate(const char* context, const char* source) {
    if (!gLanguage.empty())
        for (std::size_t i = 0; i < kTranslationTableSize; ++i) {
            const TTranslationEntry& entry = kTranslationTable[i];
            if (gLanguage == entry.Language && std::strcmp(entry.Context, context) == 0 &&
                std::strcmp(entry.Source, source) == 0)
                return entry.Translation;
        }
    return source;
}

std::string LanguageOf(unsigned short languageId) {
    switch (PRIMARYLANGID(languageId)) {
        case LANG_GERMAN: return "de";
        case LANG_JAPANESE: return "ja";
        default: return "en";
    }
}

std::string UserInterfaceLanguage() { return LanguageOf(GetUserDefaultUILanguage()); }
