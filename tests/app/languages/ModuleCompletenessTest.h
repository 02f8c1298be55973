#pragma once

#include <QObject>
#include <QTranslator>

namespace tessaron::testing {

// The English module carries every text of every window and every message,
// so that a text added without its translation fails here, and its captions
// fit their controls.
class ModuleCompletenessTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyWindowTextIsInTheEnglishModule();
    void everyMessageIsInTheEnglishModule();
    void messagesAreShownThroughTheirIdentifiers();
    void everyEnglishCaptionFitsWhereThePortugueseOneFits();

private:
    QTranslator module_;
};

}  // namespace tessaron::testing
