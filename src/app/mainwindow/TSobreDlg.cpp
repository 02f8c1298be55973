/*
 * Lays three labels at fixed places on a frameless box and turns left-button releases on two of
 * them into actions. QLabel has no clicked signal, so the dialog is the event filter of the
 * picture and of the link, and eventFilter calls the matching slot. A click on the picture accepts
 * the dialog and so ends the modal loop that exec began.
 */
#include "app/mainwindow/TSobreDlg.h"

#include "app/mainwindow/Artwork.h"
#include "app/shell/Services.h"
#include "core/common/Product.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace tessaron::app {

// Siblings stack in the order of their creation, so the picture, declared first, stays beneath the
// link and the version.
TSobreDlg::TSobreDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ProgramIcon_(new QLabel(this)),
      Comments_(new QLabel(this)),
      Version_(new QLabel("Versão 7.0", this)) {
    setObjectName("TSobreDlg");
    setFixedSize(475, 200);

    ProgramIcon_->setObjectName("ProgramIcon");
    ProgramIcon_->setGeometry(0, 0, 475, 200);
    ProgramIcon_->setPixmap(QPixmap::fromImage(Artwork::logo()));
    ProgramIcon_->installEventFilter(this);

    // Lies over the address drawn in the picture.
    Comments_->setObjectName("Comments");
    Comments_->setGeometry(256, 178, 217, 23);
    Comments_->setAttribute(Qt::WA_TranslucentBackground);
    Comments_->setStyleSheet("color: blue; text-decoration: underline; background: transparent;");
    Comments_->setCursor(Qt::PointingHandCursor);
    Comments_->installEventFilter(this);

    Version_->setObjectName("Version");
    Version_->setStyleSheet("color: lime; font-weight: bold; background: transparent;");
    Version_->move(5, 159);
    Version_->adjustSize();
}

int TSobreDlg::exec() {
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    return QDialog::exec();
}

void TSobreDlg::ProgramIconClick() { accept(); }

void TSobreDlg::CommentsClick() { services().openUrl(QUrl(QString::fromUtf8(product::kWebAddress))); }

bool TSobreDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ProgramIcon_)
            ProgramIconClick();
        else if (watched == Comments_)
            CommentsClick();
    }
    // The release is not swallowed here: the label's own handling still follows the slot.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tessaron::app
