#pragma once

#include <QScrollArea>

class QLabel;

namespace tessaron::app {

// The workspace where the current sprite is shown (ScrollBox1): the picture
// ImgView on a background of the user's colour. The axis crosses and the box
// handle join the picture here.
class SpriteView : public QScrollArea {
    Q_OBJECT
public:
    explicit SpriteView(QWidget* parent = nullptr);

    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);
    QLabel* ImgView() const { return imgView_; }

public slots:
    // "Centralizar imagem": places the picture so its axis lies under the cross.
    void Reposicionarimagem1Click();

private:
    QWidget* canvas_;
    QLabel* imgView_;
};

}  // namespace tessaron::app
