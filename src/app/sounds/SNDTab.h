#pragma once

#include "app/shell/TabPage.h"

#include <QString>

#include <exception>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tessaron::app {

class FileLabel;
class RecordLevel;
class SoundBatchCommands;
class SoundPlayer;
class SoundWaveform;

// The SND tab: browses the sound list one sound at a time, shows the current
// sound's numbers, a description of its sample and its waveform, and adds,
// replaces, exports, duplicates, deletes and plays sounds.
class SNDTab : public TabPage {
    Q_OBJECT
public:
    explicit SNDTab(Workspace& workspace, QWidget* parent = nullptr);
    ~SNDTab() override;

    QList<QAction*> publishedActions() override;
    void windowClosing() override;
    void windowDestroying() override;
    Document* editedDocument() override;
    DocumentFiles* documentFiles() override { return files_; }
    QAbstractSlider* browsedList(bool withCtrl) override;
    QStringList droppedExtensions() const override { return {"wav"}; }
    void insertDropped(const QStringList& files) override;

    // The selector's position, and the sound the commands act on: the one at
    // the position when the tab was last refreshed (-1 in an empty list).
    int position() const;
    int currentSound() const { return current_; }
    // The current sound's description as the tab words it, which Label16 shows.
    const QString& description() const { return description_; }
    // Puts SelSom at index and refreshes, also when it stood there already.
    void showAt(int index);
    void setFileLabel(const QString& text);

    SoundPlayer& player() { return *player_; }

public slots:
    void SelSomChange();
    void GrupoNoSndExit();
    void SampleNoExit();
    void BitBtn14Click();
    void BitBtn13Click();
    void BitBtn12Click();
    void BitBtn11Click();
    void BitBtn5Click();
    void BitBtn15Click();
    void BitBtn28Click();
    void BitBtn16Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    // "Novo", "Abrir..." and "Salvar..." of the sound list, with its label and its first sound.
    DocumentFiles* makeFiles();
    void buildControls();
    void syncRange();
    void storeNumber(QLineEdit* field, bool group);
    void play(bool loop);

    QLabel* ArqNomeSND_;
    FileLabel* fileLabel_;
    RecordLevel* SelSom_;
    QToolButton* BitBtn14_;
    QToolButton* BitBtn13_;
    QToolButton* BitBtn12_;
    QToolButton* BitBtn11_;
    QToolButton* BitBtn5_;
    QLineEdit* GrupoNoSnd_;
    QLineEdit* SampleNo_;
    QPushButton* BitBtn15_;
    QPushButton* BitBtn28_;
    QPushButton* BitBtn16_;
    QGroupBox* GroupBox1_;
    QLabel* Label16_;
    SoundWaveform* Waveform_;
    SoundPlayer* player_;
    DocumentFiles* files_;
    SoundBatchCommands* batch_;
    int current_ = -1;
    QString description_;
};

}  // namespace tessaron::app
