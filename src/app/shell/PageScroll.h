#pragma once

#include <QScrollArea>

namespace tessaron::app {

// The scroll area a tab page of placed controls lies in. The page is as wide
// as the room and as tall as its lowest shown control reaches, or as the room
// where that is taller: it scrolls up and down, never sideways. A control of
// the page that gets the keyboard focus is scrolled into view. The area draws
// no bar of its own (the page's controls fill its width): `rangeChanged` tells
// whoever shows one, through `verticalScrollBar()`.
class PageScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScroll(QWidget* page, QWidget* parent = nullptr);
    ~PageScroll() override;

    // Below the lowest control, as above the highest.
    static constexpr int kMargin = 8;

signals:
    // The range, the page step or the position of the vertical bar changed.
    void rangeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QObject* child);
    void fit();
    int contentHeight() const;

    QMetaObject::Connection focusFollower_;
};

}  // namespace tessaron::app
