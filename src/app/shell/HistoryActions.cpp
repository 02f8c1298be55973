#include "shell/HistoryActions.h"

#include "common/Messages.h"
#include "shell/FieldExit.h"
#include "shell/PublishedActions.h"
#include "shell/Services.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QUndoGroup>
#include <QUndoView>
#include <QVBoxLayout>

namespace tessaron::app {

HistoryActions::HistoryActions(QUndoGroup& group, QWidget* window) : QObject(window), group_(group), window_(window) {}

QList<QAction*> HistoryActions::publishedActions() {
    QList<QAction*> actions = publishActions<HistoryActions>(this, {{"Historico1Click", &HistoryActions::Historico1Click}});
    // The prefixes are taken in the language of the start; the step names in
    // the language in use when each step is made.
    QAction* undo = group_.createUndoAction(this, Mensagens::tr("Desfazer", "shell.undo"));
    undo->setObjectName("Desfazer1");
    QAction* redo = group_.createRedoAction(this, Mensagens::tr("Refazer", "shell.redo"));
    redo->setObjectName("Refazer1");
    return actions << undo << redo;
}

void HistoryActions::storeTypingOnOpen(QMenuBar& bar) {
    if (QMenu* menu = bar.findChild<QMenu*>("Editar1"))
        connect(menu, &QMenu::aboutToShow, this, [this] { commitFocusedField(window_); });
}

void HistoryActions::Historico1Click() {
    QDialog history(window_);
    history.setObjectName("Historico");
    history.setWindowTitle(QString::fromUtf8("Histórico"));
    auto* layout = new QVBoxLayout(&history);
    auto* view = new QUndoView(&group_, &history);
    view->setObjectName("UndoView");
    view->setEmptyLabel(QString::fromUtf8("<aberto>"));
    layout->addWidget(view);
    history.resize(320, 400);
    services().execDialog(history);
}

}  // namespace tessaron::app
