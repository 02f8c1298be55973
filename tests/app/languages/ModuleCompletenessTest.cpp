#include "ModuleCompletenessTest.h"

#include "FormTexts.h"

#include "app/commands/TForm9.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/Languages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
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

// The captions of every page of every window (one-line labels, check boxes
// and buttons with a text) that `fails`, as "window.control". Captions
// without a name of their own (the labels of edits) are looked at when
// `unnamedToo`, as "window.holder@x,y".
QSet<QString> captionsThat(const std::vector<std::unique_ptr<QWidget>>& windows,
                           const std::function<bool(const QWidget&)>& fails, bool unnamedToo = false) {
    QSet<QString> found;
    for (const auto& window : windows) {
        auto look = [&] {
            QCoreApplication::processEvents();
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const bool named = !w->objectName().isEmpty();
                if (!w->isVisible() || (!named && !unnamedToo) || w->objectName().startsWith("qt_")) continue;
                const auto* label = qobject_cast<QLabel*>(w);
                const auto* button = qobject_cast<QAbstractButton*>(w);
                const bool caption = (label && !label->wordWrap() && !label->text().isEmpty()) ||
                                     (button && !button->text().isEmpty() && (named || !label));
                if (!caption || (!named && !label) || !fails(*w)) continue;
                const QString where = named ? w->objectName()
                                            : QString("%1@%2,%3").arg(w->parentWidget()->objectName()).arg(w->x()).arg(w->y());
                found << app::formName(window.get()) + "." + where;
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
    return found;
}

// A caption that does not fit: narrower than its text, or reaching past the
// right edge of what holds it.
bool cutOff(const QWidget& w) {
    const bool inside = w.parentWidget() == nullptr || w.x() + w.width() <= w.parentWidget()->width();
    return w.sizeHint().width() > w.width() || !inside;
}

// A caption whose text comes within two pixels of another control beside it
// (one placed by position, as most captions are).
bool crowded(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    if (!parent || parent->layout()) return false;
    // Where the text ends: a check box's after its box, from the style; a label's where its size hint says.
    int extent = w.sizeHint().width();
    if (const auto* box = qobject_cast<const QCheckBox*>(&w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        extent = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left() +
                 box->fontMetrics().horizontalAdvance(box->text());
    }
    const QRect text(w.pos(), QSize(std::min(extent, w.width()), w.height()));
    const QRect clearance = text.adjusted(0, 0, 2, 0);
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == &w || !other->isVisible() || other->objectName().isEmpty()) continue;
        const QRect g = other->geometry();
        // Only what stands on the caption's line, to its right.
        if (g.x() > text.x() && g.intersects(clearance)) return true;
    }
    return false;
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
    QStringList names = englishCaptionsThat(windows, cutOff);
    QVERIFY2(names.isEmpty(), qPrintable("English captions cut off by their controls: " + names.join(", ")));
}

void ModuleCompletenessTest::everyEnglishCaptionOfTheMainAndCMDCNSWindowsKeepsClearOfItsNeighbours() {
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<app::TForm1>());
    windows.push_back(std::make_unique<app::TForm9>());
    QStringList names = englishCaptionsThat(windows, crowded, true);
    QVERIFY2(names.isEmpty(), qPrintable("English captions touching the control beside them: " + names.join(", ")));
}

// The captions that fail in English and not in Portuguese, sorted.
QStringList ModuleCompletenessTest::englishCaptionsThat(const std::vector<std::unique_ptr<QWidget>>& windows,
                                                        const std::function<bool(const QWidget&)>& fails,
                                                        bool unnamedToo) {
    const QSet<QString> portuguese = captionsThat(windows, fails, unnamedToo);
    QCoreApplication::installTranslator(&module_);
    for (const auto& window : windows) app::ReloadForm(window.get());
    QSet<QString> english = captionsThat(windows, fails, unnamedToo);
    QCoreApplication::removeTranslator(&module_);
    for (const auto& window : windows) app::ReloadForm(window.get());
    english.subtract(portuguese);
    QStringList names(english.begin(), english.end());
    names.sort();
    return names;
}

}  // namespace tessaron::testing
