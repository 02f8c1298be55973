#include "app/shell/FileLabel.h"

#include "app/documents/Document.h"
#include "app/shell/Languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace tessaron::app {

FileLabel::FileLabel(QLabel* label, Document& document, const QString& text)
    : QObject(label), label_(label), document_(document), text_(text) {
    connect(&document, &Document::modifiedChanged, this, &FileLabel::show);
    label_->installEventFilter(this);
    show();
}

bool FileLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::LanguageChange) show();
    return QObject::eventFilter(watched, event);
}

void FileLabel::setText(const QString& text) {
    text_ = text;
    show();
}

// The caption the tab gave ("Sprites:") is a text of the window, in the
// language in use; a file name stays as it is.
void FileLabel::show() {
    const QString shown = QCoreApplication::translate(formName(label_->window()).toUtf8().constData(),
                                                      text_.toUtf8().constData(),
                                                      (label_->objectName() + ".text").toUtf8().constData());
    label_->setText(document_.isModified() ? shown + " *" : shown);
}

}  // namespace tessaron::app
