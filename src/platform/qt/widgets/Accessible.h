#pragma once
// What screen readers are told of the sliders and the read-only fields,
// where Qt's own interfaces would say it wrongly: every slider (the scroll
// bars too) is a slider whose value is read in the user's unit, and a
// read-only field is read-only, not editable, and reads its value without
// the blanks that pad it.

#include "platform/core/ControlProperties.h"

#include <QString>

// The value a screen reader reads for a position, in its unit.
double AccessibleValue(TValueUnit unit, int position);

// That value with its unit, in the user's language ("75 %", "120 degrees");
// a plain number has no text of its own: empty.
QString AccessibleValueText(TValueUnit unit, int position);

// Tells screen readers that a slider's value text has changed.
class QObject;
void NotifyValueText(QObject* slider);

// Installs the factory of these interfaces, once; the controls call it when
// they are made.
void InstallAccessibleFactory();
