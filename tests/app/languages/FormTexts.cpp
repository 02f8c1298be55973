/*
 * Gathers the texts of the windows and file dialogs, finds those a translator has no words for,
 * and writes them as .ts XML. Context, source and key together identify a text in each of these
 * steps. everyFormText builds the windows and reads them, untranslated filters the result, and
 * asTsEntries and writeTs share one entry writer. writeTs first reads the existing file, so that
 * its translations can be carried into the new one.
 */
#include "FormTexts.h"

#include "app/animations/TPrevGIF.h"
#include "app/animations/TTextAction.h"
#include "app/commands/TForm9.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TForm4.h"
#include "app/mainwindow/TForm5.h"
#include "app/mainwindow/TSobreDlg.h"
#include "app/mainwindow/VerificarCharDlg.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/Languages.h"
#include "app/sprites/TDuplicarSprDlg.h"
#include "app/sprites/TSFFFormatOpt.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tessaron::testing {

// A window class not listed here has its texts left out of everyFormText. The caller owns the
// windows, and a QApplication must exist before they are made.
std::vector<std::unique_ptr<QWidget>> everyWindow() {
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<app::TForm1>());
    windows.push_back(std::make_unique<app::TForm9>());
    windows.push_back(std::make_unique<app::TForm4>());
    windows.push_back(std::make_unique<app::TForm5>());
    windows.push_back(std::make_unique<app::TSobreDlg>());
    windows.push_back(std::make_unique<app::TDuplicarSprDlg>());
    windows.push_back(std::make_unique<app::TPrevGIF>());
    windows.push_back(std::make_unique<app::TTextAction>());
    windows.push_back(std::make_unique<app::TSFFFormatOpt>());
    windows.push_back(std::make_unique<app::VerificarCharDlg>());
    return windows;
}

QList<ModuleText> everyFormText() {
    QList<ModuleText> texts;
    // Drops a text only when context, source and key are all equal. The same words under another
    // key stay, since they may need another translation.
    auto add = [&texts](const ModuleText& t) {
        if (!texts.contains(t)) texts << t;
    };
    for (const auto& window : everyWindow()) {
        const QString context = app::formName(window.get());
        app::forEachFormText(window.get(), [&](const app::FormText& t) { add({context, t.text, t.key}); });
    }
    for (const app::FileDialogDef& d : app::fileDialogDefs()) {
        // Dialog texts go under the main window's context with a key made from the dialog's name:
        // one called AbrPCXDlg gives "AbrPCXDlg.Title" and "AbrPCXDlg.Filter".
        add({"TForm1", QString::fromUtf8(d.title), QString(d.name) + ".Title"});
        add({"TForm1", QString::fromUtf8(d.filter), QString(d.name) + ".Filter"});
    }
    return texts;
}

QList<ModuleText> untranslated(const QTranslator& module, const QList<ModuleText>& texts) {
    QList<ModuleText> missing;
    for (const ModuleText& t : texts)
        if (module.translate(t.context.toUtf8().constData(), t.source.toUtf8().constData(), t.key.toUtf8().constData())
                .isEmpty())
            missing << t;
    return missing;
}

namespace {

// Text with its carriage returns kept: a reader would take a bare one for a
// line end.
void writeText(QXmlStreamWriter& xml, const QString& text) {
    // A text without a carriage return gives one part and no reference. "a\r\nb" gives "a" and
    // "\nb", written as a, the reference &#13;, a line feed and b.
    const QStringList parts = text.split('\r');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) xml.writeEntityReference("#13");
        xml.writeCharacters(parts[i]);
    }
}

void writeElement(QXmlStreamWriter& xml, const QString& name, const QString& text) {
    xml.writeStartElement(name);
    writeText(xml, text);
    xml.writeEndElement();
}

void writeEntry(QXmlStreamWriter& xml, const ModuleText& t, const QString& translation) {
    xml.writeStartElement("message");
    writeElement(xml, "source", t.source);
    writeElement(xml, "comment", t.key);
    xml.writeStartElement("translation");
    // Attributes have to be written before any text of the element, so this comes ahead of
    // writeText.
    if (translation.isEmpty()) xml.writeAttribute("type", "unfinished");
    writeText(xml, translation);
    xml.writeEndElement();
    xml.writeEndElement();
}

// The hash key of writeTs. Old entries are stored and looked up through this same function, so
// both sides agree on what makes a text the same.
QString key(const ModuleText& t) { return t.context + '\n' + t.source + '\n' + t.key; }

}  // namespace

// Gives a fragment without root element or document start. The context stands in a comment before
// each entry, as there is no context element to carry it.
QString asTsEntries(const QList<ModuleText>& texts) {
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    for (const ModuleText& t : texts) {
        xml.writeComment(" " + t.context + " ");
        writeEntry(xml, t, {});
    }
    return out;
}

bool writeTs(const QString& file, const QList<ModuleText>& texts) {
    QHash<QString, QString> kept;
    QFile old(file);
    // A file that is not there yet leaves the hash empty, and its texts are then all written as
    // unfinished.
    if (old.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&old);
        ModuleText t;
        QString translation;
        while (!xml.atEnd()) {
            xml.readNext();
            // An entry is stored at the end of its message, when its children have been read.
            // readElementText consumes their end tags, so they do not turn up here.
            if (!xml.isStartElement()) {
                if (xml.isEndElement() && xml.name() == QLatin1String("message")) kept.insert(key(t), translation);
                continue;
            }
            // The context name holds for the messages that follow it, while the other fields are
            // cleared at each message, so one without a comment does not inherit the key before
            // it.
            if (xml.name() == QLatin1String("name")) t.context = xml.readElementText();
            else if (xml.name() == QLatin1String("message")) t.source = t.key = translation = QString();
            else if (xml.name() == QLatin1String("source")) t.source = xml.readElementText();
            else if (xml.name() == QLatin1String("comment")) t.key = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) translation = xml.readElementText();
        }
    }
    // The writing loop opens a new context whenever the name changes, so equal names must stand
    // together. The stable sort keeps the given order within each context.
    QList<ModuleText> sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ModuleText& a, const ModuleText& b) { return a.context < b.context; });
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // before that leaves the old file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", "en");
    xml.writeAttribute("sourcelanguage", "pt_BR");
    // Has no step of its own: the inner loop moves i on, and it takes at least one entry because
    // the name was read from that very entry.
    for (qsizetype i = 0; i < sorted.size();) {
        xml.writeStartElement("context");
        xml.writeTextElement("name", sorted[i].context);
        const QString context = sorted[i].context;
        for (; i < sorted.size() && sorted[i].context == context; ++i)
            writeEntry(xml, sorted[i], kept.value(key(sorted[i])));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // False when an earlier write failed or the file could not be replaced.
    return out.commit();
}

}  // namespace tessaron::testing
