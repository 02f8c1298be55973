#pragma once

namespace tessaron::app {

class TForm1;
class TForm9;

// Where the user left the windows, kept in the settings (group "Window") as
// the main window closes: the main window's and the CMD/CNS window's
// geometry, the positions of the splitters, the sprite view's zoom and the
// magnifier's factor. Restoring before the windows are shown gives them back;
// with nothing kept, the windows are as they first appear.
void saveWindowState(const TForm1& main, const TForm9& editor);
// Whether the main window's geometry was there to restore.
bool restoreWindowState(TForm1& main, TForm9& editor);

}  // namespace tessaron::app
