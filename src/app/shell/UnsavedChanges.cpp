/*
 * Settles whether a document may be left: unmodified ones pass at once, the others depend on the
 * user's answer.
 */
#include "app/shell/UnsavedChanges.h"

#include "app/documents/Document.h"
#include "app/shell/FieldExit.h"
#include "app/shell/Services.h"
#include "core/common/Messages.h"

#include <QFileInfo>

namespace tessaron::app {

bool mayLeave(Document& document, const QString& name, QWidget* parent, const std::function<bool()>& save) {
    // A menu leaves the focus in the field being typed in: what it holds counts.
    if (parent) commitFocusedField(parent);
    if (!document.isModified()) return true;
    // A document without a file yet is asked about under name, otherwise under its file name
    // without the folder.
    const QString shown = document.fileName().isEmpty() ? name : QFileInfo(document.fileName()).fileName();
    switch (ask(parent, QMessageBox::Question, "Tessaron", Mensagens::tr("Salvar as alterações em %1?", "shell.saveChanges").arg(shown),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    // A save that returns false keeps the user here, as Cancel does.
    case QMessageBox::Yes: return save();
    case QMessageBox::No: return true;
    default: return false;
    }
}

}  // namespace tessaron::app
