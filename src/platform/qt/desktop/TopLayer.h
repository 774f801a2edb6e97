#pragma once
// Puts a top-level window into or out of the layer of windows that stay above
// all others.

class QWidget;

// Acts on the live window at once, without hiding, moving or recreating it.
// Before the window is first shown it sets the state it will be shown with,
// so a window switched off here never comes up on top.
void SetWindowTopmost(QWidget* window, bool topmost);

// Whether the window is asked to stay on top.
bool IsWindowTopmost(const QWidget* window);
