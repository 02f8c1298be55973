#pragma once

#include <QObject>

class QMenuBar;

namespace tessaron::app {

// Ctrl+N, Ctrl+O and Ctrl+S belong to "Novo", "Abrir..." and "Salvar..." of
// the active tab's kind: only that kind's menu shows them. Opening a kind's
// menu brings its tab to the front, so the open menu always shows its keys.
class FileShortcuts : public QObject {
    Q_OBJECT
public:
    FileShortcuts(QMenuBar& menus, QObject* parent);

public slots:
    // The keys go to the menu of the tab at index (the organiser's: SFF).
    void follow(int tabIndex);

private:
    QMenuBar& menus_;
};

}  // namespace tessaron::app
