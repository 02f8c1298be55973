#include "sprites/SpriteListModel.h"

#include "common/Text8.h"
#include "sprites/SpriteDocument.h"

namespace tessaron::app {

namespace {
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

void SpriteListModel::refresh() {
    // An empty list leaves the rows as they are.
    if (document_.count() == 0) return;
    beginResetModel();
    endResetModel();
}

int SpriteListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : document_.count(); }
int SpriteListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SpriteListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= document_.count()) return {};
    if (role == Qt::TextAlignmentRole && index.column() != Nome) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const TSFFSprite& s = document_.sprite(index.row());
    switch (index.column()) {
    case Nome: return text8::toQString(s.comment());
    case GrupoNo: return QString::number(s.Group);
    case ImagemNo: return QString::number(s.ImageNo);
    case LinkadoAo: return QString::number(s.LinkIndex);
    case Paleta: return s.SamePalette ? QString("Anterior") : QString::fromUtf8("Própria");
    default: return {};
    }
}

QVariant SpriteListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole && section != Nome) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    static const char* const names[] = {"Nome", "Grupo No", "Imagem No.", "Linkado ao", "Paleta"};
    return section >= 0 && section < ColumnCount ? QString(names[section]) : QVariant();
}

}  // namespace tessaron::app
