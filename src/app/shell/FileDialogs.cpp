#include "app/shell/FileDialogs.h"

#include "app/shell/Services.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace tessaron::app {

const std::vector<FileDialogDef>& fileDialogDefs() {
    static const std::vector<FileDialogDef> defs{
        {"AbrSFFDlg", false, "Abrir...", "SFF - MUGEN Sprite File Format|*.sff", 0, ""},
        {"SavSFFDlg", true, "Salvar", "SFF - MUGEN Sprite File Format|*.sff", 0, ".sff"},
        // Beyond PCX and BMP, pictures come and go as PNG too.
        {"AbrPCXDlg", false, "Abrir...",
         "PCX - ZSoft PC Paintbrush|*.pcx|Bitmap|*.bmp|PNG - Portable Network Graphics|*.png|"
         "Todos os formatos suportados|*.pcx;*.bmp;*.png",
         0, ""},
        {"SavPCXDlg", true, "Salvar",
         "PCX - ZSoft PC Paintbrush|*.pcx|Bitmap|*.bmp|PNG - Portable Network Graphics|*.png", 0, ""},
        // Beyond ACT and PCX, text palettes (".pal": our own form, JASC-PAL, RIFF) open too.
        {"AbrPALDlg", false, "Abrir Paleta de cores...",
         "MUGEN Palette File|*.act|PCX - ZSoft PC Paintbrush|*.pcx|Paleta de texto|*.pal|"
         "Todos os formatos suportados|*.act;*.pcx;*.pal",
         4, ""},
        {"SavPALDlg", true, "Salvar", "MUGEN Palette File|*.act", 0, ".act"},
        {"AbrSNDDlg", false, "Abrir", "SND - MUGEN Sound File|*.snd", 0, ".snd"},
        {"SavSNDDlg", true, "Salvar", "SND - MUGEN Sound File|*.snd", 0, ".snd"},
        {"AbrWAVDlg", false, "Abrir", "Som Wave|*.wav", 0, ".wav"},
        {"SavWAVDlg", true, "Salvar", "Som Wave|*.wav", 0, ""},
        {"AbrAIRDlg", false, "Abrir...",
         "Todos os formatos suportados|*.air; *.def|AIR - Animação de sprites|*.air|DEF - Animação de stages|*.def", 0,
         ""},
        {"SavAIRDlg", true, "Salvar", "AIR - Animação de sprites|*.air", 0, ".air"},
        {"SavGIF", true, "Salvar", "GIF Imagem|*.gif", 0, ".gif"},
        {"AbrDEF", false, "Abrir...", "Arquivo de Definições - MUGEN|*.def", 0, ".def"},
        {"SavDEF", true, "Salvar...", "Arquivo de Definições - MUGEN|*.def", 0, ".def"},
        // The CMD/CNS editor's.
        {"AbrCMD", false, "Abrir...", "CMD|*.cmd|Todos(*.*)|*.*", 0, ""},
        {"SavCMD", true, "Salvar...", "CMD|*.cmd|Todos(*.*)|*.*", 0, "", false},
        {"AbrCNS", false, "Abrir...", "CNS|*.cns|Todos(*.*)|*.*", 0, ""},
        {"SavCNS", true, "Salvar...", "CNS|*.cns|Todos(*.*)|*.*", 0, "", false},
    };
    return defs;
}

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt separates the patterns of one filter by blanks.
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        filters << parts[i] + " (" + patterns.join(' ') + ')';
    }
    return filters;
}

QString dialogTitle(const FileDialogDef& def) {
    return QCoreApplication::translate("TForm1", def.title, (QString(def.name) + ".Title").toUtf8().constData());
}

QString dialogFilter(const FileDialogDef& def) {
    return QCoreApplication::translate("TForm1", def.filter, (QString(def.name) + ".Filter").toUtf8().constData());
}

namespace {

// The title and filters in the language in use; a dialog made before a
// switch of language is brought up to date, keeping the filter chosen.
void showTexts(QFileDialog& dialog, const FileDialogDef& def) {
    dialog.setWindowTitle(dialogTitle(def));
    const QStringList filters = qtNameFilters(dialogFilter(def));
    if (filters == dialog.nameFilters()) return;
    const int chosen = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    dialog.setNameFilters(filters);
    if (chosen >= 0 && chosen < filters.size()) dialog.selectNameFilter(filters[chosen]);
}

}  // namespace

QFileDialog& FileDialogs::dialog(const QString& name) {
    const auto& defs = fileDialogDefs();
    const auto def = std::find_if(defs.begin(), defs.end(), [&](const FileDialogDef& d) { return name == d.name; });
    if (def == defs.end())
        throw std::logic_error("no file dialog " + name.toStdString());
    if (QFileDialog* existing = dialogs_.value(name)) {
        showTexts(*existing, *def);
        return *existing;
    }
    auto* dialog = new QFileDialog(owner_);
    dialog->setObjectName(name);
    dialog->setAcceptMode(def->save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(def->save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    showTexts(*dialog, *def);
    const QStringList filters = dialog->nameFilters();
    const int selected = def->filterIndex > 0 ? def->filterIndex - 1 : 0;
    if (selected < filters.size())
        dialog->selectNameFilter(filters[selected]);
    if (*def->defaultExt)
        dialog->setDefaultSuffix(QString::fromUtf8(def->defaultExt + 1));
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !def->asksBeforeReplacing);
    dialogs_.insert(name, dialog);
    return *dialog;
}

int FileDialogs::exec(QFileDialog& d) {
    const int result = services().execDialog(d);
    // The file name's completer shows its list in a window of its own, which
    // a Return that accepts the dialog leaves on screen: it would go on
    // taking every key meant for the window the dialog came from. The dialog
    // closed while the list was the active window, so that window is not
    // made active again by itself.
    for (QCompleter* completer : d.findChildren<QCompleter*>())
        if (QAbstractItemView* list = completer->popup(); list->isVisible()) list->hide();
    if (QWidget* window = owner_->window(); window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
    return result;
}

QStringList FileDialogs::runForMany(const QString& name) {
    QFileDialog& d = dialog(name);
    const auto mode = d.fileMode();
    if (d.acceptMode() == QFileDialog::AcceptOpen)
        d.setFileMode(QFileDialog::ExistingFiles);
    const int result = exec(d);
    d.setFileMode(mode);
    return result == QDialog::Accepted ? d.selectedFiles() : QStringList();
}

QString FileDialogs::run(const QString& name) {
    QFileDialog& d = dialog(name);
    if (exec(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().first();
}

}  // namespace tessaron::app

namespace tessaron::app {

int FileDialogs::selectedFilter(const QString& name) {
    QFileDialog& d = dialog(name);
    return std::max(0, int(d.nameFilters().indexOf(d.selectedNameFilter())));
}

void FileDialogs::presetFile(const QString& name, const QString& file) {
    QFileDialog& d = dialog(name);
    const QFileInfo info(file);
    d.setDirectory(info.absolutePath());
    d.selectFile(info.fileName());
}

void FileDialogs::presetFolder(const QString& name, const QString& folder) { dialog(name).setDirectory(folder); }

void FileDialogs::forgetFile(const QString& name) {
    // A file dialog cannot be told to select nothing: a new one takes its place, in its folder.
    QFileDialog* made = dialogs_.take(name);
    if (!made) return;
    const QString folder = made->directory().absolutePath();
    delete made;
    dialog(name).setDirectory(folder);
}

}  // namespace tessaron::app
