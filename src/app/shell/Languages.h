#pragma once

#include <QLocale>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace tessaron::app {

// The windows keep their Portuguese texts in their code; a language module
// replaces them. ReloadForm walks a window's components and shows each of
// their texts (captions, labels, hints, menu items, tab and list texts) as
// the module in use gives it, looked up by the window's class name, the
// Portuguese text and the component's name and property ("Button3.text").
// The Portuguese text is kept on the component at the first visit, so that
// later switches, also back to no module, start from it again.
// Returns whether the module gave any text of the window.
// A component with the property kUntranslated set shows data, not texts of
// the window (the names in a list of languages), and is passed over.
bool ReloadForm(QWidget* window);
inline constexpr const char* kUntranslated = "tessaron.untranslated";
// ReloadForm of every window of the program that exists; each then gets a
// LanguageChange, on which it writes out again the texts it made from its
// documents.
void ReloadAllForms();

// The key of a window's texts in a module: its class name without namespace.
QString formName(const QWidget* window);

// One text of a window as ReloadForm sees it: the component, its name and
// property ("Button3.text", "NoteBook1.tab.SFFTab"), and the text shown now.
struct FormText {
    QObject* component;
    QString key;
    QString text;
};
// Calls `visit` for every text of the window's components that holds a
// letter (numbers and empty captions are not texts to translate).
void forEachFormText(QWidget* window, const std::function<void(const FormText&)>& visit);

// The start-up choice: the module of the user's language, when one exists.
void takeStartupLanguage();
// Loads the module of the locale and switches Qt's own texts (the standard
// buttons) to that language; false when there is no module for it (nothing
// changes then).
bool switchLanguage(const QLocale& locale);
// Back to the program's own Portuguese texts.
void useOwnLanguage();

}  // namespace tessaron::app
