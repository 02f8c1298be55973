#pragma once

#include "app/documents/Document.h"
#include "core/definition/Definition.h"

#include <string>
#include <vector>

namespace tessaron::app {

// The character's definition as the DEF tab edits it: the text of every key
// and the palette list. A key is addressed by its place in definitionKeys().
class DefinitionDocument : public Document {
    Q_OBJECT
public:
    explicit DefinitionDocument(QObject* parent = nullptr) : Document(parent) {}

    const TDefinition& definition() const { return def_; }
    const std::string& text(int key) const;

    DocumentKind kind() const override { return DocumentKind::DEF; }
    // "Novo": every field its default, today's date, no palettes.
    void newDocument() override;
    // Never fails: a missing file or key gives the defaults of reading.
    void load(const QString& fileName, const ReadWarnings& warn = {}) override;
    // Throws Error ("Não foi possível gravar em %1: %2." with the reason); the file is then as it was.
    void save(const QString& fileName, const SaveOptions& options = {}) override;

    // The DEF the definition was read from; a save elsewhere keeps it, so
    // that the documents of the character opened with it are still known.
    // Empty after "Novo".
    const QString& openedFrom() const { return openedFrom_; }

    void setText(int key, std::string text);
    void setPalettes(std::vector<std::string> palettes);

signals:
    void reset();
    void textChanged(int key);
    void palettesChanged();
    // After an undo or redo: the key the step was about (-1: the palettes).
    void currentRequested(int key);

private:
    TDefinition def_;
    QString openedFrom_;
};

}  // namespace tessaron::app
