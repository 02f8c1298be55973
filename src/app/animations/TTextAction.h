#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace tessaron::app {

// "Texto da ação": one action as text, edited in a plain memo.
class TTextAction : public QDialog {
    Q_OBJECT
public:
    explicit TTextAction(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1() const { return Memo1_; }

    // Shows the lines (8-bit text; a line may hold line ends of its own) and
    // returns the memo's lines when the dialog closes with OK.
    std::optional<std::vector<std::string>> edit(const std::vector<std::string>& lines);

private:
    QPlainTextEdit* Memo1_;
};

}  // namespace tessaron::app
