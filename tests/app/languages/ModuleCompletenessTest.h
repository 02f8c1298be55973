#pragma once

#include <QObject>
#include <QTranslator>

namespace tessaron::testing {

// The English module carries every text of every window and every message,
// so that a text added without its translation fails here.
class ModuleCompletenessTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyWindowTextIsInTheEnglishModule();
    void everyMessageIsInTheEnglishModule();
    void messagesAreShownThroughTheirIdentifiers();

private:
    QTranslator module_;
};

}  // namespace tessaron::testing
