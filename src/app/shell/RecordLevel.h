#pragma once

#include <QObject>
#include <QRect>

#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tessaron::app {

// The controls that browse a list of records: a scroll bar whose position is
// the current record, its counter "%d / %d" and, in the CMD/CNS editor, the
// buttons "+" and "-".
class RecordLevel : public QObject {
    Q_OBJECT
public:
    // How the counter numbers the records: the CMD/CNS editor counts them from
    // one ("1 / 3" for the first of three), the tabs of the main window show
    // the position and the last position ("0 / 2").
    enum class Counting { FromOne, FromZero };
    struct Names {
        const char* bar;
        const char* counter;
        const char* add;
        const char* remove;
    };
    // The controls stand in one row from `x`, `y`; change is the level's
    // Change handler, run when the scroll bar moves.
    RecordLevel(QWidget* page, const Names& names, int x, int y, const std::function<void()>& change);
    // A scroll bar and its counter where the page puts them, without buttons.
    RecordLevel(QWidget* page, const char* barName, QRect barAt, const char* counterName, QRect counterAt,
                Counting counting, const std::function<void()>& change);

    int position() const;
    // The scroll bar runs over count records; a position beyond them moves
    // back, without showing.
    void setCount(int count);
    // Puts the scroll bar at index and runs the Change handler, also when it
    // stood there.
    void showAt(int index);
    // Puts the scroll bar at index and shows its counter, without running the
    // Change handler.
    void moveTo(int index);
    // The counter for the current position.
    void showCounter();

    QScrollBar* bar;
    QLabel* counter;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;

private:
    void followBar();

    Counting counting_ = Counting::FromOne;
    std::function<void()> change_;
};

}  // namespace tessaron::app
