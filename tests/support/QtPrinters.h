#pragma once
// Qt's strings in GoogleTest's messages as text, not as the bytes of the
// object: a failed comparison of two QStrings (or of lists of them) says
// what each held.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
