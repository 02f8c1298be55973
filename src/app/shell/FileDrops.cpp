#include "app/shell/FileDrops.h"

#include "app/shell/Services.h"
#include "core/common/Messages.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace tessaron::app {

namespace {

QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (data)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

}  // namespace

FileDrops::FileDrops(QWidget& window, std::function<CommandLineOpeners()> openers)
    : QObject(&window), window_(window), openers_(std::move(openers)) {
    window.setAcceptDrops(true);
    // Fields that take dropped text would take a file's name as text: files
    // are the window's wherever they are dropped.
    qApp->installEventFilter(this);
}

FileDrops::~FileDrops() { qApp->removeEventFilter(this); }

void FileDrops::addArea(QWidget& area, QStringList extensions, Take take) {
    areas_.push_back({&area, std::move(extensions), std::move(take)});
}

const FileDrops::Area* FileDrops::areaAt(QPoint at) const {
    QWidget* under = window_.childAt(at);
    for (const Area& area : areas_)
        if (under && area.widget->isVisible() && (area.widget == under || area.widget->isAncestorOf(under)))
            return &area;
    return nullptr;
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &window_) return false;
    switch (type) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (localFiles(drag->mimeData()).isEmpty()) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* dropped = static_cast<QDropEvent*>(event);
        const QStringList files = localFiles(dropped->mimeData());
        if (files.isEmpty()) return false;
        dropped->acceptProposedAction();
        const QPoint at = widget->mapTo(&window_, dropped->position().toPoint());
        QMetaObject::invokeMethod(this, [this, files, at] { drop(files, at); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

void FileDrops::drop(const QStringList& files, QPoint at) {
    const Area* area = areaAt(at);
    QStringList taken, refused;
    for (const QString& file : files)
        if (area && area->extensions.contains(QFileInfo(file).suffix().toLower())) taken << file;
    if (!taken.isEmpty()) area->take(taken);
    for (const QString& file : files)
        if (!taken.contains(file) && OpenCommandLineFile({file}, openers_()) == DocumentKind::None) refused << file;
    if (!refused.isEmpty())
        showMessage(&window_, Mensagens::tr("Estes arquivos não podem ser abertos aqui:\n%1", "shell.cannotOpenHere").arg(refused.join('\n')));
}

}  // namespace tessaron::app
