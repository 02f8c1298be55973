#pragma once

#include <QObject>

#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tessaron::app {

// The controls that browse one level of records in the CMD/CNS editor: a
// scroll bar whose position is the current record, its counter "%d / %d",
// and the buttons "+" and "-".
class RecordLevel : public QObject {
    Q_OBJECT
public:
    struct Names {
        const char* bar;
        const char* counter;
        const char* add;
        const char* remove;
    };
    // The controls stand in one row from `x`, `y`; change is the level's
    // Change handler, run when the scroll bar moves.
    RecordLevel(QWidget* page, const Names& names, int x, int y, const std::function<void()>& change);

    int position() const;
    // The scroll bar runs over count records; a position beyond them moves
    // back, without showing.
    void setCount(int count);
    // Puts the scroll bar at index and runs the Change handler, also when it
    // stood there.
    void showAt(int index);
    // The counter for the current position.
    void showCounter();

    QScrollBar* bar;
    QLabel* counter;
    QPushButton* add;
    QPushButton* remove;

private:
    std::function<void()> change_;
};

}  // namespace tessaron::app
