#include "shell/FileLabel.h"

#include "shell/Document.h"

#include <QLabel>

namespace tessaron::app {

FileLabel::FileLabel(QLabel* label, Document& document, const QString& text)
    : QObject(label), label_(label), document_(document), text_(text) {
    connect(&document, &Document::modifiedChanged, this, &FileLabel::show);
    show();
}

void FileLabel::setText(const QString& text) {
    text_ = text;
    show();
}

void FileLabel::show() { label_->setText(document_.isModified() ? text_ + " *" : text_); }

}  // namespace tessaron::app
