#pragma once

#include "sprites/ViewObjects.h"

#include <QImage>
#include <QPoint>
#include <QScrollArea>

#include <vector>

namespace tessaron::app {

// The workspace (ScrollBox1): the current sprite ImgView, the SFF cross Cruz
// on its axis point, the AIR cross CruzAIR at the frame's offset from it, the
// collision boxes and their sizing handle ClsnSizer. The view draws and
// reports: drags move its objects and emit what they mean; the active tab
// turns that into document edits.
class SpriteView : public QScrollArea {
    Q_OBJECT
public:
    explicit SpriteView(QWidget* parent = nullptr);

    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);

    ViewPicture* ImgView() const { return imgView_; }
    CrossMark* Cruz() const { return cruz_; }
    CrossMark* CruzAIR() const { return cruzAir_; }
    SizerHandle* ClsnSizer() const { return sizer_; }

    // The picture, shown 1:1; a null image empties the view.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return imgView_->image(); }

    // The picture moves so that the axis point lies under the SFF cross.
    void placePicture(QPoint axis);
    // The SFF cross moves onto the axis point of the picture where it is.
    void moveCrossToAxis(QPoint axis);
    // The axis point under the SFF cross: what the axis fields show.
    QPoint axis() const { return axis_; }
    // The middle of the SFF cross: the origin of frame offsets and boxes.
    QPoint origin() const;
    // The picture moves by the given distance (a frame's offset).
    void movePictureBy(QPoint distance);
    // The AIR cross stands at offset from the SFF cross.
    void setAirOffset(QPoint offset);
    QPoint airOffset() const { return airOffset_; }
    void raiseCross();
    void raiseAirCross();

    // Faint pictures behind the picture (the onion skin of the AIR tab): each
    // at its top-left, under everything else, passing the mouse through.
    struct Ghost {
        QImage picture;
        QPoint at;
    };
    void setGhosts(const std::vector<Ghost>& ghosts);
    std::vector<GhostPicture*> ghosts() const;

    // Collision boxes, in screen rectangles of the view.
    ClsnShape* addBox(ClsnShape::Kind kind, const QRect& rect);
    void removeBox(ClsnShape* box);
    // Removes every box, hides the handle, clears the selection.
    void clearBoxes();
    // The boxes from the top of the stacking order down.
    std::vector<ClsnShape*> boxesTopDown() const;
    ClsnShape* selectedBox() const { return selected_; }
    // The box becomes the selected one, hatched, on top, with the handle on its corner.
    void selectBox(ClsnShape* box);
    // The handle goes back onto the selected box's corner.
    void placeSizer();

public slots:
    // "Centralizar imagem": both crosses to the middle of the view; the tabs
    // then show their sprite and frame again (centred).
    void Reposicionarimagem1Click();
    // "Exibir Cruz SFF"
    void setCrossVisible(bool visible);

signals:
    void pictureDragged();
    void crossDragged(QPoint axis);
    void crossReleased();
    void airCrossDragged(QPoint offset);
    void airCrossReleased();
    void boxDragged(ClsnShape* box);
    void boxReleased(ClsnShape* box);
    void sizerDragged();
    void sizerReleased();
    // The mouse let go over the picture, at this pixel of it.
    void pictureReleased(QPoint pixel);
    // A click on the empty workspace (ScrollBox1Click).
    void emptyClicked();
    void centred();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ObjDragMouseDown(QWidget* object, QPoint at);
    void ObjDragMouseMove(QWidget* object, QPoint at);
    void released(QWidget* object, QPoint at);
    void followCross();
    void updateCanvasExtent();
    void track(QWidget* object);
    void discard(ClsnShape* box);

    QWidget* canvas_;
    ViewPicture* imgView_;
    CrossMark* cruz_;
    CrossMark* cruzAir_;
    SizerHandle* sizer_;
    ClsnShape* selected_ = nullptr;
    QPoint axis_;
    QPoint airOffset_;
    QPoint pressPoint_;
};

}  // namespace tessaron::app
