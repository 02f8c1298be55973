#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;
class QWidget;

namespace tessaron::testing {

// One text a language module must carry: its context (a window class, or
// "Mensagens"), its Portuguese source and its key (disambiguation).
struct ModuleText {
    QString context, source, key;
    bool operator==(const ModuleText&) const = default;
};

// One of every window of the program, made offscreen: the main window with
// its tabs, the CMD/CNS editor, the splash and every dialog.
std::vector<std::unique_ptr<QWidget>> everyWindow();
// Every text those windows show, as ReloadForm reads them, with the titles
// and filters of the main window's file dialogs.
QList<ModuleText> everyFormText();
// The texts the module lacks (no translation, or an empty one).
QList<ModuleText> untranslated(const QTranslator& module, const QList<ModuleText>& texts);
// The texts as .ts entries, for pasting into a module's source.
QString asTsEntries(const QList<ModuleText>& texts);
// Writes the texts as a .ts file, keeping every translation the file had.
bool writeTs(const QString& file, const QList<ModuleText>& texts);

}  // namespace tessaron::testing
