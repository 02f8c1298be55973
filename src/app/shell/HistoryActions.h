#pragma once

#include <QList>
#include <QObject>

class QAction;
class QEvent;
class QMenuBar;
class QUndoGroup;
class QWidget;

namespace tessaron::app {

// The "Editar" menu's entries over a window's undo group: "Desfazer" and
// "Refazer" (Desfazer1, Refazer1), which name the step they take back or do
// again, and "Histórico..." (Historico1Click), the group's active history in
// a dialog. The main window and the CMD/CNS window each have one.
class HistoryActions : public QObject {
    Q_OBJECT
public:
    HistoryActions(QUndoGroup& group, QWidget* window);

    QList<QAction*> publishedActions();
    // Opening the bar's "Editar" menu first stores the field being typed in,
    // so that "Desfazer" names, and takes back, what was typed.
    void storeTypingOnOpen(QMenuBar& bar);

public slots:
    void Historico1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Desfazer <step>" and "Refazer <step>" in the language in use.
    void showStepTexts();

    QUndoGroup& group_;
    QWidget* window_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

}  // namespace tessaron::app
