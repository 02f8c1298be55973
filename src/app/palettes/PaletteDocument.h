#pragma once

#include "common/Bytes.h"
#include "palettes/Palette.h"

#include <QObject>
#include <QString>

namespace tessaron::app {

// The palette of the palette tab's grid (Paleta): its 256 colours and the
// file it came from. It starts as the system palette.
class PaletteDocument : public QObject {
    Q_OBJECT
public:
    explicit PaletteDocument(QObject* parent = nullptr);

    const PaletteBlock& palette() const { return palette_; }
    const QString& fileName() const { return fileName_; }
    bool isModified() const { return modified_; }

    // "Novo": the system palette.
    void newPalette();
    // LoadFromFile by the file's kind; throws Error and keeps the palette.
    void load(const QString& fileName);
    void save(const QString& fileName);
    // The palette from a palette block (a sprite's palette, the display palette).
    void setPalette(const PaletteBlock& palette);
    // SaveToStream: the palette as a palette block.
    Bytes block() const;

signals:
    void paletteChanged();
    void fileNameChanged(const QString& fileName);
    void modifiedChanged(bool modified);

private:
    void setModified(bool modified);

    PaletteBlock palette_{};
    QString fileName_;
    bool modified_ = false;
};

}  // namespace tessaron::app
