#pragma once

// Shows the program's messages (MessageBox.h) as message boxes: over the
// parent a caller gives, else over the active window, with the icon and
// buttons of each message and the program's name as the title. The
// application installs them at its start; until then, and in tests, the
// messages go to a sink or the standard error instead.
void InstallMessageBoxes();
