#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;

namespace tessaron::app {

class SpriteTab;
class Workspace;

// The SFF menu's commands over a sprite's picture or over many sprites:
// cropping, "Otimizar", importing and exporting many pictures, and the way
// to the organiser.
class SpriteBatchCommands : public QObject {
    Q_OBJECT
public:
    SpriteBatchCommands(Workspace& workspace, SpriteTab& tab);

    QList<QAction*> publishedActions();
    // What "Inserir várias imagens..." does with the files chosen (files dropped on the view too).
    void insertPictures(const QStringList& files);

public slots:
    void OtimzarClick();
    void CortarClick();
    void CortarTodosClick();
    void Inserirvriasimagens1Click();
    void Salvartodasasimagens1Click();
    void Organizadordesprites1Click();

private:
    QWidget* window() const;

    Workspace& workspace_;
    SpriteTab& tab_;
};

}  // namespace tessaron::app
