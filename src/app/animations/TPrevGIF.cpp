#include "app/animations/TPrevGIF.h"

#include "app/shell/DialogButtons.h"
#include "app/shell/Services.h"

#include <QLabel>
#include <QMovie>
#include <QScrollArea>

namespace tessaron::app {

TPrevGIF::TPrevGIF(QWidget* parent) : QDialog(parent) {
    setObjectName("TPrevGIF");
    setWindowTitle(QString::fromUtf8("Prévia do GIF Animado"));
    resize(420, 380);
    auto* box = new QScrollArea(this);
    box->setObjectName("ScrollBox1");
    box->setAlignment(Qt::AlignCenter);
    box->setWidgetResizable(true);
    Image1_ = new QLabel;
    Image1_->setObjectName("Image1");
    Image1_->setAlignment(Qt::AlignCenter);
    box->setWidget(Image1_);
    placeOverOkAndCancel(this, box, "Salvar", "Cancelar");
}

TPrevGIF::~TPrevGIF() { stopMovie(); }

void TPrevGIF::stopMovie() {
    Image1_->setMovie(nullptr);
    delete movie_;
    movie_ = nullptr;
}

bool TPrevGIF::preview(const QString& gifFile) {
    stopMovie();
    movie_ = new QMovie(gifFile, "gif");
    movie_->setCacheMode(QMovie::CacheNone);
    Image1_->setMovie(movie_);
    movie_->start();
    const bool save = services().execDialog(*this) == QDialog::Accepted;
    stopMovie();
    return save;
}

}  // namespace tessaron::app
