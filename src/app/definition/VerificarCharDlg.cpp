/*
 * Shows the findings of a character check as a table with a summary line above it. setFindings
 * replaces the stored list and rebuilds the rows from it, in the same order. Activating a row uses
 * its position to look up the stored finding and emits it through findingChosen, so the rows must
 * not be sorted or removed on their own. The dialog does no checking itself: the button only
 * passes the request on through checkAgain.
 */
#include "definition/VerificarCharDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessaron::app {

namespace {

// The values are column positions and must follow the order of the header labels. MessageColumn
// has to stay last, since it is the stretched column and the end of the resizing loop.
enum Column { LevelColumn, FileColumn, LineColumn, ItemColumn, MessageColumn };

// The switch has no default, so a compiler that checks enum switches can point out a level added
// later. A value outside the enumerators gives an empty text.
QString levelText(FindingLevel level) {
    switch (level) {
    case FindingLevel::Error: return QString::fromUtf8("erro");
    case FindingLevel::Warning: return QString::fromUtf8("aviso");
    case FindingLevel::Note: return QString::fromUtf8("nota");
    }
    return {};
}

QStyle::StandardPixmap levelIcon(FindingLevel level) {
    switch (level) {
    case FindingLevel::Error: return QStyle::SP_MessageBoxCritical;
    case FindingLevel::Warning: return QStyle::SP_MessageBoxWarning;
    case FindingLevel::Note: return QStyle::SP_MessageBoxInformation;
    }
    return QStyle::SP_MessageBoxInformation;
}

// "2 erros, 1 aviso, 10 notas".
QString summaryOf(const std::vector<Finding>& findings) {
    // Indexed by the numeric value of the level: errors must be 0, warnings 1 and notes 2, as the
    // parts below read them. A further level would need a larger array.
    int counts[3] = {0, 0, 0};
    for (const Finding& f : findings) ++counts[int(f.level)];
    if (findings.empty()) return QString::fromUtf8("Nenhum problema encontrado.");
    // Only 1 takes the singular, and levels without findings are still listed: a single warning
    // gives "0 erros, 1 aviso, 0 notas".
    auto part = [](int n, const char* one, const char* many) {
        return QString::number(n) + ' ' + QString::fromUtf8(n == 1 ? one : many);
    };
    return part(counts[0], "erro", "erros") + ", " + part(counts[1], "aviso", "avisos") + ", " +
           part(counts[2], "nota", "notas");
}

}  // namespace

VerificarCharDlg::VerificarCharDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("VerificarCharDlg");
    setWindowTitle(QString::fromUtf8("Verificar char"));
    auto* column = new QVBoxLayout(this);
    Summary_ = new QLabel(this);
    Summary_->setObjectName("Summary");
    column->addWidget(Summary_);
    Findings_ = new QTreeWidget(this);
    Findings_->setObjectName("Findings");
    Findings_->setRootIsDecorated(false);
    Findings_->setUniformRowHeights(true);
    Findings_->setAlternatingRowColors(true);
    Findings_->setHeaderLabels({QString::fromUtf8("Nível"), QString::fromUtf8("Arquivo"), QString::fromUtf8("Linha"),
                                QString::fromUtf8("Item"), QString::fromUtf8("Mensagem")});
    Findings_->header()->setStretchLastSection(true);
    column->addWidget(Findings_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Again_ = new QPushButton(QString::fromUtf8("Verificar de novo"), this);
    Again_->setObjectName("VerificarDeNovo");
    buttons->addWidget(Again_);
    column->addLayout(buttons);
    connect(Again_, &QPushButton::clicked, this, &VerificarCharDlg::checkAgain);
    connect(Findings_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // The index is -1 for an item that is not a top-level row, hence the check before it is
        // used on findings_.
        const int row = Findings_->indexOfTopLevelItem(item);
        if (row >= 0 && std::size_t(row) < findings_.size()) emit findingChosen(findings_[std::size_t(row)]);
    });
    resize(760, 360);
}

void VerificarCharDlg::setFindings(std::vector<Finding> findings) {
    findings_ = std::move(findings);
    Findings_->clear();
    // The rows are gathered first and added in one call, so the view takes them in at once; the
    // tree then owns them.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(findings_.size()));
    for (const Finding& f : findings_) {
        auto* row = new QTreeWidgetItem;
        row->setIcon(LevelColumn, style()->standardIcon(levelIcon(f.level)));
        row->setText(LevelColumn, levelText(f.level));
        // The finding's texts are UTF-8.
        row->setText(FileColumn, QString::fromStdString(f.file));
        // A line of 0 or less means the finding has no line to show, and the cell stays empty.
        if (f.line > 0) row->setText(LineColumn, QString::number(f.line));
        row->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(ItemColumn, QString::fromStdString(f.item.text));
        row->setText(MessageColumn, QString::fromStdString(f.message));
        // The tooltip gives the full message when the column is too narrow for it.
        row->setToolTip(MessageColumn, QString::fromStdString(f.message));
        rows << row;
    }
    Findings_->addTopLevelItems(rows);
    // The message column is left out because the header stretches it over the remaining width.
    for (int c = LevelColumn; c < MessageColumn; ++c) Findings_->resizeColumnToContents(c);
    Summary_->setText(summaryOf(findings_));
}

}  // namespace tessaron::app
