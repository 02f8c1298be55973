#pragma once

#include <QString>
#include <QDialog>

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

    // Plays the GIF file until the dialog closes; true for "Salvar". Each
    // frame is read from the file as it shows, none kept: the memory of one
    // frame whatever their number.
    bool preview(const QString& gifFile);

private:
    void stopMovie();

    QLabel* Image1_;
    QMovie* movie_ = nullptr;
};

}  // namespace tessaron::app
