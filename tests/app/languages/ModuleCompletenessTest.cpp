#include "ModuleCompletenessTest.h"

#include "FormTexts.h"

#include "shell/Languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace tessaron::testing {

namespace {

const QString kModule = QStringLiteral(TESSARON_LANGUAGE_DIR "/tessaron.eng");

// An element's text as lupdate writes it: characters it cannot put in XML
// (a carriage return) stand as <byte value="xd"/>.
QString tsText(QXmlStreamReader& xml) {
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        else if (xml.isEndElement()) --depth;
        else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
        }
    }
    return text;
}

// Every text the translation tools find in the program's sources: the
// messages (Mensagens::tr, QT_TRANSLATE_NOOP3) and the other tr() texts.
QList<ModuleText> sourceTexts(QString& problem) {
    QTemporaryDir dir;
    const QString ts = dir.filePath("found.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(TESSARON_LUPDATE, {"-silent", "-I", TESSARON_SOURCE_DIR "/src/core", "-locations", "none",
                                     TESSARON_SOURCE_DIR "/src", "-ts", ts});
    if (!lupdate.waitForFinished(300000) || lupdate.exitCode() != 0) {
        problem = "lupdate failed: " + QString::fromLocal8Bit(lupdate.readAll());
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "lupdate wrote nothing";
        return {};
    }
    QList<ModuleText> texts;
    QXmlStreamReader xml(&file);
    ModuleText t;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) t.context = tsText(xml);
        else if (xml.name() == QLatin1String("message")) t.source = t.key = QString();
        else if (xml.name() == QLatin1String("source")) t.source = tsText(xml);
        else if (xml.name() == QLatin1String("comment")) t.key = tsText(xml);
        else if (xml.name() == QLatin1String("translation")) texts << t;
    }
    return texts;
}

// The captions that do not fit (a one-line label, a check box or a button
// narrower than its text, or reaching past the right edge of what holds it),
// as "window.control", in every page of every window.
QSet<QString> captionsCutOff(const std::vector<std::unique_ptr<QWidget>>& windows) {
    QSet<QString> cut;
    for (const auto& window : windows) {
        auto look = [&] {
            QCoreApplication::processEvents();
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->objectName().isEmpty()) continue;
                const auto* label = qobject_cast<QLabel*>(w);
                const auto* button = qobject_cast<QAbstractButton*>(w);
                const bool caption = (label && !label->wordWrap() && !label->text().isEmpty()) ||
                                     (button && !button->text().isEmpty());
                const bool inside = w->parentWidget() == nullptr || w->x() + w->width() <= w->parentWidget()->width();
                if (caption && (w->sizeHint().width() > w->width() || !inside))
                    cut << app::formName(window.get()) + "." + w->objectName();
            }
        };
        window->show();
        look();
        for (QStackedWidget* pages : window->findChildren<QStackedWidget*>())
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                look();
            }
        window->hide();
    }
    return cut;
}

}  // namespace

void ModuleCompletenessTest::init() {
    QVERIFY2(module_.load(kModule), qPrintable("no English module at " + kModule));
}

void ModuleCompletenessTest::everyWindowTextIsInTheEnglishModule() {
    const QList<ModuleText> texts = everyFormText();
    // The writer that keeps the module's window texts in step with the code
    // (scripts/update-translations) runs here.
    if (const QString file = qEnvironmentVariable("TESSARON_WRITE_FORM_TEXTS"); !file.isEmpty())
        QVERIFY(writeTs(file, texts));
    QVERIFY(texts.size() > 300);
    const QList<ModuleText> missing = untranslated(module_, texts);
    QVERIFY2(missing.isEmpty(), qPrintable(QString("%1 window texts have no English translation; add them to "
                                                   "translations/tessaron_en_forms.ts:\n%2")
                                               .arg(missing.size())
                                               .arg(asTsEntries(missing))));
}

void ModuleCompletenessTest::everyMessageIsInTheEnglishModule() {
    QString problem;
    const QList<ModuleText> texts = sourceTexts(problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(texts.size() > 100);
    const QList<ModuleText> missing = untranslated(module_, texts);
    QVERIFY2(missing.isEmpty(), qPrintable(QString("%1 messages have no English translation; run "
                                                   "scripts/update-translations and translate them in "
                                                   "translations/tessaron_en.ts:\n%2")
                                               .arg(missing.size())
                                               .arg(asTsEntries(missing))));
}

// A message written as a literal would pass the module by: every text a
// message box or a core error shows comes through Mensagens::tr (the fixed
// suffixes " Bytes." and " Kbytes." and the caption "Tessaron" apart).
void ModuleCompletenessTest::messagesAreShownThroughTheirIdentifiers() {
    // A call of showMessage, ask or throw Error up to its end.
    static const QRegularExpression call(R"((showMessage|\bask|throw\s+\w*Error)\s*\((?:[^;]|;(?!\s*$))*?\);)",
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression allowed(R"(Mensagens::tr\("(?:[^"\\]|\\.)*",\s*"[^"]*"\)|"Tessaron"|" K?bytes\."|\d)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression literal(R"("(?:[^"\\]|\\.)*[A-Za-z](?:[^"\\]|\\.)*")");
    QStringList found;
    QDirIterator files(TESSARON_SOURCE_DIR "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            // Usage lines stay as they are in every language.
            if (match.captured(1).contains("UsageError")) continue;
            QString rest = match.captured(0);
            rest.remove(allowed);
            if (rest.contains(literal))
                found << QString("%1:%2: %3")
                             .arg(file.fileName().mid(qsizetype(sizeof(TESSARON_SOURCE_DIR))))
                             .arg(text.left(match.capturedStart()).count('\n') + 1)
                             .arg(match.captured(0).simplified());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable("messages written as literals; give them an identifier with "
                                         "Mensagens::tr(text, id):\n" + found.join('\n')));
}

}  // namespace tessaron::testing

namespace tessaron::testing {

// The English texts are longer than the Portuguese ones here and there; a
// caption the module makes too long for its control would be cut off on
// screen.
void ModuleCompletenessTest::everyEnglishCaptionFitsWhereThePortugueseOneFits() {
    const auto windows = everyWindow();
    const QSet<QString> portuguese = captionsCutOff(windows);
    QCoreApplication::installTranslator(&module_);
    for (const auto& window : windows) app::ReloadForm(window.get());
    QSet<QString> english = captionsCutOff(windows);
    QCoreApplication::removeTranslator(&module_);
    english.subtract(portuguese);
    QStringList names(english.begin(), english.end());
    names.sort();
    QVERIFY2(names.isEmpty(), qPrintable("English captions cut off by their controls: " + names.join(", ")));
}

}  // namespace tessaron::testing
