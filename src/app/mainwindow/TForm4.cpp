#include "app/mainwindow/TForm4.h"

#include "app/mainwindow/Artwork.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <thread>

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

void TForm4::showPainted(std::chrono::milliseconds exposeLimit) {
    show();
    // A paint before the window system has mapped and exposed the window is
    // dropped, and the expose comes back only after a round trip to the window
    // manager: wait for it, or the window shows nothing until an event loop runs.
    QElapsedTimer waited;
    waited.start();
    while (!testAttribute(Qt::WA_Mapped) && waited.elapsed() < exposeLimit.count()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!testAttribute(Qt::WA_Mapped))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    repaint();
    // The picture reaches the display only once the window system has taken
    // every request sent so far.
    QGuiApplication::sync();
}

void TForm4::FormCreate() { Image1_->setPixmap(QPixmap::fromImage(Artwork::logo())); }

}  // namespace tessaron::app
