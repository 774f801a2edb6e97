#pragma once
// The rules of picking a colour from the screen that hold for every
// toolkit's picker: the magnified view's zooms and the areas it samples,
// stepped and clamped; what each key does and how far an arrow moves the
// pointer; where the view stands, so that it never covers the pixels read
// around the pointer; and the colour of an area, cut where the screen ends.
// Coordinates are whole pixels of one system, the toolkit's own; sizes of the
// view are layout pixels, which a toolkit scales to the screen's.

#include <optional>
#include <vector>

#include "model/ColorTypes.h"
#include "platform/core/Color.h"

// Layout pixels per magnified pixel, from the least to the most, and the
// first pick's.
inline constexpr int kPickerZooms[] = {4, 6, 8, 12, 16};
inline constexpr int kPickerDefaultZoom = 8;
// The sides of the squares of device pixels a pick may take the mean of,
// centred on the pointer's, and the first pick's.
inline constexpr int kPickerSampleSizes[] = {1, 3, 5, 9};
inline constexpr int kPickerDefaultSampleSize = 1;
// The magnified view's side in layout pixels, about: as many magnified
// pixels as fit (an odd number), but always one on each side of the area
// sampled.
inline constexpr int kPickerViewSide = 88;
// The view stands this many layout pixels from the pointer on both axes:
// more than the most device pixels it reads on each side of the pointer, so
// that it is never among them.
inline constexpr int kPickerViewOffset = 24;
// The strip under the magnified pixels that holds the code, in layout pixels.
inline constexpr int kPickerCodeHeight = 20;
// Device pixels an arrow key moves the pointer, with Shift, and with Ctrl.
inline constexpr int kPickerStep = 1;
inline constexpr int kPickerShiftStep = 10;
inline constexpr int kPickerCtrlStep = 50;
// While picking, the view is read again this often, in milliseconds: what
// the view moved off is drawn again by its owner only after the move, and
// the screen under a still pointer may change.
inline constexpr int kPickerRefreshMs = 50;
// The wheel's turn of one notch (Qt's angle delta and Win32's WHEEL_DELTA).
inline constexpr int kPickerWheelNotch = 120;

// The magnified view's zoom and area, the picker's own state, kept from one
// pick to the next.
class TMagnifiedView {
public:
    TMagnifiedView();

    int Zoom() const { return kPickerZooms[FZoom]; }
    int SampleSize() const { return kPickerSampleSizes[FSample]; }
    // Device pixels on each side of the pointer's that the view shows (and
    // that are read around it).
    int Radius() const;
    // The side of the magnified pixels in layout pixels; the view is as wide,
    // and the code's strip higher.
    int Side() const { return (2 * Radius() + 1) * Zoom(); }
    int Height() const { return Side() + kPickerCodeHeight; }
    // Where the frame of the area sampled starts, in magnified pixels from
    // the view's top left corner.
    int SampleStart() const { return Radius() - SampleSize() / 2; }

    // One step through the zooms or the areas, stopped at either end; true
    // when the zoom or the area changed.
    bool StepZoom(int by);
    bool StepSample(int by);
    // A turn of the wheel in eighths of a degree: a notch away from the user
    // zooms in, a touchpad's small turns add up; true when the zoom changed.
    bool TurnWheel(int delta);

private:
    int FZoom;       // index in kPickerZooms
    int FSample;     // index in kPickerSampleSizes
    int FWheel = 0;  // the wheel's turn not yet taken
};

// The keys a picker answers, as the toolkit names them.
enum class TPickerKey {
    Escape,
    Return,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    Plus,
    Equal,
    Minus,
    BracketRight,
    BracketLeft,
    Other
};

struct TPickerAction {
    enum class TKind { None, Cancel, Pick, Move, Zoom, Sample };
    TKind Kind = TKind::None;
    // Move: device pixels; Zoom and Sample: steps.
    int Dx = 0, Dy = 0, Steps = 0;
    bool operator==(const TPickerAction&) const = default;
};

// What a key does while picking, with Shift or Ctrl held (Ctrl before
// Shift): the arrows move the pointer, + (or =, the same key on many
// keyboards) and - zoom, ] and [ step the area.
TPickerAction PickerActionFor(TPickerKey key, bool shift, bool ctrl);

struct TPickerPoint {
    int X = 0, Y = 0;
    bool operator==(const TPickerPoint&) const = default;
};
struct TPickerRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The top left corner of a view of `width` by `height` for the pointer at
// `pointer`: `offset` below and to the right of it, or on the other side
// where the screen `bounds` (the one holding the pointer) ends. Either way it
// stands `offset` away on both axes, beyond every pixel read within
// `offset` - 1 of the pointer.
TPickerPoint ViewPlace(TPickerPoint pointer, int width, int height, const TPickerRect& bounds, int offset);

// The pixels read around the pointer: a square of side 2 * Radius + 1, row
// by row, none where there is no screen.
struct TPickerArea {
    int Radius = 0;
    std::vector<std::optional<TRGBValue>> Pixels;
    const std::optional<TRGBValue>& At(int x, int y) const { return Pixels[y * (2 * Radius + 1) + x]; }
};

// The colour a pick takes from the area's middle `sampleSize` square: the
// mean (AreaMean) of its pixels on the screen, none if none is.
std::optional<TColor> SampleColor(const TPickerArea& area, int sampleSize);
