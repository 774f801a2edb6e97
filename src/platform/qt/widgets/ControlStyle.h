#pragma once
// The style some controls draw and measure with: the application's style
// with the few measures of the controls' own. The parts that stay the same
// from paint to paint (a field's frame, a scroll bar's channel and arrow
// buttons, a track bar's channel) are kept as finished pixels and copied,
// and these controls paint their whole rectangle.

class QStyle;

// One instance over its own copy of the application's style, made on first
// use and owned by the application object.
QStyle* ControlStyle();
