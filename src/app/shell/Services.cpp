#include "app/shell/Services.h"

#include "core/common/Messages.h"

#include <QDesktopServices>
#include <QDialog>
#include <QProcess>

namespace tessaron::app {

namespace {

Services defaultServices() {
    Services s;
    s.ask = [](QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
               QMessageBox::StandardButtons buttons) {
        QMessageBox box(icon, caption, text, buttons, parent);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    s.startDetached = [](const QString& program, const QStringList& arguments, const QString& folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    s.execDialog = [](QDialog& dialog) { return dialog.exec(); };
    return s;
}

}  // namespace

Services& services() {
    static Services current = defaultServices();
    return current;
}

void resetServices() { services() = defaultServices(); }

QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons) {
    return services().ask(parent, icon, caption, text, buttons);
}

void showMessage(QWidget* parent, const QString& text) {
    ask(parent, QMessageBox::NoIcon, "Tessaron", text, QMessageBox::Ok);
}

void showError(QWidget* parent, const std::exception& error) {
    showMessage(parent, QString::fromUtf8(error.what()));
}

void showParseWarning(QWidget* parent, int line) {
    showMessage(parent, Mensagens::tr("Aviso:\r\n\r\nHá um erro na linha %1.\r\nO erro será ignorado.", "shell.lineWarning").arg(line));
}

}  // namespace tessaron::app
