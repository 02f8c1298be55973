#pragma once

#include "app/shell/CommandLine.h"

#include <QStringList>

#include <chrono>
#include <memory>

class QApplication;

namespace tessaron::app {

class TForm1;
class TForm4;
class TForm9;
class TSobreDlg;

// The program's start: splash, windows, the association question, the
// command-line file, then the event loop until the main window closes.
class Startup {
public:
    Startup();
    ~Startup();

    // Everything before the event loop. arguments exclude the program itself.
    void begin(const QStringList& arguments, std::chrono::milliseconds splashTime = std::chrono::seconds(1));
    // Shows the main window where it was left (the first time maximised) and runs the event loop.
    int exec(QApplication& app);

    TForm1* mainWindow() const { return main_.get(); }
    TForm9* commandEditor() const { return form9_.get(); }
    TSobreDlg* aboutBox() const { return about_; }
    DocumentKind commandLineKind() const { return commandLineKind_; }

    // Sets the application up and runs it: the body of main().
    static int run(QApplication& app);

private:
    CommandLineOpeners openers();

    std::unique_ptr<TForm1> main_;
    std::unique_ptr<TForm9> form9_;
    TSobreDlg* about_ = nullptr;
    DocumentKind commandLineKind_ = DocumentKind::None;
    bool restoredGeometry_ = false;
};

}  // namespace tessaron::app
