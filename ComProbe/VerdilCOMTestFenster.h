#pragma once
// The window of the form: "VerdilCOM Test" with the buttons "Starten", which runs
// the form's click, and "Beenden", which ends the program. The only part of the
// client that sees the window toolkit.

namespace ComProbe {

class VerdilCOMTest;

// Shows the window and handles its events until "Beenden" is clicked or the
// window is closed; the form is lent for that time. The exit status 0; without
// a display the toolkit ends the program with its message and status 1.
int ZeigeFenster(VerdilCOMTest& form);

} // namespace ComProbe
