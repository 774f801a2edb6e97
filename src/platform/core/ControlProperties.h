#pragma once
// Stored settings of the window's controls that every toolkit reads the same
// way: a caption's alignment, a field's letter case, its input method and
// its frame.

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TImeMode { imDontCare, imClose, imDisable };
enum TBorderStyle { bsNone, bsSingle };
