#include "shell/TForm4.h"

#include "shell/Artwork.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tessaron::app {

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Image1_(new QLabel(this)) {
    setObjectName("TForm4");
    setWindowTitle("Tessaron");
    Image1_->setObjectName("Image1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1_);
    setFixedSize(475, 200);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

void TForm4::FormCreate() { Image1_->setPixmap(QPixmap::fromImage(Artwork::logo())); }

}  // namespace tessaron::app
