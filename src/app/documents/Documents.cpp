/*
 * Creates one document of each kind and finds them by kind. Ownership is shared, so copies of the
 * holder see the same edits, and constness of the holder does not extend to the documents.
 */
#include "app/documents/Documents.h"

#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"

#include <stdexcept>

namespace tessaron::app {

Documents::Documents()
    : sprites_(std::make_shared<SpriteDocument>()),
      palette_(std::make_shared<PaletteDocument>()),
      sounds_(std::make_shared<SoundDocument>()),
      animation_(std::make_shared<AnimationDocument>()),
      definition_(std::make_shared<DefinitionDocument>()),
      commands_(std::make_shared<CommandsDocument>()),
      constants_(std::make_shared<ConstantsDocument>()) {}

Document& Documents::of(DocumentKind kind) const {
    switch (kind) {
    case DocumentKind::SFF: return *sprites_;
    case DocumentKind::SND: return *sounds_;
    case DocumentKind::ACT: return *palette_;
    case DocumentKind::AIR: return *animation_;
    case DocumentKind::DEF: return *definition_;
    case DocumentKind::CMD: return *commands_;
    case DocumentKind::CNS: return *constants_;
    case DocumentKind::None: break;
    }
    throw std::logic_error("no document of kind None");
}

std::array<Document*, 7> Documents::all() const {
    std::array<Document*, 7> documents{};
    // The array has seven places, so kDocumentKinds must not grow past that, nor list None, for
    // which of() throws.
    for (std::size_t i = 0; i < kDocumentKinds.size(); ++i) documents[i] = &of(kDocumentKinds[i].kind);
    return documents;
}

void Documents::shareCommandFiles(const Documents& other) {
    // The documents held until now are destroyed here unless another copy still holds them, so
    // references taken from commands() or constants() earlier may dangle.
    commands_ = other.commands_;
    constants_ = other.constants_;
}

}  // namespace tessaron::app
