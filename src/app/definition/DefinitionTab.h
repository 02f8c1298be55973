#pragma once

#include "app/shell/TabPage.h"

#include <vector>

class QComboBox;
class QScrollArea;
class QLineEdit;

namespace tessaron::app {

class Memo;

// The DEF tab: one field per key of the character's definition, in a
// column under "Definições:", and the DEF menu's commands.
class DefinitionTab : public TabPage {
    Q_OBJECT
public:
    explicit DefinitionTab(Workspace& workspace, QWidget* parent = nullptr);

    QList<QAction*> publishedActions() override;
    Document* editedDocument() override;
    bool mayClose() override;
    // Asks about unsaved changes of the definition; false when the user wants to stay.
    bool mayLeave();

public slots:
    // "Novo" of the menu: asks about unsaved changes first.
    void NovoDEFClick();
    void NovoDEF();
    void Abrir6Click();
    // False when nothing was saved (cancelled, or the save failed).
    bool Salvar6Click();
    // Reads the file into the fields; never fails.
    void OpenDEF(const QString& fileName);

private:
    void buildControls();
    void saveFromMenu();
    // Brings the key's field into sight (-1: the palettes).
    void showField(int key);
    void showAll();
    void showText(int key);
    void showPalettes();
    QString fieldText(int key) const;

    // The field of each key of definitionKeys(), in its order.
    std::vector<QWidget*> fields_;
    QScrollArea* scroll_ = nullptr;
    QComboBox* ComboBox1_ = nullptr;
    Memo* PaletasACT_ = nullptr;
};

}  // namespace tessaron::app
