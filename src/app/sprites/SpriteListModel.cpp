/*
 * Serves the sprite document to a view as a flat, read-only table and keeps no rows of its own:
 * each cell is read from the document when the view asks for it. Changes to the list's shape
 * arrive as document signals and lead to a full model reset, which drops the view's selection,
 * while a change to one sprite only updates its row.
 */
#include "app/sprites/SpriteListModel.h"

#include "app/documents/SpriteDocument.h"
#include "core/common/Text8.h"

namespace tessaron::app {

namespace {
// The caption table in headerData and the widths in SpriteOrganizer::fitColumns follow this order;
// a new column goes before ColumnCount and needs an entry in both.
enum Column { Nome, GrupoNo, ImagemNo, LinkadoAo, Paleta, ColumnCount };
}

SpriteListModel::SpriteListModel(SpriteDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    for (auto signal : {&SpriteDocument::reset, &SpriteDocument::allSpritesChanged})
        connect(&document, signal, this, &SpriteListModel::refresh);
    connect(&document, &SpriteDocument::spritesInserted, this, &SpriteListModel::refresh);
    connect(&document, &SpriteDocument::spritesRemoved, this, &SpriteListModel::refresh);
    connect(&document, &SpriteDocument::spriteMoved, this, &SpriteListModel::refresh);
    connect(&document, &SpriteDocument::spriteChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, ColumnCount - 1)); });
}

void SpriteListModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // With no sprites the last row would be 0 - 1 = -1, an invalid index, so the signal is left
    // out. Only this column holds translated words.
    if (document_.count() > 0) emit dataChanged(index(0, Paleta), index(document_.count() - 1, Paleta));
}

void SpriteListModel::refresh() {
    // An empty list leaves the rows as they are.
    if (document_.count() == 0) return;
    beginResetModel();
    endResetModel();
}

// A valid parent has no children, which keeps the table flat in a tree view.
int SpriteListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : document_.count(); }
int SpriteListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SpriteListModel::data(const QModelIndex& index, int role) const {
    // A row past the end of the list gives an empty value; the check must come before
    // document_.sprite() is called.
    if (!index.isValid() || index.row() >= document_.count()) return {};
    if (role == Qt::TextAlignmentRole && index.column() != Nome) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const TSFFSprite& s = document_.sprite(index.row());
    switch (index.column()) {
    case Nome: return text8::toQString(s.comment());
    case GrupoNo: return QString::number(s.Group);
    case ImagemNo: return QString::number(s.ImageNo);
    case LinkadoAo: return QString::number(s.LinkIndex);
    case Paleta: return s.SamePalette ? tr("Anterior") : tr("Própria");
    default: return {};
    }
}

QVariant SpriteListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole && section != Nome) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    static const char* const names[] = {QT_TR_NOOP("Nome"), QT_TR_NOOP("Grupo No"), QT_TR_NOOP("Imagem No."),
                                        QT_TR_NOOP("Linkado ao"), QT_TR_NOOP("Paleta")};
    return section >= 0 && section < ColumnCount ? tr(names[section]) : QVariant();
}

}  // namespace tessaron::app
