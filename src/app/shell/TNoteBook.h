#pragma once

#include <QWidget>

#include <vector>

class QStackedWidget;
class QTabBar;

namespace tessaron::app {

class PageScroll;
class TabRows;

// The tab control of the main window. Unlike QTabWidget its tabs can wrap onto
// several rows, the row of the active tab lying next to the page; on one row
// it is a plain tab bar that scrolls. A page of placed controls lies in a
// PageScroll, so that the controls below the room are reached; a page with a
// layout of its own fits any room itself.
class TNoteBook : public QWidget {
    Q_OBJECT
public:
    explicit TNoteBook(QWidget* parent = nullptr);

    int addTab(QWidget* page, const QString& caption);
    int count() const;
    int currentIndex() const;
    // The page as it was added, also where a PageScroll holds it.
    QWidget* widget(int index) const;
    QWidget* currentWidget() const;
    // The area that scrolls the page; none for a page that fits itself.
    PageScroll* pageScroll(int index) const;
    // Where the pages are shown, below the tabs.
    QWidget* pageArea() const;
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);

    void setMultiLine(bool on);
    bool multiLine() const;
    int rowCount() const;
    QRect tabRect(int index) const;  // in this widget's coordinates

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

private:
    TabRows* rows_;
    QTabBar* row_;
    QStackedWidget* pages_;
};

class TabRows : public QWidget {
    Q_OBJECT
public:
    explicit TabRows(QWidget* parent);

    void addTab(const QString& caption);
    void setCaption(int index, const QString& caption);
    void setCurrent(int index);
    void setMultiLine(bool on);
    bool multiLine() const { return multiLine_; }
    int rowCount() const { return rows_; }
    int count() const { return int(captions_.size()); }
    QString caption(int index) const { return captions_.at(std::size_t(index)); }
    QRect tabRect(int index) const { return rects_.at(std::size_t(index)); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rowHeight() const;
    int naturalWidth(int index) const;
    void layoutTabs();

    std::vector<QString> captions_;
    std::vector<QRect> rects_;
    std::vector<int> rowOf_;
    int current_ = -1;
    int rows_ = 1;
    bool multiLine_ = false;
};

}  // namespace tessaron::app
