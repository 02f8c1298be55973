#pragma once

#include "app/shell/CommandLine.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tessaron::app {

// The files last opened or saved, newest first, kRecentLimit to a list, kept
// in the settings (group "RecentFiles", one key per list: "SFF", "ACT",
// "SND", "AIR", "CMD", "CNS", "DEF" and "Char") so that the other windows and
// the next start see them.
inline constexpr int kRecentLimit = 8;
// The list of a kind's files: named as the kind.
inline QString recentList(DocumentKind kind) {
    const std::string_view name = documentKindRow(kind).name;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
QStringList recentFiles(const QString& list);
// The file goes to the front of the list (once), the oldest beyond the limit go.
void addRecentFile(const QString& list, const QString& fileName);
void removeRecentFile(const QString& list, const QString& fileName);

// A document's file, from the moment it is read or saved, heads the list.
template <class Doc>
void followRecentFile(const Doc& document, DocumentKind kind) {
    QObject::connect(&document, &Doc::fileNameChanged, [list = recentList(kind)](const QString& fileName) {
        if (!fileName.isEmpty()) addRecentFile(list, fileName);
    });
}

// Lists in a menu: every file is an entry that opens it; a file that is no
// longer there leaves its list with a message. The entries are made anew
// each time `shownWith` is about to show; they go into `into` after `after`
// (or make up the whole of `into`, whose entry in its parent menu is then
// disabled while there are none). The opener is asked for as the menu opens;
// while there is none, the list's entries are disabled.
class RecentMenu : public QObject {
    Q_OBJECT
public:
    struct List {
        QString name;
        std::function<FileOpener()> opener;
    };
    RecentMenu(QMenu& shownWith, QMenu& into, QAction* after, std::vector<List> lists, QWidget* messageParent);

    void refresh();

private:
    void openEntry(const QString& list, const FileOpener& open, const QString& fileName);

    QMenu& into_;
    QAction* after_;
    std::vector<List> lists_;
    QWidget* messageParent_;
    QList<QAction*> entries_;
};

}  // namespace tessaron::app
