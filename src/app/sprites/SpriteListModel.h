#pragma once

#include <QAbstractTableModel>

namespace tessaron::app {

class SpriteDocument;

// The organiser's rows: one per sprite, in list order, with its comment,
// group, image, link and whether it has its own palette; the captions and
// the palette column speak the language in use.
class SpriteListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SpriteListModel(SpriteDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // RefreshSpriteList: the rows are read again from the list.
    void refresh();
    // The captions and the palette column in the language now in use.
    void retranslate();

private:
    SpriteDocument& document_;
};

}  // namespace tessaron::app
