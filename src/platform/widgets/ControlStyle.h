#pragma once
// The style some controls draw and measure with: the application's style with
// the few measures of the controls' own.

class QStyle;

// One instance over its own copy of the application's style, made on first
// use and owned by the application object.
QStyle* ControlStyle();
