#pragma once
// Start-up measurement for the benchmark only. When the environment variable
// TINTORA_BENCH_FIRST_PAINT is set, the first paint of `window` prints
//   first_paint_ns <CLOCK_MONOTONIC nanoseconds>
//   vmhwm_kb <peak resident set size>
// to stdout and ends the process at once, without asking the window whether
// it may close (nothing is saved). Otherwise it does nothing.

class QWidget;

void InstallFirstPaintProbe(QWidget* window);

// Whether the benchmark asked for the measurement.
bool FirstPaintProbeRequested();
