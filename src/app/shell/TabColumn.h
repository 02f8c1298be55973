#pragma once

#include <QPointer>
#include <QWidget>

class QScrollBar;
class QVBoxLayout;

namespace tessaron::app {

class PageScroll;
class TNoteBook;

// The left pane of the main window: the tab control and, beside its page, the
// bar `PageScrollBar` that scrolls a page taller than its room. The controls
// of a page fill the tab's width, so the bar stands outside the tab control
// rather than over them; while it shows, the pane is to be as much wider,
// which whoever sizes the pane hears from `barShownChanged`.
class TabColumn : public QWidget {
    Q_OBJECT
public:
    TabColumn(TNoteBook& book, QWidget* parent = nullptr);

    // The width the bar takes beside the tab control; 0 while it is hidden.
    int barWidth() const;

signals:
    void barShownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(int index);
    void showRange();

    TNoteBook& book_;
    QScrollBar* bar_;
    QVBoxLayout* barSide_;
    QPointer<PageScroll> scroll_;
};

}  // namespace tessaron::app
