#pragma once

#include "core/definition/DocumentKind.h"

#include <array>
#include <memory>

namespace tessaron::app {

class AnimationDocument;
class CommandsDocument;
class ConstantsDocument;
class DefinitionDocument;
class Document;
class PaletteDocument;
class SoundDocument;
class SpriteDocument;

// The seven documents the windows edit, one of each kind: the main window's
// tabs edit five of them, the CMD/CNS window the command and constants files.
// A copy refers to the same documents, which live as long as any copy does,
// so that each window keeps the documents it shows for as long as it lives.
class Documents {
public:
    Documents();

    SpriteDocument& sprites() const { return *sprites_; }
    PaletteDocument& palette() const { return *palette_; }
    SoundDocument& sounds() const { return *sounds_; }
    AnimationDocument& animation() const { return *animation_; }
    DefinitionDocument& definition() const { return *definition_; }
    CommandsDocument& commands() const { return *commands_; }
    ConstantsDocument& constants() const { return *constants_; }

    // The document of a kind (kind must not be None).
    Document& of(DocumentKind kind) const;
    // Every document, in the order of kDocumentKinds.
    std::array<Document*, 7> all() const;

    // The command and constants documents become those of other: a CMD/CNS
    // window made on its own joins the main window this way.
    void shareCommandFiles(const Documents& other);

private:
    std::shared_ptr<SpriteDocument> sprites_;
    std::shared_ptr<PaletteDocument> palette_;
    std::shared_ptr<SoundDocument> sounds_;
    std::shared_ptr<AnimationDocument> animation_;
    std::shared_ptr<DefinitionDocument> definition_;
    std::shared_ptr<CommandsDocument> commands_;
    std::shared_ptr<ConstantsDocument> constants_;
};

}  // namespace tessaron::app
