#pragma once
// What Qt leaves undone when the interface runs right to left (Arabic).
//
// Layouts place their items from the right but keep each side margin on the
// side the form gave it: a form that keeps its text 10 px from a frame on
// the left puts it against the frame on the right. followDirection() gives
// every layout under a widget the margins of its form, mirrored while the
// widget runs right to left; the application calls it for each widget as
// it is first shown and when its direction changes.
#include <QString>

class QLayout;
class QWidget;

namespace RightToLeft {

void followDirection(QWidget *widget);
// The same for one layout (and the layouts inside it) of a widget going the
// given way; the margins it has the first time are taken as its form's.
void followDirection(QLayout *layout, bool rightToLeft);

// A style-sheet rule for push buttons with an icon and a text. Right to left
// Qt draws such a text from the far left of the button, against its border
// and away from its icon, unless the sheet names the text's alignment.
QString centredIconAndText();

} // namespace RightToLeft
