#pragma once
// A sentence for screen readers alone, such as the colour a paste or a pick
// has taken: polite, where the note of a refusal is an alert. Qt 6.4 has no
// announcement event of its own, so the sentence is a notification (AT-SPI's
// role "notification") that comes to be shown in the window: readers present
// it when it appears, as they present the desktop's notifications, without
// an alert's urgency. It takes no room and draws nothing, so the window looks
// as it did, and it goes again after a few seconds.

class QString;
class QWidget;

// Announces `text` in `window`; a new sentence replaces one still there.
void Announce(QWidget* window, const QString& text);
