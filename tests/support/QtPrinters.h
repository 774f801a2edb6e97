#pragma once
// Qt's strings and points in GoogleTest's messages as text, not as the bytes
// of the object: a failed comparison of two QStrings (or of lists of them)
// says what each held, and a row that is a point prints as one.

#include <QPoint>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& point, std::ostream* os) { *os << '(' << point.x() << ", " << point.y() << ')'; }
