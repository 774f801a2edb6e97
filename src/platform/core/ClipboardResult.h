#pragma once
// What a read of the clipboard found, in the same words on every platform.

enum class TClipboardResult {
    Text,      // a text of at most the limit
    NoText,    // nothing held, or nothing as text
    TooLong,   // a text over the limit, refused
    NoAnswer,  // the holder did not answer in time
};
