#pragma once

#include "common/Bytes.h"
#include "sprites/SFF.h"
#include "sprites/SpriteDisplay.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace tessaron::app {

// The open sprite file as the windows edit it: the sprite list, its file name
// and whether it changed since it was opened or saved. Every edit goes through
// a method here, which announces what changed; views follow the signals.
class SpriteDocument : public QObject {
    Q_OBJECT
public:
    explicit SpriteDocument(QObject* parent = nullptr);

    const TSFF& sff() const { return sff_; }
    int count() const { return sff_.count(); }
    const TSFFSprite& sprite(int index) const { return sff_.sprite(index); }
    const QString& fileName() const { return fileName_; }
    bool isModified() const { return modified_; }
    // Read from an SFF v2 file and not saved since (saving writes SFF v1).
    bool isFromV2() const { return sff_.isFromV2(); }
    QString versionText() const { return QString::fromStdString(sff_.versionText()); }

    // "Novo": one empty sprite, individual palettes, no file.
    void newList();
    // Reads the file into a fresh list and takes it only when it reads: a file
    // that fails leaves the open list as it was (and throws Error). A file
    // without sprites gives a new list and returns false.
    bool load(const QString& fileName, const SffWarningHandler& warn = {});
    void save(const QString& fileName, PaletteType type);

    // The list operations; each returns the index it made.
    int insertSprite(int currentPosition, const QString& pictureFile = {});
    int duplicateSprite(int index, DuplicateMode mode);
    void deleteSprite(int index);
    void moveSprite(int from, int to);

    // The numbers of the SFF tab's fields.
    struct Numbers {
        std::uint16_t group = 0;
        std::uint16_t image = 0;
        std::int16_t axisX = 0;
        std::int16_t axisY = 0;
    };
    void setNumbers(int index, const Numbers& numbers);
    void setComment(int index, const std::string& comment);
    // Ticking "Paleta da imagem anterior." drops the sprite's own palette;
    // clearing it appends the palette the sprite was shown with.
    void setSamePalette(int index, bool same, const Bytes& shownPalette);
    // A new picture for the sprite; a sprite with a picture is no longer linked.
    void setPicture(int index, Bytes pcxData);
    // The whole record at once (cropping changes data, axis and link together).
    void replaceSprite(int index, const TSFFSprite& sprite);
    // "Cortar" of one sprite, with the palette it is shown with; false when
    // nothing changed. "Cortar todos": how many changed.
    bool cropSprite(int index, TSpriteDisplayState& display);
    int cropAll(TSpriteDisplayState& display);
    // "Otimizar"; false for an empty list.
    bool stripPalettes(std::uint32_t& removedBytes);

signals:
    void reset();
    void spriteChanged(int index);
    void spritesInserted(int first, int count);
    void spritesRemoved(int first, int count);
    void spriteMoved(int from, int to);
    // Every sprite may have changed (a batch command over the whole list).
    void allSpritesChanged();
    void fileNameChanged(const QString& fileName);
    void modifiedChanged(bool modified);

private:
    void setModified(bool modified);
    void changed(int index);

    TSFF sff_;
    QString fileName_;
    bool modified_ = false;
};

}  // namespace tessaron::app
