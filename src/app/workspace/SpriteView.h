#pragma once

#include "app/workspace/ViewObjects.h"
#include "core/sprites/ViewZoom.h"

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
//
// Every position, distance and rectangle the view takes and gives is in view
// pixels (ViewZoom): the picture's own pixels, as the workspace lays them out
// at 1×. The zoom only changes where the objects' widgets stand on the
// screen; the crosses and the handle keep their size and mark the enlarged
// points. At 1× view pixels are the widgets' own.
class SpriteView : public QScrollArea {
    Q_OBJECT
public:
    explicit SpriteView(QWidget* parent = nullptr);

    QColor backgroundColour() const;
    void setBackgroundColour(const QColor& colour);

    // The view's objects, for reading them as they stand on the screen; the
    // tabs change them through the operations below.
    ViewPicture* ImgView() const { return imgView_; }
    CrossMark* Cruz() const { return cruz_; }
    CrossMark* CruzAIR() const { return cruzAir_; }
    SizerHandle* ClsnSizer() const { return sizer_; }

    // The picture, shown at the zoom; a null image empties the view.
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
    // The top-left corners of the SFF cross and of the picture.
    QPoint crossTopLeft() const { return crossAt_; }
    QPoint pictureTopLeft() const { return pictureAt_; }
    // The view pixel at the top-left of the visible part of the workspace.
    QPoint visibleTopLeft() const;
    // The picture moves by the given distance (a frame's offset).
    void movePictureBy(QPoint distance);
    // The AIR cross stands at offset from the SFF cross.
    void setAirOffset(QPoint offset);
    QPoint airOffset() const { return airOffset_; }
    // The AIR cross shown above the SFF cross (the AIR tab in front), or
    // hidden with the SFF cross back on top.
    void showAirCross();
    void hideAirCross();
    // "Exibir Cruz AIR": shows or hides the AIR cross where it stands.
    void setAirCrossVisible(bool visible);

    // The colour picker: while armed, the picture shows a cross cursor; the
    // tab that armed it takes the pixel of the next pictureReleased.
    void armPicker(bool armed);
    bool pickerArmed() const { return pickerArmed_; }

    // Faint pictures behind the picture (the onion skin of the AIR tab): each
    // at its top-left, under everything else, passing the mouse through,
    // colour 0 left out. While there are any, the picture leaves out its own
    // colour 0 too, so that they show through its background.
    struct Ghost {
        QImage picture;
        QPoint at;
    };
    void setGhosts(const std::vector<Ghost>& ghosts);
    std::vector<GhostPicture*> ghosts() const;

    // Collision boxes; a box's rectangle is its area().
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

    // The zoom factor, one of kViewZoomFactors; 1 at first.
    int zoom() const { return zoom_.factor; }

public slots:
    // "Centralizar imagem": both crosses to the middle of the view; the tabs
    // then show their sprite and frame again (centred).
    void Reposicionarimagem1Click();
    // "Exibir Cruz SFF"
    void setCrossVisible(bool visible);
    // A factor outside kViewZoomFactors is ignored. The axis point under the
    // SFF cross stays there.
    void setZoom(int factor);
    void zoomIn();
    void zoomOut();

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
    void zoomChanged(int factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ctrl and the wheel zoom; the wheel alone scrolls.
    void wheelEvent(QWheelEvent* event) override;

private:
    void ObjDragMouseDown(QWidget* object, QPoint pointer);
    void ObjDragMouseMove(QWidget* object, QPoint pointer);
    void released(QWidget* object, QPoint at);
    // Each widget goes where its view position stands on the screen.
    void placePictureWidget();
    void placeCrosses();
    void placeBox(ClsnShape* box);
    void placeSizerWidget();
    void placeGhost(GhostPicture* ghost);
    void updateCanvasExtent();
    void track(QWidget* object);
    void discard(ClsnShape* box);
    // Where the dragged object stood when pressed, in view pixels.
    QPoint dragStart(QWidget* object) const;

    QWidget* canvas_;
    ViewPicture* imgView_;
    CrossMark* cruz_;
    CrossMark* cruzAir_;
    SizerHandle* sizer_;
    ClsnShape* selected_ = nullptr;
    ViewZoom zoom_;
    QPoint pictureAt_;  // the picture's top-left
    QPoint crossAt_;    // the SFF cross's top-left
    QPoint airOffset_;  // the AIR cross's top-left from the SFF cross's
    QPoint sizerAt_;    // the corner the handle marks
    QPoint axis_;
    // The drag: the pointer on the screen at the press, and where the object stood.
    QPoint pressPointer_;
    QPoint pressAt_;
    int wheelSteps_ = 0;
    bool pickerArmed_ = false;
};

}  // namespace tessaron::app
