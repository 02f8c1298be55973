/*
 * Holds a palette of 256 colours, three bytes each, and edits it through two sorts of step.
 * Whole-palette edits pass through paletteStep, which keeps full copies of both states and emits
 * paletteChanged; edits of entries keep only the colours and emit entryChanged. Opening, "Novo"
 * and taking from a stream are no steps: they replace the palette and start a new history.
 */
#include "app/documents/PaletteDocument.h"

#include "core/palettes/PaletteEffects.h"
#include "core/palettes/PaletteFile.h"
#include "core/palettes/SystemPalette.h"

namespace tessaron::app {

namespace {
bool isEntry(int index) { return index >= 0 && index < 256; }
}  // namespace

PaletteDocument::PaletteDocument(QObject* parent) : Document(parent), palette_(palette::SystemPalette()) {}

void PaletteDocument::newDocument() {
    palette_ = palette::SystemPalette();
    started({});
    emit paletteChanged();
}

void PaletteDocument::load(const QString& fileName, const ReadWarnings&) {
    palette::LoadFromFile(palette_, fileName);
    started(fileName);
    emit paletteChanged();
}

void PaletteDocument::save(const QString& fileName, const SaveOptions&) {
    palette::SaveToFile(palette_, fileName);
    saved(fileName);
}

void PaletteDocument::paletteStep(StepName name, const PaletteBlock& after) {
    // An effect or palette that changes nothing leaves the history alone, and the document
    // unmodified if it was so.
    if (palette_ == after) return;
    const PaletteBlock before = palette_;
    auto set = [this](const PaletteBlock& p) {
        palette_ = p;
        emit paletteChanged();
    };
    step(std::move(name), [set, after] { set(after); }, [set, before] { set(before); });
}

void PaletteDocument::setPalette(const PaletteBlock& palette) { paletteStep([] { return tr("trocar paleta"); }, palette); }

void PaletteDocument::takeFromStream(std::span<const std::uint8_t> stream) {
    palette::LoadFromStream(palette_, stream);
    // Runs only when the stream was accepted, so a throw keeps the history too.
    started({});
    emit paletteChanged();
}

palette::Colour PaletteDocument::entry(int index) const {
    if (!isEntry(index)) return {};
    // Entry 5 takes bytes 15, 16 and 17.
    const auto at = std::size_t(index) * 3;
    return {palette_[at], palette_[at + 1], palette_[at + 2]};
}

// Does not check the index; setEntry and swapEntries do so before they make a step.
void PaletteDocument::put(int index, palette::Colour colour) {
    const auto at = std::size_t(index) * 3;
    palette_[at] = colour.r;
    palette_[at + 1] = colour.g;
    palette_[at + 2] = colour.b;
    emit entryChanged(index);
}

void PaletteDocument::setEntry(int index, palette::Colour colour) {
    const palette::Colour before = entry(index);
    if (!isEntry(index) || before == colour) return;
    step(
        [] { return tr("alterar cor"); }, [this, index, colour] { put(index, colour); },
        [this, index, before] { put(index, before); });
}

void PaletteDocument::swapEntries(int first, int second) {
    if (!isEntry(first) || !isEntry(second)) return;
    // Both colours are read before anything is written, so the first put cannot spoil the second.
    // Equal colours, and so an entry swapped with itself, make no step.
    const palette::Colour a = entry(first), b = entry(second);
    if (a == b) return;
    step(
        [] { return tr("trocar cores"); },
        [this, first, second, a, b] {
            put(first, b);
            put(second, a);
        },
        [this, first, second, a, b] {
            put(first, a);
            put(second, b);
        });
}

void PaletteDocument::applyEffect(int tag) {
    // The effect works on a copy because paletteStep needs palette_ untouched, both to compare and
    // to keep for undo.
    PaletteBlock changed = palette_;
    palette::ApplyEffect(changed, tag);
    paletteStep([] { return tr("efeito de cor"); }, changed);
}

Bytes PaletteDocument::block() const {
    Bytes out;
    palette::SaveToStream(palette_, out);
    return out;
}

}  // namespace tessaron::app
