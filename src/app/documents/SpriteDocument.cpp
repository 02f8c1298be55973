/*
 * Edits to a sprite list become steps with a redo, an undo and a show action, and step runs the
 * redo action at once. Changes to single sprites are worked out on a copy, which the redo action
 * then writes. Batch and palette table edits change sff_ first and record the difference, so their
 * first redo run only signals. Duplicating and cropping borrow the list for the core's work, put
 * it back and then make an ordinary step. A save as another version swaps whole lists. Indices in
 * the actions are right only while the history is replayed in order.
 */
#include "app/documents/SpriteDocument.h"

#include "core/palettes/PaletteFile.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SpriteCrop.h"
#include "core/sprites/SpriteOfPicture.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/StoredPictures.h"
#include "core/sprites/TrueColourSprites.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace tessaron::app {

namespace {

// Decides whether an edit counts as a change. A field that is not compared here could be edited
// with no step made: replaceStep would drop the edit, and batchStep would leave it in the list
// with no undo.
bool sameSprite(const TSFFSprite& a, const TSFFSprite& b) {
    return a.AxisX == b.AxisX && a.AxisY == b.AxisY && a.Group == b.Group && a.ImageNo == b.ImageNo &&
           a.LinkIndex == b.LinkIndex && a.SamePalette == b.SamePalette && a.CommentLength == b.CommentLength &&
           a.CommentChars == b.CommentChars && a.PcxData == b.PcxData && a.V2Data == b.V2Data &&
           a.V2Palette == b.V2Palette;
}

// The palette table and the entry each sprite names.
struct TableState {
    std::vector<Sff2PaletteEntry> table;
    // One entry for each sprite, by position in the list.
    std::vector<std::uint16_t> spritePalettes;
    bool operator==(const TableState&) const = default;
};

TableState tableOf(const TSFF& sff) {
    TableState t{sff.V2Palettes, {}};
    t.spritePalettes.reserve(sff.Sprites.size());
    for (const auto& s : sff.Sprites) t.spritePalettes.push_back(s->V2Palette);
    return t;
}

// The list must hold at least as many sprites as when t was taken, in the same order. Replaying
// the history in order sees to that, since inserts, deletes and moves are steps too.
void putTable(TSFF& sff, const TableState& t) {
    sff.V2Palettes = t.table;
    for (std::size_t i = 0; i < t.spritePalettes.size(); ++i) sff.Sprites[i]->V2Palette = t.spritePalettes[i];
}

// Entry entry takes the red, green and blue of colours.
std::function<void(TSFF&)> colouring(std::size_t entry, const PaletteBlock& colours) {
    // The colours are captured by value, but the edited ones are worked out when the function
    // runs, against the table as it then stands.
    return [entry, colours](TSFF& sff) { SetPaletteColours(sff, entry, EditedPaletteColours(sff, entry, colours)); };
}

}  // namespace

SpriteDocument::SpriteDocument(QObject* parent) : Document(parent) { sff_.reset(); }

void SpriteDocument::newDocument() {
    sff_.reset();
    started({});
    emit reset();
}

void SpriteDocument::load(const QString& fileName, const ReadWarnings& warn) {
    TSFF read;
    read.Load(fileName, warn.note);
    // Damaged pictures are told on opening, as those of other files are.
    CheckStoredPictures(read, warn.note);
    // Taken before the move empties read, because the file name given to started depends on it as
    // well.
    const bool hasSprites = !read.Sprites.empty();
    if (hasSprites) sff_ = std::move(read);
    else sff_.reset();
    started(hasSprites ? fileName : QString());
    emit reset();
}

QStringList SpriteDocument::lossesOf(SffVersion v) const {
    QStringList losses;
    if (v == version()) return losses;
    // A trial conversion on a copy: the warnings it gives are the losses, and the open list stays
    // as it is.
    TSFF converted = sff_.copy();
    ConvertSprites(converted, v, [&losses](const std::string& w) { losses << QString::fromStdString(w); });
    return losses;
}

void SpriteDocument::save(const QString& fileName, const SaveOptions& options) {
    const SffVersion v = options.sffVersion.value_or(version());
    // A palette type asked for with any other version is ignored.
    const std::optional<PaletteType> paletteType = v == SffVersion::V101 ? options.paletteType : std::nullopt;
    if (v != version()) return saveConverted(fileName, v, paletteType);
    const PaletteType before = sff_.paletteType();
    // The type is set on the list itself because Save writes from it; if Save throws, the old type
    // is put back before the error goes on.
    sff_.setPaletteType(paletteType.value_or(before));
    try {
        sff_.Save(fileName);
    } catch (...) {
        sff_.setPaletteType(before);
        throw;
    }
    saved(fileName);
}

void SpriteDocument::saveConverted(const QString& fileName, SffVersion v, std::optional<PaletteType> paletteType) {
    TSFF converted = sff_.copy();
    // The warnings are not collected here; lossesOf gives them to a caller who wants to ask first.
    ConvertSprites(converted, v, {});
    if (paletteType) converted.setPaletteType(*paletteType);
    // Written before the list is touched, so an error here leaves the list and the history as they
    // were.
    converted.Save(fileName);
    // The list becomes what was written; undo and redo trade the two lists.
    auto other = std::make_shared<TSFF>(std::move(converted));
    // The swap is its own reverse, so one action serves as both redo and undo. The first run puts
    // the converted list in sff_ and the old one in other; an undo trades them back. The shared
    // pointer makes both copies of the action work on the same other list.
    const auto trade = [this, other] {
        std::swap(sff_, *other);
        emit allSpritesChanged();
        emit paletteTableChanged();
        // Sent from here because this step is given no show action of its own.
        emit currentRequested(-1);
    };
    const QString number = sffVersionText(v);
    step([number] { return tr("converter para SFF v%1").arg(number); }, trade, trade);
    // Follows the step, so the conversion is already in the history when the save is noted.
    saved(fileName);
}

void SpriteDocument::put(int index, const TSFFSprite& sprite, bool withData) {
    TSFFSprite& s = sff_.sprite(index);
    if (withData) {
        s = sprite;
    } else {
        // The picture in the list is set aside while the record is overwritten, because the record
        // kept by the step comes without one.
        std::optional<Bytes> data = std::move(s.PcxData);
        s = sprite;
        s.PcxData = std::move(data);
    }
    emit spriteChanged(index);
}

void SpriteDocument::replaceStep(StepName name, int index, TSFFSprite after) {
    TSFFSprite before = sff_.sprite(index);
    if (sameSprite(before, after)) return;
    // An edit of the numbers alone keeps no copy of the picture.
    const bool withData = before.PcxData != after.PcxData;
    // Only PcxData is left out. The V2 fields stay in both records, so put writes them either way.
    if (!withData) before.PcxData.reset(), after.PcxData.reset();
    step(
        std::move(name), [this, index, after, withData] { put(index, after, withData); },
        [this, index, before, withData] { put(index, before, withData); },
        [this, index](bool) { emit currentRequested(index); });
}

// Call this after the list has been changed. before must hold one record for each sprite, in list
// order, as the two are compared by position.
void SpriteDocument::batchStep(StepName name, const std::vector<TSFFSprite>& before, int current) {
    // Only the sprites that changed are kept, before and after.
    struct Change {
        int index;
        TSFFSprite before, after;
    };
    // Shared by the redo and undo actions, so the records are held once. If 3 of 200 sprites
    // changed, 3 pairs are kept.
    auto changes = std::make_shared<std::vector<Change>>();
    for (int i = 0; i < count(); ++i)
        if (!sameSprite(before[std::size_t(i)], sff_.sprite(i)))
            changes->push_back({i, before[std::size_t(i)], sff_.sprite(i)});
    if (changes->empty()) return;
    bool applied = true;  // the change is already made
    // The first run comes from step itself, on a list that already holds the change, so it only
    // signals. It clears applied, and from then on each redo writes the after records. The lambda
    // is mutable for that flag.
    step(
        std::move(name),
        [this, changes, applied]() mutable {
            if (!applied)
                for (const Change& c : *changes) sff_.sprite(c.index) = c.after;
            applied = false;
            emit allSpritesChanged();
        },
        [this, changes] {
            for (const Change& c : *changes) sff_.sprite(c.index) = c.before;
            emit allSpritesChanged();
        },
        [this, current](bool) { emit currentRequested(current); });
}

void SpriteDocument::insertStep(StepName name, int at, std::vector<TSFFSprite> sprites, bool showInserted) {
    const int n = int(sprites.size());
    if (n == 0) return;
    // The sprite before at is shown after an undo, and after a redo without showInserted. With at
    // 0 that is -1, which asks for no particular sprite.
    step(
        std::move(name),
        [this, at, sprites] {
            sff_.InsertSprites(at, sprites);
            emit spritesInserted(at, int(sprites.size()));
        },
        [this, at, n] {
            sff_.RemoveSprites(at, n);
            emit spritesRemoved(at, n);
        },
        [this, at, showInserted](bool undone) { emit currentRequested(!undone && showInserted ? at : at - 1); });
}

int SpriteDocument::insertSprite(int currentPosition, const QString& pictureFile) {
    const int at = std::clamp(currentPosition + 1, 0, count());
    // The picture is read while the arguments are made, so one that cannot be read throws before
    // there is a step.
    insertStep([] { return tr("inserir sprite"); }, at, {SpriteOfPicture(pictureFile, keepsTrueColour(sff_))});
    return at;
}

void SpriteDocument::insertPictures(int currentPosition, const QStringList& pictureFiles) {
    const int at = std::clamp(currentPosition + 1, 0, count());
    // Each one goes in before the one read before it.
    std::vector<TSFFSprite> sprites;
    // Holds the error until the pictures already read are in. With A, B, a damaged file and D, the
    // list gets B, A as one step, D is not read, and the error then goes on to the caller.
    std::exception_ptr failure;
    for (const QString& file : pictureFiles) {
        try {
            sprites.insert(sprites.begin(), SpriteOfPicture(file, keepsTrueColour(sff_)));
        } catch (...) {
            failure = std::current_exception();
            break;
        }
    }
    // If the first picture failed there is nothing to insert, and insertStep makes no step.
    insertStep([] { return tr("inserir imagens"); }, at, std::move(sprites), false);
    if (failure) std::rethrow_exception(failure);
}

int SpriteDocument::duplicateSprite(int index, DuplicateMode mode) {
    // The core makes the copy by its rules (and refuses what it cannot link
    // or copy); the step then holds that copy.
    sff_.DuplicateSprite(index, mode);
    TSFFSprite copy = sff_.sprite(index + 1);
    // The list goes back to what it was, so that the redo action inserts the copy once, not twice,
    // and the views learn of it from spritesInserted.
    sff_.RemoveSprites(index + 1, 1);
    insertStep([] { return tr("duplicar sprite"); }, index + 1, {std::move(copy)});
    return index + 1;
}

void SpriteDocument::deleteSprite(int index) {
    TSFFSprite removed = sff_.sprite(index);
    // The sprites that showed it take its picture; an undo gives them back their link.
    std::vector<std::pair<int, TSFFSprite>> linked;
    // Whole records are kept, with their indices as they are before the deletion.
    for (int i : sff_.LinkedTo(index)) linked.emplace_back(i, sff_.sprite(i));
    step(
        [] { return tr("excluir sprite"); },
        [this, index] {
            sff_.DeleteSprite(index);
            emit spritesRemoved(index, 1);
        },
        [this, index, removed, linked] {
            // The sprite must go in first: the saved indices count it, so the linked records would
            // land one place off for sprites after it.
            sff_.InsertSprites(index, {removed});
            for (const auto& [i, sprite] : linked) sff_.sprite(i) = sprite;
            emit spritesInserted(index, 1);
        },
        [this, index](bool undone) { emit currentRequested(undone ? index : std::min(index, count() - 1)); });
}

void SpriteDocument::moveSprite(int from, int to) {
    // Both indices go through sprite before a step is made; the records themselves are not used.
    sff_.sprite(from);
    sff_.sprite(to);
    step(
        [] { return tr("mover sprite"); },
        [this, from, to] {
            sff_.MoveSprite(from, to);
            emit spriteMoved(from, to);
        },
        [this, from, to] {
            // The reverse trade of places: a move from 2 to 5 is undone by one from 5 to 2.
            sff_.MoveSprite(to, from);
            emit spriteMoved(to, from);
        },
        [this, from, to](bool undone) { emit currentRequested(undone ? from : to); });
}

void SpriteDocument::setNumbers(int index, const Numbers& n) {
    TSFFSprite after = sff_.sprite(index);
    after.Group = n.group;
    after.ImageNo = n.image;
    after.AxisX = n.axisX;
    after.AxisY = n.axisY;
    replaceStep([] { return tr("alterar sprite"); }, index, std::move(after));
}

void SpriteDocument::setComment(int index, const std::string& comment) {
    TSFFSprite after = sff_.sprite(index);
    after.setComment(comment);
    replaceStep([] { return tr("alterar comentário"); }, index, std::move(after));
}

void SpriteDocument::setSamePalette(int index, bool same, const Bytes& shownPalette) {
    TSFFSprite after = sff_.sprite(index);
    after.SamePalette = same ? 1 : 0;
    // A sprite without PCX data has no palette bytes to cut or append, so only its flag changes.
    if (after.PcxData) {
        Bytes& d = *after.PcxData;
        // The palette is the last kPaletteBytes of the data. The min keeps the subtraction from
        // wrapping below zero: data shorter than a palette becomes empty.
        if (same) d.resize(d.size() - std::min(d.size(), kPaletteBytes));
        else d.insert(d.end(), shownPalette.begin(), shownPalette.end());
    }
    replaceStep([] { return tr("alterar paleta"); }, index, std::move(after));
}

// Plain PCX bytes are wrapped with a null second part, so both overloads follow one path.
void SpriteDocument::setPicture(int index, Bytes pcxData) { setPicture(index, SpritePicture{std::move(pcxData), nullptr}); }

void SpriteDocument::setPicture(int index, SpritePicture picture) {
    TSFFSprite after = sff_.sprite(index);
    TakePicture(after, std::move(picture));
    after.LinkIndex = 0;
    replaceStep([] { return tr("trocar imagem"); }, index, std::move(after));
}

void SpriteDocument::replaceSprite(int index, const TSFFSprite& sprite) {
    replaceStep([] { return tr("alterar sprite"); }, index, sprite);
}

void SpriteDocument::setOwnPalette(int index, const Bytes& palette) {
    TSFFSprite after = sff_.sprite(index);
    // A stored picture shows the colours of its palette table entry, which
    // takes them (a true-colour one has none to take).
    if (after.isStored()) {
        // Leaves without a step if the picture has no table colours, or if palette is too short
        // for the copy from its end below.
        if (!StoredColours(sff_, after) || palette.size() < kPaletteBytes) return;
        PaletteBlock colours;
        // Counted from the end, so a palette with extra bytes in front gives the same colours as
        // one without.
        std::copy(palette.end() - kPaletteBytes, palette.end(), colours.begin());
        // The colours belong to the table, not to the sprite, so this is a table step and not a
        // replaceStep.
        tableStep([] { return tr("salvar paleta na imagem"); }, colouring(after.V2Palette, colours));
        return;
    }
    if (!after.PcxData) return;
    Bytes& d = *after.PcxData;
    // Only a sprite with a palette of its own has one to cut off; with SamePalette set the tail is
    // picture data and must stay.
    if (!after.SamePalette) d.resize(d.size() - std::min(d.size(), kPaletteBytes));
    d.insert(d.end(), palette.begin(), palette.end());
    // Cleared only now, because the test above needs the old value.
    after.SamePalette = 0;
    replaceStep([] { return tr("salvar paleta na imagem"); }, index, std::move(after));
}

bool SpriteDocument::cropSprite(int index, TSpriteDisplayState& display) {
    // The core crops in a list, where the display rules can look back; the
    // step then holds the one cropped sprite.
    const TSFFSprite before = sff_.sprite(index);
    if (!CropSprite(sff_, index, display)) return false;
    TSFFSprite after = sff_.sprite(index);
    // The uncropped sprite goes back first. replaceStep takes its before record from the list, and
    // with the cropped one still there it would see no difference and make no step.
    sff_.sprite(index) = before;
    replaceStep([] { return tr("cortar sprite"); }, index, std::move(after));
    return true;
}

namespace {

// Sprites holds pointers, so the records behind them are copied; copied pointers would follow the
// batch edit and batchStep would find no change.
std::vector<TSFFSprite> copyOf(const TSFF& sff) {
    std::vector<TSFFSprite> copy;
    copy.reserve(sff.Sprites.size());
    for (const auto& s : sff.Sprites) copy.push_back(*s);
    return copy;
}

}  // namespace

int SpriteDocument::cropAll(TSpriteDisplayState& display) {
    // Must be taken before the crop, as batchStep finds the cropped sprites by comparing with it.
    const std::vector<TSFFSprite> before = copyOf(sff_);
    const int cropped = CropAllSprites(sff_, display);
    batchStep([] { return tr("cortar todos"); }, before, -1);
    return cropped;
}

bool SpriteDocument::stripPalettes(std::uint32_t& removedBytes) {
    const std::vector<TSFFSprite> before = copyOf(sff_);
    const bool any = sff_.StripPalettes(removedBytes);
    batchStep([] { return tr("otimizar"); }, before, -1);
    // This is the answer of StripPalettes, whether or not batchStep found a difference worth a
    // step.
    return any;
}

void SpriteDocument::tableStep(StepName name, const std::function<void(TSFF&)>& edit, int sprite) {
    auto before = std::make_shared<const TableState>(tableOf(sff_));
    // Runs once, here and on the list itself. If it throws, no step has been made and nothing is
    // signalled.
    edit(sff_);
    // The state is recorded, not the edit: redo and undo put back whole tables and never call edit
    // again.
    auto after = std::make_shared<const TableState>(tableOf(sff_));
    if (*after == *before) return;
    bool applied = true;  // the change is already made
    // As in batchStep, the first run finds the table already changed and only signals; later redos
    // write the after state. spriteChanged goes out only when the caller named a sprite.
    step(
        std::move(name),
        [this, after, sprite, applied]() mutable {
            if (!applied) putTable(sff_, *after);
            applied = false;
            if (sprite >= 0) emit spriteChanged(sprite);
            emit paletteTableChanged();
        },
        [this, before, sprite] {
            putTable(sff_, *before);
            if (sprite >= 0) emit spriteChanged(sprite);
            emit paletteTableChanged();
        },
        [this, sprite](bool) { emit currentRequested(sprite); });
}

void SpriteDocument::setPaletteColours(std::size_t entry, const PaletteBlock& colours) {
    tableStep([] { return tr("alterar paleta da tabela"); }, colouring(entry, colours));
}

void SpriteDocument::openPaletteInto(std::size_t entry, const QString& fileName) {
    PaletteBlock colours{};
    // The file is read once, before the step. A redo uses the recorded table and does not need the
    // file again.
    palette::LoadFromFile(colours, fileName);
    tableStep([] { return tr("abrir paleta na tabela"); }, colouring(entry, colours));
}

std::size_t SpriteDocument::addPalette(const PaletteBlock& colours) {
    std::size_t added = 0;
    // Capturing added and colours by reference is sound because tableStep calls the edit before it
    // returns and does not keep it in the step.
    tableStep([] { return tr("adicionar paleta"); }, [&added, &colours](TSFF& sff) {
        const auto [group, item] = NewPaletteNumber(sff.V2Palettes);
        added = AddPalette(sff, group, item, NewPaletteColours(sff, colours));
    });
    return added;
}

void SpriteDocument::deletePalette(std::size_t entry) {
    // A TableState also holds the entry each sprite names, so an undo restores those together with
    // the deleted entry.
    tableStep([] { return tr("excluir paleta"); }, [entry](TSFF& sff) { DeletePalette(sff, entry); });
}

void SpriteDocument::setSpritePalette(int index, std::uint16_t entry) {
    // index is passed on to tableStep too, so this sprite is signalled as changed and shown after
    // an undo or redo.
    tableStep([] { return tr("usar paleta"); }, [index, entry](TSFF& sff) { SetSpritePalette(sff, index, entry); },
              index);
}

}  // namespace tessaron::app
