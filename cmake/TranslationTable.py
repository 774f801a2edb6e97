#!/usr/bin/env python3
"""Writes the program's translations as a C++ table, for a build without Qt's
translation files: every finished entry of translations/tintora_<language>.ts
as {language, context, source, translation, plural}, UTF-8. A numerus entry's
translation is its first form (a count of one where the language has two
forms) and its plural the second (any other count), or null.
Usage: TranslationTable.py <output.cpp> <tintora_xx.ts> ...
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    # Every byte beyond ASCII and every quote or backslash escaped, in octal so
    # that no following character extends the escape.
    out = []
    for byte in text.encode("utf-8"):
        if byte < 0x20 or byte >= 0x7F or byte in (0x22, 0x5C, 0x3F):
            out.append("\\%03o" % byte)
        else:
            out.append(chr(byte))
    return '"' + "".join(out) + '"'


def entries(path):
    language = re.search(r"tintora_([A-Za-z_]+)\.ts$", path).group(1)
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            forms = translation.findall("numerusform")
            text = forms[0].text if forms else translation.text
            plural = forms[1].text if len(forms) > 1 else None
            if text:
                yield language, name, source, text, plural


def main():
    output, sources = sys.argv[1], sys.argv[2:]
    rows = [entry for path in sorted(sources) for entry in entries(path)]
    with open(output, "w", encoding="ascii") as file:
        file.write("// Written by cmake/TranslationTable.py from translations/*.ts.\n")
        file.write('#include "platform/win32/TranslationTable.h"\n\n')
        file.write("extern const TTranslationEntry kTranslationTable[] = {\n")
        for row in rows:
            file.write("    {" + ", ".join("nullptr" if part is None else literal(part) for part in row) + "},\n")
        file.write("};\n")
        file.write("extern const std::size_t kTranslationTableSize = %d;\n" % len(rows))


if __name__ == "__main__":
    main()
