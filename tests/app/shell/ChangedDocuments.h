#pragma once

#include "AppTesting.h"
#include "Corpus.h"

#include "app/commands/TForm9.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/Document.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/CommandLine.h"

#include <QFileInfo>
#include <QString>
#include <QTest>

#include <functional>

// Each kind of KFM's files with the document it opens into and an edit that
// changes that document: what the recent-files menus and dropped files must
// ask about before replacing it.
namespace tessaron::testing {

struct ChangedKind {
    const char* list;  // the recent-files list the file is in
    const char* file;  // in the corpus
    // Opens the file as the command line does (a DEF alone for "DEF").
    bool (*open)(app::TForm1& main, const QString& file);
    app::Document& (*document)(app::TForm1& main, app::TForm9& editor);
    void (*edit)(app::TForm1& main, app::TForm9& editor);

    QString path() const { return QFileInfo(corpusFile(QString("kfm/") + file)).absoluteFilePath(); }
    QString question() const { return QString::fromUtf8("Salvar as alterações em %1?").arg(file); }
};

inline const ChangedKind kChangedKinds[] = {
    {"SFF", "kfm.sff", [](app::TForm1& m, const QString& f) { return m.openers().OpenSFF(f); },
     [](app::TForm1& m, app::TForm9&) -> app::Document& { return m.workspace().sprites(); },
     [](app::TForm1& m, app::TForm9&) { m.workspace().sprites().setNumbers(0, {1, 2, 3, 4}); }},
    {"ACT", "kfm.act", [](app::TForm1& m, const QString& f) { return m.openers().OpenPalette(f); },
     [](app::TForm1& m, app::TForm9&) -> app::Document& { return m.workspace().palette(); },
     [](app::TForm1& m, app::TForm9&) { m.workspace().palette().setEntry(3, {1, 2, 3}); }},
    {"SND", "kfm.snd", [](app::TForm1& m, const QString& f) { return m.openers().OpenSND(f); },
     [](app::TForm1& m, app::TForm9&) -> app::Document& { return m.workspace().sounds(); },
     [](app::TForm1& m, app::TForm9&) { m.workspace().sounds().setNumbers(0, 7, 8); }},
    {"AIR", "kfm.air", [](app::TForm1& m, const QString& f) { return m.openers().OpenAIR(f); },
     [](app::TForm1& m, app::TForm9&) -> app::Document& { return m.workspace().animation(); },
     [](app::TForm1& m, app::TForm9&) { m.workspace().animation().setActionHeader(0, "outra", 9876); }},
    {"CMD", "kfm.cmd", [](app::TForm1& m, const QString& f) { return m.openers().OpenCMD(f); },
     [](app::TForm1&, app::TForm9& e) -> app::Document& { return e.commands(); },
     [](app::TForm1&, app::TForm9& e) { e.commands().setCommandName(0, "outro"); }},
    {"CNS", "kfm.cns", [](app::TForm1& m, const QString& f) { return m.openers().OpenCNS(f); },
     [](app::TForm1&, app::TForm9& e) -> app::Document& { return e.constants(); },
     [](app::TForm1&, app::TForm9& e) { e.constants().setStatedefType(0, "A"); }},
    {"Char", "kfm.def", [](app::TForm1& m, const QString& f) { return m.openers().OpenCharacter(f); },
     [](app::TForm1& m, app::TForm9&) -> app::Document& { return m.workspace().definition(); },
     [](app::TForm1& m, app::TForm9&) { m.workspace().definition().setText(0, "Outro"); }},
    {"DEF", "kfm.def",
     [](app::TForm1& m, const QString& f) {
         m.workspace().definition().load(f);
         return true;
     },
     [](app::TForm1& m, app::TForm9&) -> app::Document& { return m.workspace().definition(); },
     [](app::TForm1& m, app::TForm9&) { m.workspace().definition().setText(0, "Outro"); }},
};

// For each kind but those skipped: reopened over its own unchanged document,
// nothing is asked; once it is changed, reopening asks about it by its file's
// name, and Cancelar leaves it as it stands while Não lets the file replace it.
inline void checkAskedBeforeReplacing(app::TForm1& main, app::TForm9& editor, const std::function<bool(const ChangedKind&)>& skip,
                                      const std::function<void(const ChangedKind&)>& reopen) {
    Messages messages;
    Dialogs dialogs;
    for (const ChangedKind& kind : kChangedKinds) {
        if (skip(kind)) continue;
        QVERIFY(kind.open(main, kind.path()));
        app::Document& document = kind.document(main, editor);
        QVERIFY2(!document.isModified(), kind.list);
        messages.texts.clear();
        reopen(kind);
        QCOMPARE(messages.texts, QStringList());
        kind.edit(main, editor);
        QVERIFY2(document.isModified(), kind.list);
        messages.answer = QMessageBox::Cancel;
        reopen(kind);
        QCOMPARE(messages.texts, QStringList({kind.question()}));
        QVERIFY2(document.isModified(), kind.list);
        messages.answer = QMessageBox::No;
        reopen(kind);
        QCOMPARE(messages.texts, QStringList({kind.question(), kind.question()}));
        QVERIFY2(!document.isModified(), kind.list);
        QCOMPARE(document.fileName(), kind.path());
    }
}

}  // namespace tessaron::testing
