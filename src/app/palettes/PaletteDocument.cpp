#include "palettes/PaletteDocument.h"

#include "palettes/PaletteFile.h"
#include "palettes/SystemPalette.h"

namespace tessaron::app {

PaletteDocument::PaletteDocument(QObject* parent) : QObject(parent), palette_(palette::SystemPalette()) {}

void PaletteDocument::setModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void PaletteDocument::newPalette() {
    palette_ = palette::SystemPalette();
    fileName_.clear();
    setModified(false);
    emit fileNameChanged(fileName_);
    emit paletteChanged();
}

void PaletteDocument::load(const QString& fileName) {
    palette::LoadFromFile(palette_, fileName);
    fileName_ = fileName;
    setModified(false);
    emit fileNameChanged(fileName_);
    emit paletteChanged();
}

void PaletteDocument::save(const QString& fileName) {
    palette::SaveToFile(palette_, fileName);
    fileName_ = fileName;
    setModified(false);
    emit fileNameChanged(fileName_);
}

void PaletteDocument::setPalette(const PaletteBlock& palette) {
    if (palette_ == palette) return;
    palette_ = palette;
    setModified(true);
    emit paletteChanged();
}

Bytes PaletteDocument::block() const {
    Bytes out;
    palette::SaveToStream(palette_, out);
    return out;
}

}  // namespace tessaron::app
