#pragma once

#include "shell/TabPage.h"

#include <vector>

class QComboBox;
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

public slots:
    void NovoDEF();
    void Abrir6Click();
    void Salvar6Click();
    // Reads the file into the fields; never fails.
    void OpenDEF(const QString& fileName);

private:
    void buildControls();
    void showAll();
    void showText(int key);
    void showPalettes();
    QString fieldText(int key) const;

    // The field of each key of definitionKeys(), in its order.
    std::vector<QWidget*> fields_;
    QComboBox* ComboBox1_ = nullptr;
    Memo* PaletasACT_ = nullptr;
};

}  // namespace tessaron::app
