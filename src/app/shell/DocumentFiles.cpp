#include "app/shell/DocumentFiles.h"

#include "app/shell/FieldExit.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/LineWarnings.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/shell/UnsavedChanges.h"
#include "app/shell/WarningList.h"

#include <QStringList>
#include <QWidget>

namespace tessaron::app {

namespace {

template <class F, class... Args>
void call(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

DocumentFiles::DocumentFiles(Document& document, FileDialogs& dialogs, QWidget& owner, Hooks hooks, Offer offer)
    : QObject(&owner), document_(document), dialogs_(dialogs), owner_(owner), hooks_(std::move(hooks)), offer_(offer) {}

QWidget* DocumentFiles::window() const { return owner_.window(); }

QList<QAction*> DocumentFiles::publishedActions(const char* novo, const char* open, const char* save) {
    return publishActions<DocumentFiles>(this, {
        {novo, &DocumentFiles::novo},
        {open, &DocumentFiles::openChosen},
        {save, &DocumentFiles::saveFromMenu},
    });
}

bool DocumentFiles::mayLeave() {
    const std::string_view name = documentKindRow(document_.kind()).name;
    return app::mayLeave(document_, QString::fromLatin1(name.data(), qsizetype(name.size())), window(),
                         [this] { return save(); });
}

void DocumentFiles::novo() {
    if (mayLeave()) startNew();
}

void DocumentFiles::startNew() {
    call(hooks_.replacing);
    document_.newDocument();
    if (offer_ == Offer::Both) {
        dialogs_.forgetFile(document_.dialogNames().open);
        dialogs_.forgetFile(document_.dialogNames().save);
    }
    call(hooks_.showFile, QString());
    call(hooks_.show);
}

void DocumentFiles::openChosen() {
    call(hooks_.opening);
    if (!mayLeave()) return;
    const QString file = dialogs_.run(document_.dialogNames().open);
    if (!file.isEmpty()) open(file);
    call(hooks_.chosen);
}

bool DocumentFiles::open(const QString& fileName) {
    QStringList notes;
    try {
        document_.load(fileName, {lineWarnings(window()), [&notes](const std::string& note) {
                                      notes << QString::fromUtf8(note);
                                  }});
    } catch (const std::exception& e) {
        showError(window(), e);
        return false;
    }
    if (!notes.isEmpty()) showWarnings(window(), notes);
    if (hooks_.readNothing && hooks_.readNothing()) {
        startNew();
        return true;
    }
    call(hooks_.showFile, fileName);
    if (offer_ != Offer::Nothing) dialogs_.presetFile(document_.dialogNames().save, fileName);
    call(hooks_.afterRead, fileName);
    call(hooks_.show);
    call(hooks_.front);
    return true;
}

bool DocumentFiles::openAsking(const QString& fileName) { return mayLeave() && open(fileName); }

void DocumentFiles::saveFromMenu() { save(); }

bool DocumentFiles::save() {
    if (hooks_.fieldsArea) commitFocusedField(hooks_.fieldsArea);
    const QString file = dialogs_.run(document_.dialogNames().save);
    if (file.isEmpty()) return false;
    // The kind's questions may be answered Cancelar, which saves nothing.
    const std::optional<SaveOptions> options = hooks_.saveOptions ? hooks_.saveOptions() : SaveOptions{};
    if (!options) return false;
    try {
        document_.save(file, *options);
    } catch (const std::exception& e) {
        showError(window(), e);
        return false;
    }
    call(hooks_.showFile, file);
    if (offer_ == Offer::Both) dialogs_.presetFile(document_.dialogNames().open, file);
    return true;
}

}  // namespace tessaron::app
