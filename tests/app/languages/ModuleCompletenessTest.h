#pragma once

#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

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
    void everyEnglishCaptionOfTheMainAndCMDCNSWindowsKeepsClearOfItsNeighbours();

private:
    QStringList englishCaptionsThat(const std::vector<std::unique_ptr<QWidget>>& windows,
                                    const std::function<bool(const QWidget&)>& fails, bool unnamedToo = false);

    QTranslator module_;
};

}  // namespace tessaron::testing
