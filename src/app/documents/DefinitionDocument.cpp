/*
 * Edits the definition's texts and palette list as undoable steps, with keys resolved to fields
 * through definitionKeys(). A step holds copies of the old and new value, and a value equal to the
 * present one makes no step. After an undo or redo, currentRequested follows the change signal.
 */
#include "app/documents/DefinitionDocument.h"

namespace tessaron::app {

namespace {

std::string TDefinition::*fieldOf(int key) { return definitionKeys()[std::size_t(key)].field; }

}  // namespace

const std::string& DefinitionDocument::text(int key) const { return def_.*fieldOf(key); }

void DefinitionDocument::newDocument() {
    NovoDEF(def_);
    openedFrom_.clear();
    started({});
    emit reset();
}

void DefinitionDocument::load(const QString& fileName, const ReadWarnings&) {
    OpenDEF(def_, fileName);
    // Set before started(), which emits fileNameChanged, so that a listener already sees the new
    // origin.
    openedFrom_ = fileName;
    started(fileName);
    emit reset();
}

void DefinitionDocument::save(const QString& fileName, const SaveOptions&) {
    WriteDEF(def_, fileName);
    saved(fileName);
}

void DefinitionDocument::setText(int key, std::string text) {
    const std::string before = def_.*fieldOf(key);
    if (before == text) return;
    auto put = [this, key](const std::string& t) {
        def_.*fieldOf(key) = t;
        emit textChanged(key);
    };
    // step() runs the first closure at once, so the field is changed and textChanged emitted
    // before setText returns.
    step([] { return tr("alterar definição"); }, [put, text] { put(text); }, [put, before] { put(before); },
         [this, key](bool) { emit currentRequested(key); });
}

void DefinitionDocument::setPalettes(std::vector<std::string> palettes) {
    const std::vector<std::string> before = def_.pal;
    if (before == palettes) return;
    auto put = [this](const std::vector<std::string>& p) {
        def_.pal = p;
        emit palettesChanged();
    };
    step([] { return tr("alterar paletas"); }, [put, palettes] { put(palettes); }, [put, before] { put(before); },
         [this](bool) { emit currentRequested(-1); });
}

}  // namespace tessaron::app
