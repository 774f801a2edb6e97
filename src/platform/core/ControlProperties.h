#pragma once
// Stored settings of the window's controls that every toolkit reads the same
// way: a caption's alignment, a field's letter case, its input method, its
// frame, and the unit a screen reader reads a slider's position in.

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TImeMode { imDontCare, imClose, imDisable };
enum TBorderStyle { bsNone, bsSingle };

enum class TValueUnit {
    Number,       // the position itself
    Degrees,      // the position in whole degrees
    HalfPercent,  // the position counts half percents: 150 is read as 75 %
};
