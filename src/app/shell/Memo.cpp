#include "app/shell/Memo.h"

#include "core/common/Text8.h"


namespace tessaron::app {

Memo::Memo(const char* name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    setFont(fixed);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Memo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    emit left();
}

QStringList memoLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    if (text.isEmpty()) return {};
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void setMemoLines(QPlainTextEdit* memo, const QStringList& lines) {
    const QString text = lines.join('\n');
    if (memo->toPlainText() != text) memo->setPlainText(text);
}

QStringList linesOfText8(std::string_view text) {
    QStringList lines;
    while (!text.empty()) {
        const auto end = text.find("\r\n");
        lines << text8::toQString(text.substr(0, end));
        text = end == text.npos ? std::string_view() : text.substr(end + 2);
    }
    return lines;
}

std::string text8OfLines(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines) text += text8::fromQString(line) + "\r\n";
    return text;
}

}  // namespace tessaron::app
