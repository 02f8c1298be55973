#pragma once

#include <QList>
#include <QObject>

class QAction;

namespace tessaron::app {

class SpriteView;

// The entries of "Zoom da imagem": larger, smaller, and one per factor, the
// view's factor checked.
class ViewZoomActions : public QObject {
    Q_OBJECT
public:
    ViewZoomActions(SpriteView& view, QObject* parent);

    QList<QAction*> publishedActions() const { return actions_; }

public slots:
    void AumentarZoomImagemClick();
    void DiminuirZoomImagemClick();

private:
    void showFactor(int factor);

    SpriteView& view_;
    QList<QAction*> actions_;
    QList<QAction*> factors_;
};

}  // namespace tessaron::app
