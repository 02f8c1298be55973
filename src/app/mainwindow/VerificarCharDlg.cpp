/*
 * Shows a list of findings as rows of a flat tree, under a line that counts them by level.
 * setFindings is the one way in: it keeps the list, rebuilds the rows in the same order and
 * rewrites the summary, and a change of language runs it again on the kept list. Row n therefore
 * stands for findings_[n], which is how an activated row finds its finding. The dialog runs no
 * check itself; its button only emits checkAgain.
 */
#include "app/mainwindow/VerificarCharDlg.h"

#include "core/common/Messages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessaron::app {

namespace {

enum Column { LevelColumn, FileColumn, LineColumn, ItemColumn, MessageColumn };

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
    int counts[3] = {0, 0, 0};
    // The level's number is the index, so the levels must number 0 to 2 in the order errors,
    // warnings, notes, as the parts below read them.
    for (const Finding& f : findings) ++counts[int(f.level)];
    if (findings.empty()) return Mensagens::tr("Nenhum problema encontrado.", "check.none");
    // Only exactly one takes the singular, so a count of zero gives "0 erros".
    auto part = [](int n, const QString& one, const QString& many) { return (n == 1 ? one : many).arg(n); };
    // The three parts go in with one arg call, which replaces all places in a single pass over the
    // pattern.
    return Mensagens::tr("%1, %2, %3", "check.summary")
        .arg(part(counts[0], Mensagens::tr("%1 erro", "check.oneError"), Mensagens::tr("%1 erros", "check.errors")),
             part(counts[1], Mensagens::tr("%1 aviso", "check.oneWarning"), Mensagens::tr("%1 avisos", "check.warnings")),
             part(counts[2], Mensagens::tr("%1 nota", "check.oneNote"), Mensagens::tr("%1 notas", "check.notes")));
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
        const int row = Findings_->indexOfTopLevelItem(item);
        // The tree must stay unsorted for this index to hold. The signal hands out a reference
        // into findings_, good only until the next setFindings.
        if (row >= 0 && std::size_t(row) < findings_.size()) emit findingChosen(findings_[std::size_t(row)]);
    });
    resize(760, 360);
}

// After a switch of language the levels and the summary are written again.
void VerificarCharDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A copy is passed because setFindings moves its argument into the same findings_.
    if (event->type() == QEvent::LanguageChange) setFindings(std::vector<Finding>(findings_));
}

void VerificarCharDlg::setFindings(std::vector<Finding> findings) {
    findings_ = std::move(findings);
    Findings_->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(findings_.size()));
    for (const Finding& f : findings_) {
        // The rows are made without a parent and handed over together; addTopLevelItems gives the
        // tree ownership of them.
        auto* row = new QTreeWidgetItem;
        row->setIcon(LevelColumn, style()->standardIcon(levelIcon(f.level)));
        row->setText(LevelColumn, levelText(f.level));
        // The finding's texts are UTF-8.
        row->setText(FileColumn, QString::fromStdString(f.file));
        // A finding with no line of its own has 0 or less here, and its cell stays empty.
        if (f.line > 0) row->setText(LineColumn, QString::number(f.line));
        row->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(ItemColumn, QString::fromStdString(f.item.text));
        row->setText(MessageColumn, QString::fromStdString(f.message));
        row->setToolTip(MessageColumn, QString::fromStdString(f.message));
        rows << row;
    }
    Findings_->addTopLevelItems(rows);
    // Widths are fitted once the rows are in, for all columns but the message, which stretches
    // over what is left.
    for (int c = LevelColumn; c < MessageColumn; ++c) Findings_->resizeColumnToContents(c);
    Summary_->setText(summaryOf(findings_));
}

}  // namespace tessaron::app
