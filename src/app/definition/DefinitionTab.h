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
    DocumentFiles* documentFiles() override { return files_; }

private:
    void buildControls();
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
    DocumentFiles* files_ = nullptr;
};

}  // namespace tessaron::app
