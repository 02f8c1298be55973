#pragma once

#include <QByteArray>
#include <QDialog>

class QBuffer;
class QLabel;
class QMovie;

namespace tessaron::app {

// "Prévia do GIF Animado": the GIF playing in the middle of a scroll box,
// "Salvar" (OK) or "Cancelar".
class TPrevGIF : public QDialog {
    Q_OBJECT
public:
    explicit TPrevGIF(QWidget* parent = nullptr);
    ~TPrevGIF() override;

    QLabel* Image1() const { return Image1_; }
    // The movie playing while the dialog is open, or null.
    QMovie* movie() const { return movie_; }

    // Plays the GIF's bytes until the dialog closes; true for "Salvar".
    bool preview(const QByteArray& gif);

private:
    void stopMovie();

    QLabel* Image1_;
    QByteArray bytes_;
    QBuffer* buffer_ = nullptr;
    QMovie* movie_ = nullptr;
};

}  // namespace tessaron::app
