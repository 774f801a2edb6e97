#pragma once
// Edit masks of the read-only number fields: what a masked field shows for a
// text that the program writes into it.
//
// A mask string has up to three fields separated by ';':
//   1. the mask proper: "!" (a directive, no position) right-aligns the text;
//      "9", "0", "#", "a", "A", "l", "L", "c", "C" are positions; ">" and "<"
//      switch the following positions to upper or lower case ("<>" ends that);
//      "\" makes the next character a literal; anything else is a literal,
//      a fixed character that also takes a position;
//   2. "0" when the text holds only the characters of the positions, anything
//      else (default) when it also holds the literals;
//   3. the blank shown in a position that the text leaves empty (default '_').
// The character classes only restrict typing; a written text is not checked.

#include <string>

std::string FormatMaskText(const std::string& editMask, const std::string& text);
