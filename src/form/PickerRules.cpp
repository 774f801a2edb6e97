/*
 * Turns a picker's raw input into decisions, and leaves the carrying out to the caller. Zoom and
 * sample size are held as indices into fixed tables, stepped by key or wheel, and together they
 * set how many pixels around the pointer are needed. The key mapping, the view's placement and the
 * averaging keep no state. The colour comes from an area read beforehand, centred on the pointer.
 */
#include "form/PickerRules.h"

#include <algorithm>
#include <iterator>

#include "model/AreaMean.h"

namespace {

// A value not in the table gives N, one past the end, so the defaults must be table entries: 8 in
// the zooms gives 2.
template <std::size_t N>
int IndexOf(const int (&values)[N], int value) {
    return static_cast<int>(std::find(std::begin(values), std::end(values), value) - std::begin(values));
}

template <std::size_t N>
bool Step(int& index, const int (&)[N], int by) {
    // A large step stops at the end and still counts as a change: from index 3 of five, +3 gives
    // 4.
    const int stepped = std::clamp(index + by, 0, static_cast<int>(N) - 1);
    if (stepped == index) return false;
    index = stepped;
    return true;
}

TPickerAction Action(TPickerAction::TKind kind, int dx = 0, int dy = 0, int steps = 0) {
    TPickerAction action;
    action.Kind = kind;
    action.Dx = dx;
    action.Dy = dy;
    action.Steps = steps;
    return action;
}

}  // namespace

TMagnifiedView::TMagnifiedView()
    : FZoom(IndexOf(kPickerZooms, kPickerDefaultZoom)),
      FSample(IndexOf(kPickerSampleSizes, kPickerDefaultSampleSize)) {}

// At zoom 8 the view fits 11 pixels, so the radius is 5; at zoom 16 only 2 would fit, but a sample
// of 9 raises it to 5.
int TMagnifiedView::Radius() const { return std::max((kPickerViewSide / Zoom() - 1) / 2, SampleSize() / 2 + 1); }

bool TMagnifiedView::StepZoom(int by) { return Step(FZoom, kPickerZooms, by); }

bool TMagnifiedView::StepSample(int by) { return Step(FSample, kPickerSampleSizes, by); }

bool TMagnifiedView::TurnWheel(int delta) {
    FWheel += delta;
    const int notches = FWheel / kPickerWheelNotch;
    // The remainder keeps its sign: a turn of -130 is one notch back and leaves -10. Notches are
    // used up even at the last zoom, so turning back answers at once.
    FWheel -= notches * kPickerWheelNotch;
    return notches != 0 && StepZoom(notches);
}

TPickerAction PickerActionFor(TPickerKey key, bool shift, bool ctrl) {
    using TKind = TPickerAction::TKind;
    const int step = ctrl ? kPickerCtrlStep : shift ? kPickerShiftStep : kPickerStep;
    switch (key) {
        case TPickerKey::Escape: return Action(TKind::Cancel);
        case TPickerKey::Return:
        case TPickerKey::Enter:
        case TPickerKey::Space: return Action(TKind::Pick);
        case TPickerKey::Left: return Action(TKind::Move, -step, 0, 0);
        case TPickerKey::Right: return Action(TKind::Move, step, 0, 0);
        case TPickerKey::Up: return Action(TKind::Move, 0, -step, 0);
        case TPickerKey::Down: return Action(TKind::Move, 0, step, 0);
        case TPickerKey::Plus:
        case TPickerKey::Equal: return Action(TKind::Zoom, 0, 0, 1);
        case TPickerKey::Minus: return Action(TKind::Zoom, 0, 0, -1);
        case TPickerKey::BracketRight: return Action(TKind::Sample, 0, 0, 1);
        case TPickerKey::BracketLeft: return Action(TKind::Sample, 0, 0, -1);
        case TPickerKey::Other: break;
    }
    return {};
}

TPickerPoint ViewPlace(TPickerPoint pointer, int width, int height, const TPickerRect& bounds, int offset) {
    TPickerPoint place{pointer.X + offset, pointer.Y + offset};
    // The screen's last pixel on each axis.
    const int right = bounds.Left + bounds.Width - 1, bottom = bounds.Top + bounds.Height - 1;
    // With the pointer at 1900, width 88, offset 24 and last pixel 1919, 2012 is too far, so the
    // view starts at 1788.
    if (place.X + width > right) place.X = pointer.X - offset - width;
    if (place.Y + height > bottom) place.Y = pointer.Y - offset - height;
    return place;
}

std::optional<TColor> SampleColor(const TPickerArea& area, int sampleSize) {
    const int half = sampleSize / 2;
    std::vector<TRGBValue> pixels;
    for (int y = area.Radius - half; y <= area.Radius + half; ++y)
        for (int x = area.Radius - half; x <= area.Radius + half; ++x) {
            // Checked before At, where an x outside the square would index a neighbouring row or
            // leave the vector.
            if (x < 0 || y < 0 || x > 2 * area.Radius || y > 2 * area.Radius) continue;
            if (const std::optional<TRGBValue>& pixel = area.At(x, y)) pixels.push_back(*pixel);
        }
    const std::optional<TRGBValue> mean = AreaMean(pixels);
    if (!mean) return std::nullopt;
    return RGBToColor(mean->R, mean->G, mean->B);
}
