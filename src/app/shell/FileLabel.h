#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QLabel;

namespace tessaron::app {

class Document;

// A tab's file-name label: the text the tab gives it, with an asterisk after
// it while the document differs from its file.
class FileLabel : public QObject {
    Q_OBJECT
public:
    FileLabel(QLabel* label, Document& document, const QString& text);

    void setText(const QString& text);
    const QString& text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();

    QLabel* label_;
    Document& document_;
    QString text_;
};

}  // namespace tessaron::app
