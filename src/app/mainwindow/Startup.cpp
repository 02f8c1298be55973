#include "app/mainwindow/Startup.h"

#include "app/commands/TForm9.h"
#include "app/mainwindow/Artwork.h"
#include "app/mainwindow/Associations.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TForm4.h"
#include "app/mainwindow/TForm5.h"
#include "app/mainwindow/TSobreDlg.h"
#include "app/mainwindow/WindowState.h"
#include "app/shell/Languages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>

#include <thread>

namespace tessaron::app {

Startup::Startup() = default;
Startup::~Startup() = default;

CommandLineOpeners Startup::openers() {
    // The main window's rows include OpenCMD and OpenCNS of the CMD/CNS
    // editor it was given. A row left empty opens nothing.
    return main_->openers();
}

void Startup::begin(const QStringList& arguments, std::chrono::milliseconds splashTime) {
    // Every window is built in the language taken here.
    takeStartupLanguage();
    auto splash = std::make_unique<TForm4>();
    splash->showPainted();
    // The windows are made and the command-line file is read while the
    // splash shows.
    QElapsedTimer shown;
    shown.start();

    main_ = std::make_unique<TForm1>();
    about_ = new TSobreDlg(main_.get());
    main_->setAboutBox(about_);
    main_->setLanguageDialog(new TForm5(main_.get()));
    // The duplicate-sprite, GIF preview, action-text and
    // palette-format dialogs are made here, in that order, as they arrive.

    askToAssociateFiles(splash.get());

    form9_ = std::make_unique<TForm9>(main_->workspace().documents());
    form9_->setWindowIcon(Artwork::windowIcon());
    restoredGeometry_ = restoreWindowState(*main_, *form9_);
    QObject::connect(main_.get(), &TForm1::closed, main_.get(), [this] { saveWindowState(*main_, *form9_); });
    form9_->show();
    main_->setCommandEditor(form9_.get());

    commandLineKind_ = OpenCommandLineFile(arguments, openers());

    // The splash stays for its time whatever the machine's speed; nothing is
    // handled meanwhile.
    while (shown.elapsed() <= splashTime.count())
        std::this_thread::sleep_for(std::chrono::milliseconds(splashTime.count() - shown.elapsed() + 1));
}

int Startup::exec(QApplication& app) {
    QObject::connect(main_.get(), &TForm1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // Where the user left it; the first time centred, so that leaving the
    // maximised state brings it back there.
    if (restoredGeometry_) {
        main_->show();
        return app.exec();
    }
    if (const QScreen* screen = main_->screen())
        main_->move(screen->availableGeometry().center() - main_->rect().center());
    main_->showMaximized();
    return app.exec();
}

int Startup::run(QApplication& app) {
    QApplication::setApplicationName("Tessaron");
    QGuiApplication::setDesktopFileName("tessaron");
    QApplication::setWindowIcon(Artwork::windowIcon());
    Startup startup;
    startup.begin(QApplication::arguments().mid(1));
    return startup.exec(app);
}

}  // namespace tessaron::app
