#pragma once

#include "app/documents/Document.h"
#include "core/common/Bytes.h"
#include "core/palettes/Palette.h"
#include "core/palettes/SystemPalette.h"

#include <QString>

#include <span>

namespace tessaron::app {

// The palette of the palette tab's grid (Paleta): its 256 colours, the file
// it came from and its history. It starts as the system palette. Every edit
// is one undoable step and announces what changed.
class PaletteDocument : public Document {
    Q_OBJECT
public:
    explicit PaletteDocument(QObject* parent = nullptr);

    const PaletteBlock& palette() const { return palette_; }

    DocumentKind kind() const override { return DocumentKind::ACT; }
    // "Novo": the system palette.
    void newDocument() override;
    // LoadFromFile by the file's kind; throws Error and keeps the palette.
    void load(const QString& fileName, const ReadWarnings& warn = {}) override;
    void save(const QString& fileName, const SaveOptions& options = {}) override;
    // The palette from a palette block (a sprite's palette, the display palette).
    void setPalette(const PaletteBlock& palette);
    // "Abrir da imagem atual": the last 768 bytes of the stream (LoadFromStream)
    // become the palette as if opened from a file of no name: a new history,
    // unchanged. Throws Error for a shorter stream and keeps the palette.
    void takeFromStream(std::span<const std::uint8_t> stream);
    // SaveToStream: the palette as a palette block.
    Bytes block() const;

    palette::Colour entry(int index) const;
    // A colour edit of one entry.
    void setEntry(int index, palette::Colour colour);
    // Each entry takes the other's colour.
    void swapEntries(int first, int second);
    // A colour effect (tags 1 to 9) over entries 1 to 255.
    void applyEffect(int tag);

signals:
    // The whole palette may have changed.
    void paletteChanged();
    void entryChanged(int index);

private:
    // One step from the palette as it stands to after.
    void paletteStep(StepName name, const PaletteBlock& after);
    void put(int index, palette::Colour colour);

    PaletteBlock palette_{};
};

}  // namespace tessaron::app
