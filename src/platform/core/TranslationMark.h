#pragma once
// Marks a text for the translations in code without Qt: lupdate collects it
// under its context, and it stays the text itself. Defined as Qt defines it,
// so that either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
