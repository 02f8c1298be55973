/*
 * Lays out a tab that lists the sprites in a tree view over SpriteListModel, with buttons that
 * move the selected row. Selecting a row runs ListView1SelectItem, which has the workspace show
 * that sprite; a move changes the document first, then reads the rows again and selects the sprite
 * at its new row. The model reset in between clears the selection, so the order of those steps
 * matters. Column widths are fitted at construction and again when the header's font or the
 * language changes.
 */
#include "app/sprites/SpriteOrganizer.h"

#include "app/documents/SpriteDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/Services.h"
#include "app/sprites/SpriteListModel.h"
#include "app/workspace/Workspace.h"
#include "core/sprites/SFF.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaron::app {

SpriteOrganizer::SpriteOrganizer(Workspace& workspace, QWidget* parent)
    : TabPage(workspace, "SFFOrg", parent), model_(new SpriteListModel(workspace.sprites(), this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* Panel6 = new QWidget(this);
    Panel6->setObjectName("Panel6");
    Panel6->setFixedHeight(47);
    auto* Label11 = new QLabel("Organizador de Sprites:", Panel6);
    Label11->setObjectName("Label11");
    QFont bold = Label11->font();
    bold.setBold(true);
    Label11->setFont(bold);
    Label11->move(8, 6);
    auto* line = new QFrame(Panel6);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(8, 22, 400, 2);
    auto* Label13 = new QLabel("Lista de Sprites:", Panel6);
    Label13->setObjectName("Label13");
    Label13->move(8, 28);
    column->addWidget(Panel6);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(8, 0, 8, 0);
    ListView1_ = new QTreeView(this);
    ListView1_->setObjectName("ListView1");
    ListView1_->setRootIsDecorated(false);
    ListView1_->setUniformRowHeights(true);
    ListView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1_->setModel(model_);
    ListView1_->header()->setStretchLastSection(false);
    ListView1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The model must be set by now: without its sections there is nothing to measure or resize.
    fitColumns();
    // The captions' font and language change with the window's.
    ListView1_->header()->installEventFilter(this);
    middle->addWidget(ListView1_);
    column->addLayout(middle, 1);
    // setModel gives the view a new selection model, so this connection has to come after it;
    // setting another model later would leave it on the old one.
    connect(ListView1_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SpriteOrganizer::ListView1SelectItem);

    auto* Panel7 = new QWidget(this);
    Panel7->setObjectName("Panel7");
    Panel7->setFixedHeight(73);
    BitBtn17_ = controls::button("BitBtn17", "Subir", QRect(8, 8, 89, 25), Panel7);
    BitBtn17_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BitBtn18_ = controls::button("BitBtn18", "Descer", QRect(104, 8, 89, 25), Panel7);
    BitBtn18_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    SpeedButton1_ =
        controls::flatButton("SpeedButton1", "Voltar ao Editor de Sprites", QRect(8, 40, 185, 25), Panel7);
    column->addWidget(Panel7);
    connect(BitBtn17_, &QPushButton::clicked, this, &SpriteOrganizer::BitBtn17Click);
    connect(BitBtn18_, &QPushButton::clicked, this, &SpriteOrganizer::BitBtn18Click);
    connect(SpeedButton1_, &QPushButton::clicked, this, &SpriteOrganizer::SpeedButton1Click);
}

void SpriteOrganizer::fitColumns() {
    // As wide as the list lays them out, or as their captions need if more;
    // the list scrolls sideways to the columns that do not fit.
    const int widths[] = {100, 70, 70, 70, 70};
    QHeaderView* header = ListView1_->header();
    // The widths follow the model's column order. A caption that needs 84 pixels in a 70 pixel
    // column gets 84; one that needs 50 leaves it at 70.
    for (int i = 0; i < 5; ++i) header->resizeSection(i, std::max(widths[i], header->sectionSizeHint(i)));
}

bool SpriteOrganizer::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched here; the base's answer decides whether the header receives it.
    if (watched == ListView1_->header() && event->type() == QEvent::FontChange) fitColumns();
    return TabPage::eventFilter(watched, event);
}

void SpriteOrganizer::changeEvent(QEvent* event) {
    TabPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        model_->retranslate();
        fitColumns();
    }
}

void SpriteOrganizer::tabShown() { RefreshSpriteList(); }

Document* SpriteOrganizer::editedDocument() { return &workspace().sprites(); }

void SpriteOrganizer::RefreshSpriteList() { model_->refresh(); }

int SpriteOrganizer::selectedRow() const {
    const QModelIndexList rows = ListView1_->selectionModel()->selectedRows();
    // -1 stands for no selection; with single selection the first row is the only one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SpriteOrganizer::moveSelected(int by) {
    const int i = selectedRow();
    const int to = i + by;
    // The checks are separate because with nothing selected i is -1, and moving down would give 0,
    // which is a valid target. With 5 sprites, row 0 up gives -1 and row 4 down gives 5, and both
    // are refused.
    if (i < 0 || to < 0 || to >= workspace().sprites().count()) return;
    workspace().sprites().moveSprite(i, to);
    RefreshSpriteList();
    const QModelIndex row = model_->index(to, 0);
    // Selecting the row again raises selectionChanged, so ListView1SelectItem also shows the moved
    // sprite at its new index.
    ListView1_->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1_->setCurrentIndex(row);
    ListView1_->scrollTo(row);
    ListView1_->setFocus();
}

void SpriteOrganizer::BitBtn17Click() { moveSelected(-1); }
void SpriteOrganizer::BitBtn18Click() { moveSelected(+1); }

void SpriteOrganizer::SpeedButton1Click() { workspace().showTab(WorkspaceTab::Sprites); }

void SpriteOrganizer::ListView1SelectItem() {
    const int row = selectedRow();
    // Clearing the selection can also lead here, and then there is no sprite to show.
    if (row < 0) return;
    if (!workspace().ShowSprite(row)) showMessage(window(), kNotFoundText.text());
}

}  // namespace tessaron::app
