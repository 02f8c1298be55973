#include "app/shell/HistoryActions.h"

#include "app/documents/Document.h"
#include "app/shell/FieldExit.h"
#include "app/shell/FieldUndoKeys.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "core/common/Messages.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

namespace tessaron::app {

HistoryActions::HistoryActions(QUndoGroup& group, QWidget* window) : QObject(window), group_(group), window_(window) {
    // A switch of language reaches the window; the step texts follow it.
    window_->installEventFilter(this);
    new FieldUndoKeys(window);
}

QList<QAction*> HistoryActions::publishedActions() {
    QList<QAction*> actions = publishActions<HistoryActions>(this, {{"Historico1Click", &HistoryActions::Historico1Click}});
    undo_ = new QAction(this);
    undo_->setObjectName("Desfazer1");
    redo_ = new QAction(this);
    redo_->setObjectName("Refazer1");
    connect(undo_, &QAction::triggered, &group_, &QUndoGroup::undo);
    connect(redo_, &QAction::triggered, &group_, &QUndoGroup::redo);
    connect(&group_, &QUndoGroup::canUndoChanged, undo_, &QAction::setEnabled);
    connect(&group_, &QUndoGroup::canRedoChanged, redo_, &QAction::setEnabled);
    connect(&group_, &QUndoGroup::undoTextChanged, this, &HistoryActions::showStepTexts);
    connect(&group_, &QUndoGroup::redoTextChanged, this, &HistoryActions::showStepTexts);
    undo_->setEnabled(group_.canUndo());
    redo_->setEnabled(group_.canRedo());
    showStepTexts();
    return actions << undo_ << redo_;
}

void HistoryActions::showStepTexts() {
    auto named = [](const QString& prefix, const QString& step) {
        return step.isEmpty() ? prefix : prefix + ' ' + step;
    };
    undo_->setText(named(Mensagens::tr("Desfazer", "shell.undo"), group_.undoText()));
    redo_->setText(named(Mensagens::tr("Refazer", "shell.redo"), group_.redoText()));
}

bool HistoryActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::LanguageChange && undo_) {
        for (QUndoStack* stack : group_.stacks()) renameSteps(*stack);
        showStepTexts();
    }
    return QObject::eventFilter(watched, event);
}

void HistoryActions::storeTypingOnOpen(QMenuBar& bar) {
    if (QMenu* menu = bar.findChild<QMenu*>("Editar1"))
        connect(menu, &QMenu::aboutToShow, this, [this] { commitFocusedField(window_); });
}

void HistoryActions::Historico1Click() {
    QDialog history(window_);
    history.setObjectName("Historico");
    history.setWindowTitle(Mensagens::tr("Histórico", "shell.history"));
    auto* layout = new QVBoxLayout(&history);
    auto* view = new QUndoView(&group_, &history);
    view->setObjectName("UndoView");
    // The state the document was opened in, before every step.
    view->setEmptyLabel(Mensagens::tr("<aberto>", "shell.historyOpened"));
    layout->addWidget(view);
    history.resize(320, 400);
    services().execDialog(history);
}

}  // namespace tessaron::app
