#include "app/shell/RecentFiles.h"

#include "app/shell/Languages.h"
#include "app/shell/Services.h"
#include "core/common/Messages.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace tessaron::app {

namespace {

QString keyOf(const QString& list) { return "RecentFiles/" + list; }

void store(const QString& list, const QStringList& files) {
    QSettings("Tessaron", "Tessaron").setValue(keyOf(list), files);
}

}  // namespace

QStringList recentFiles(const QString& list) {
    return QSettings("Tessaron", "Tessaron").value(keyOf(list)).toStringList().mid(0, kRecentLimit);
}

void addRecentFile(const QString& list, const QString& fileName) {
    const QString file = QFileInfo(fileName).absoluteFilePath();
    QStringList files = recentFiles(list);
    files.removeAll(file);
    files.prepend(file);
    store(list, files.mid(0, kRecentLimit));
}

void removeRecentFile(const QString& list, const QString& fileName) {
    QStringList files = recentFiles(list);
    files.removeAll(fileName);
    store(list, files);
}

RecentMenu::RecentMenu(QMenu& shownWith, QMenu& into, QAction* after, std::vector<List> lists, QWidget* messageParent)
    : QObject(&into), into_(into), after_(after), lists_(std::move(lists)), messageParent_(messageParent) {
    // Another window may have changed the lists since: they are read as the menu opens.
    connect(&shownWith, &QMenu::aboutToShow, this, &RecentMenu::refresh);
    refresh();
}

void RecentMenu::refresh() {
    // An entry may be the one whose click brought us here: it goes once that is over.
    for (QAction* entry : std::as_const(entries_)) {
        into_.removeAction(entry);
        entry->deleteLater();
    }
    entries_.clear();
    const QList<QAction*> present = into_.actions();
    const int at = after_ ? int(present.indexOf(after_)) + 1 : int(present.size());
    QAction* before = present.value(at);
    for (const List& list : lists_) {
        if (!entries_.isEmpty() && !recentFiles(list.name).isEmpty()) {
            entries_ << new QAction(&into_);
            entries_.last()->setSeparator(true);
            into_.insertAction(before, entries_.last());
        }
        const FileOpener open = list.opener();
        int number = 0;
        for (const QString& file : recentFiles(list.name)) {
            QString caption = file;
            auto* entry = new QAction(QString("&%1 %2").arg(++number).arg(caption.replace('&', "&&")), &into_);
            entry->setObjectName("Recente" + list.name);
            // A file name, not a text of the window.
            entry->setProperty(kUntranslated, true);
            entry->setData(file);
            entry->setEnabled(bool(open));
            connect(entry, &QAction::triggered, this, [this, name = list.name, open, file] { openEntry(name, open, file); });
            into_.insertAction(before, entry);
            entries_ << entry;
        }
    }
    if (!after_) into_.menuAction()->setEnabled(!entries_.isEmpty());
}

void RecentMenu::openEntry(const QString& list, const FileOpener& open, const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) {
        removeRecentFile(list, fileName);
        showMessage(messageParent_,
                    Mensagens::tr("O arquivo %1 não existe mais e foi retirado dos arquivos recentes.", "shell.recentGone").arg(fileName));
    } else {
        open(fileName);
    }
    refresh();
}

}  // namespace tessaron::app
