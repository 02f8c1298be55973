#include "animations/TPrevGIF.h"

#include "shell/DialogButtons.h"
#include "shell/Services.h"

#include <QBuffer>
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
    delete buffer_;
    buffer_ = nullptr;
}

bool TPrevGIF::preview(const QByteArray& gif) {
    stopMovie();
    bytes_ = gif;
    buffer_ = new QBuffer(&bytes_);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer_, "gif");
    movie_->setCacheMode(QMovie::CacheAll);
    Image1_->setMovie(movie_);
    movie_->start();
    const bool save = services().execDialog(*this) == QDialog::Accepted;
    stopMovie();
    return save;
}

}  // namespace tessaron::app
