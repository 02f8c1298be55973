#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tessaron::app {

class Document;

// Before a changed document is replaced or its window closes: "Salvar as
// alterações em %s?" with Sim, Não and Cancelar. Sim runs save, which says
// whether the document was saved. True when the command may go on: the
// document had no changes, was saved, or the user let them go.
bool mayLeave(Document& document, const QString& name, QWidget* parent, const std::function<bool()>& save);

}  // namespace tessaron::app
