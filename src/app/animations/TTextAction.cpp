#include "app/animations/TTextAction.h"

#include "app/shell/DialogButtons.h"
#include "app/shell/Services.h"
#include "core/common/Text8.h"

#include <QPlainTextEdit>

namespace tessaron::app {

TTextAction::TTextAction(QWidget* parent) : QDialog(parent) {
    setObjectName("TTextAction");
    setWindowTitle(QString::fromUtf8("Texto da ação"));
    resize(480, 420);
    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName("Memo1");
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    Memo1_->setFont(font);
    Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeOverOkAndCancel(this, Memo1_, "OK", "Cancela");
}

std::optional<std::vector<std::string>> TTextAction::edit(const std::vector<std::string>& lines) {
    // The memo shows every line end as its own line.
    QStringList shown;
    for (const std::string& line : lines) shown << text8::toQString(line);
    QString text = shown.join('\n');
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    Memo1_->clear();
    Memo1_->setPlainText(text);
    if (services().execDialog(*this) != QDialog::Accepted) return std::nullopt;
    std::vector<std::string> out;
    const QString edited = Memo1_->toPlainText();
    if (edited.isEmpty()) return out;
    for (const QString& line : edited.split('\n')) out.push_back(text8::fromQString(line));
    return out;
}

}  // namespace tessaron::app
