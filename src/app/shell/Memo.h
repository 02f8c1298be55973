#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <string>
#include <string_view>

namespace tessaron::app {

// A multi-line field of lines of a file (triggers, palette names): a
// fixed-pitch font, both scroll bars, no wrapping.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(const char* name, QWidget* parent);

signals:
    // The memo lost the input focus (never while it is being destroyed).
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// The memo's lines. A last line left empty by a final line break is no line.
QStringList memoLines(const QPlainTextEdit* memo);
void setMemoLines(QPlainTextEdit* memo, const QStringList& lines);

// 8-bit text whose every line ends with CR LF, and its lines.
QStringList linesOfText8(std::string_view text);
std::string text8OfLines(const QStringList& lines);

}  // namespace tessaron::app
