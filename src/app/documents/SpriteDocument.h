#pragma once

#include "app/documents/Document.h"
#include "core/common/Bytes.h"
#include "core/palettes/Palette.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/SpriteDisplay.h"
#include "core/sprites/SpriteOfPicture.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tessaron::app {

// The open sprite file as the windows edit it: the sprite list, its file name
// and its history. Every edit goes through a method here, which makes it one
// undoable step and announces what changed; views follow the signals.
class SpriteDocument : public Document {
    Q_OBJECT
public:
    explicit SpriteDocument(QObject* parent = nullptr);

    const TSFF& sff() const { return sff_; }
    int count() const { return sff_.count(); }
    const TSFFSprite& sprite(int index) const { return sff_.sprite(index); }
    // An SFF v2 list: read from such a file, or saved as one.
    bool isFromV2() const { return sff_.isFromV2(); }
    QString versionText() const { return QString::fromStdString(sff_.versionText()); }
    // The version a save writes unless told another: the one the list was
    // read or last saved as, 1.01 for a new list.
    SffVersion version() const { return sffVersionOf(sff_); }
    // What saving as version v would lose, one line for each kind of loss;
    // none when v is the list's own version.
    QStringList lossesOf(SffVersion v) const;

    DocumentKind kind() const override { return DocumentKind::SFF; }
    // "Novo": one empty sprite, individual palettes, no file.
    void newDocument() override;
    // Reads the file into a fresh list and takes it only when it reads: a file
    // that fails leaves the open list as it was (and throws Error). A file
    // without sprites gives a new list, with no file name. The reader's notes
    // go to warn.note.
    void load(const QString& fileName, const ReadWarnings& warn = {}) override;
    // Written as the version of the options (none: the list's own) with, for
    // SFF v1, their palette type (none: the list's own). Saved as its own
    // version the list changes no more than the writer's encoding of changed
    // pictures, and the history stays. Saved as another, a converted copy is
    // written, and only once it is the list becomes that copy, as one step
    // that an undo takes back. A failed save changes nothing.
    void save(const QString& fileName, const SaveOptions& options = {}) override;

    // The list operations; each returns the index it made. A picture file
    // goes in as SpriteOfPicture makes it, true colour kept where the list
    // keepsTrueColour (an SFF 2.01 file).
    int insertSprite(int currentPosition, const QString& pictureFile = {});
    // "Inserir várias imagens...": each picture in turn as insertSprite would
    // put it (so they end up in the reverse order), in one step; the current
    // sprite stays the one shown after an undo or redo. A picture that cannot
    // be read throws Error once the ones before it have gone in.
    void insertPictures(int currentPosition, const QStringList& pictureFiles);
    int duplicateSprite(int index, DuplicateMode mode);
    void deleteSprite(int index);
    void moveSprite(int from, int to);

    // The numbers of the SFF tab's fields.
    struct Numbers {
        std::uint16_t group = 0;
        std::uint16_t image = 0;
        std::int16_t axisX = 0;
        std::int16_t axisY = 0;
        bool operator==(const Numbers&) const = default;
    };
    void setNumbers(int index, const Numbers& numbers);
    void setComment(int index, const std::string& comment);
    // Ticking "Paleta da imagem anterior." drops the sprite's own palette;
    // clearing it appends the palette the sprite was shown with.
    void setSamePalette(int index, bool same, const Bytes& shownPalette);
    // A new picture for the sprite (TakePicture); a sprite with a picture is
    // no longer linked.
    void setPicture(int index, Bytes pcxData);
    void setPicture(int index, SpritePicture picture);
    // The whole record at once.
    void replaceSprite(int index, const TSFFSprite& sprite);
    // "Salvar na imagem atual": the sprite's palette becomes this one; a
    // stored picture's palette table entry takes its colours (setPaletteColours),
    // which every sprite using the entry then shows; a true-colour one stays.
    void setOwnPalette(int index, const Bytes& palette);
    // "Cortar" of one sprite, with the palette it is shown with; false when
    // nothing changed. "Cortar todos": how many changed.
    bool cropSprite(int index, TSpriteDisplayState& display);
    int cropAll(TSpriteDisplayState& display);
    // "Otimizar"; false for an empty list.
    bool stripPalettes(std::uint32_t& removedBytes);

    // The palette table of a list read from an SFF v2 file (Sff2Palettes.h),
    // each edit one step. An edit the table refuses throws Error and changes
    // nothing.
    // Entry entry shows the red, green and blue of colours, keeping its alpha
    // (EditedPaletteColours); a linked entry has colours of its own from then on.
    void setPaletteColours(std::size_t entry, const PaletteBlock& colours);
    // The same with the palette of a palette file (palette::LoadFromFile).
    void openPaletteInto(std::size_t entry, const QString& fileName);
    // A new entry at the end of the table (NewPaletteNumber) with those
    // colours; its index.
    std::size_t addPalette(const PaletteBlock& colours);
    // Refused while a sprite uses the entry.
    void deletePalette(std::size_t entry);
    // The sprite at index, which holds a stored picture, shows it with entry entry.
    void setSpritePalette(int index, std::uint16_t entry);

signals:
    void reset();
    void spriteChanged(int index);
    void spritesInserted(int first, int count);
    void spritesRemoved(int first, int count);
    void spriteMoved(int from, int to);
    // Every sprite may have changed (a batch command over the whole list).
    void allSpritesChanged();
    // After an undo or redo: the sprite to show, the one the step was about.
    void currentRequested(int index);
    // The palette table changed, or the entries sprites name: the sprites
    // showing the entries concerned show other colours.
    void paletteTableChanged();

private:
    // The list made version v, and the file written from it.
    void saveConverted(const QString& fileName, SffVersion v, std::optional<PaletteType> paletteType);
    // One step that replaces the sprite at index by after (before is what stands there now).
    void replaceStep(StepName name, int index, TSFFSprite after);
    // One step over the sprites that differ between before and the list as it stands.
    void batchStep(StepName name, const std::vector<TSFFSprite>& before, int current);
    // The sprites go in at at; an undo or redo then shows the first of them
    // (showInserted) or the sprite before them.
    void insertStep(StepName name, int at, std::vector<TSFFSprite> sprites, bool showInserted = true);
    // One step over the palette table: edit makes the change (or throws
    // before changing anything); the step then holds the table and the
    // entries the sprites name, before and after. sprite: the one to show
    // after an undo or redo (-1: the current one).
    void tableStep(StepName name, const std::function<void(TSFF&)>& edit, int sprite = -1);
    // The record at index becomes sprite; without withData its picture stays.
    void put(int index, const TSFFSprite& sprite, bool withData);

    TSFF sff_;
};

}  // namespace tessaron::app
