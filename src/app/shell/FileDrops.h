#pragma once

#include "app/shell/CommandLine.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace tessaron::app {

// Files dropped on the main window. An area that takes files of some
// extensions (the sprite view its pictures, a tab its own kind) is given
// those dropped on it; any other file of the seven kinds opens as it would
// from the command line (a DEF opens the whole character); the rest are
// refused with a message. The files are taken once the drop is over, so that
// a message does not keep the program they came from waiting.
class FileDrops : public QObject {
    Q_OBJECT
public:
    using Take = std::function<void(const QStringList& files)>;

    FileDrops(QWidget& window, std::function<CommandLineOpeners()> openers);
    ~FileDrops() override;

    // extensions in small letters, without the point. Areas added first win.
    void addArea(QWidget& area, QStringList extensions, Take take);

    // What a drop of these files at that point of the window does.
    void drop(const QStringList& files, QPoint at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Area {
        QWidget* widget;
        QStringList extensions;
        Take take;
    };
    const Area* areaAt(QPoint at) const;

    QWidget& window_;
    std::function<CommandLineOpeners()> openers_;
    std::vector<Area> areas_;
};

}  // namespace tessaron::app
