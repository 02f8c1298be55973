/*
 * Offers to make this program the default for its document kinds and, on Yes, writes the per-user
 * desktop files that say so. askToAssociateFiles drives the work: it registers the kinds one after
 * another, refreshes the desktop's caches, then stores the accepted flag in QSettings. The MIME
 * package and the desktop entry are shared by the kinds, so each registration reads back what is
 * there and adds its own. File errors travel up as Error and end as the outcome Failed.
 */
#include "app/mainwindow/Associations.h"

#include "app/mainwindow/Artwork.h"
#include "app/mainwindow/DocumentKinds.h"
#include "app/mainwindow/XdgEntries.h"
#include "app/shell/Services.h"
#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace tessaron::app {

namespace {

constexpr const char* kFlag = "AssFilesQ";
constexpr const char* kDesktopFile = "tessaron.desktop";

// An unset variable reads as an empty string, which is not an absolute path, so it takes the
// fallback too: XDG_CONFIG_HOME unset gives ".config" under the home folder.
QString environmentFolder(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    // The base-directory rules ignore relative values.
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + '/' + fallback;
}

// A missing file counts as empty text, which lets the first registration start from nothing. A
// file that exists but cannot be read throws instead, because the callers write their result back
// over it and would lose its contents.
QString readIfPresent(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Mensagens::tr("Não foi possível ler o arquivo %1", "shell.cannotReadFile").arg(path));
    return QString::fromUtf8(file.readAll());
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw Error(Mensagens::tr("Não foi possível criar a pasta %1", "shell.cannotMakeFolder").arg(path));
}

void writeText(const QString& path, const QString& text) {
    makeFolder(QFileInfo(path).absolutePath());
    writeFileAtomic(path, text.toStdString());
}

// An index without an icon gives a null image, which QImage refuses to save, so it ends in the
// same Error as a failed write.
void writeIcon(const QString& path, int iconIndex) {
    makeFolder(QFileInfo(path).absolutePath());
    if (!Artwork::icon(iconIndex).save(path, "PNG"))
        throw Error(Mensagens::tr("Não foi possível gravar o arquivo %1", "shell.cannotWriteFile").arg(path));
}

QStringList withKind(QStringList kinds, const QString& name) {
    if (!kinds.contains(name))
        kinds << name;
    return kinds;
}

// The desktop's caches are refreshed when its tools are there; without them
// the files still serve once the desktop rebuilds its caches itself.
void refreshDesktopCaches(const XdgPlaces& places) {
    const struct { const char* tool; QString folder; } runs[] = {
        {"update-mime-database", places.dataHome + "/mime"},
        {"update-desktop-database", places.dataHome + "/applications"},
    };
    for (const auto& run : runs) {
        const QString tool = QStandardPaths::findExecutable(run.tool);
        if (tool.isEmpty())
            continue;
        QProcess process;
        process.start(tool, {run.folder});
        // A tool gets 5 seconds to start and 20 to finish before it is killed, so one that hangs
        // delays start-up but cannot block it. Its exit code is not looked at and does not change
        // the outcome.
        if (process.waitForStarted(5000) && !process.waitForFinished(20000))
            process.kill();
    }
}

}  // namespace

XdgPlaces XdgPlaces::fromEnvironment() {
    return {environmentFolder("XDG_DATA_HOME", ".local/share"), environmentFolder("XDG_CONFIG_HOME", ".config")};
}

void RegisterFileKind(const QString& name, int iconIndex) {
    RegisterFileKind(name, iconIndex, QCoreApplication::applicationFilePath(), XdgPlaces::fromEnvironment());
}

// The name is upper-cased first, so "sff" and "SFF" register the same kind, and withKind keeps a
// repeated registration from listing it twice. Nothing is undone when a later step throws: if an
// icon cannot be written, the package and the desktop entry stay changed.
void RegisterFileKind(const QString& name, int iconIndex, const QString& programPath, const XdgPlaces& places) {
    const std::string kind = name.toUpper().toStdString();
    const QString package = places.dataHome + "/mime/packages/tessaron.xml";
    writeText(package, xdg::mimePackage(withKind(xdg::kindsIn(readIfPresent(package)), name.toUpper())));

    const QString entry = places.dataHome + "/applications/" + kDesktopFile;
    writeText(entry, xdg::desktopEntry(programPath, withKind(xdg::kindsIn(readIfPresent(entry)), name.toUpper())));

    const QString icons = places.dataHome + "/icons/hicolor/64x64";
    writeIcon(icons + "/mimetypes/" + xdg::iconName(kind) + ".png", iconIndex);
    writeIcon(icons + "/apps/tessaron.png", Artwork::kMainIcon);

    const QString mimeapps = places.configHome + "/mimeapps.list";
    writeText(mimeapps, xdg::withDefaultApplication(readIfPresent(mimeapps), xdg::mimeType(kind), kDesktopFile));
}

bool associationsAccepted() {
    return QSettings("Tessaron", "Tessaron").value(kFlag, false).toBool();
}

AssociationOutcome askToAssociateFiles(QWidget* parent) {
    if (associationsAccepted())
        return AssociationOutcome::AlreadyAccepted;
    const auto answer = ask(parent, QMessageBox::Question, Mensagens::tr("Atenção", "shell.attention"),
                            Mensagens::tr("Voce deseja associar os arquivos SFF, SND, AIR, CMD, CNS, PAL e DEF ao Tessaron?",
                                         "shell.associate"),
                            QMessageBox::Yes | QMessageBox::No);
    // Declining stores nothing, so the next call asks again.
    if (answer != QMessageBox::Yes)
        return AssociationOutcome::Declined;
    const XdgPlaces places = XdgPlaces::fromEnvironment();
    try {
        // The first kind that fails ends the loop; kinds registered before it keep their files.
        for (const DocumentKindRow& kind : kDocumentKinds)
            RegisterFileKind(QString::fromLatin1(kind.name.data(), qsizetype(kind.name.size())), placeOf(kind.kind).iconIndex,
                             QCoreApplication::applicationFilePath(), places);
    } catch (const Error& e) {
        qWarning("%s", e.what());
        return AssociationOutcome::Failed;
    }
    refreshDesktopCaches(places);
    QSettings settings("Tessaron", "Tessaron");
    settings.setValue(kFlag, true);
    // QSettings holds values back before writing them, so status() can tell of a failed write only
    // after sync().
    settings.sync();
    return settings.status() == QSettings::NoError ? AssociationOutcome::Written : AssociationOutcome::Failed;
}

}  // namespace tessaron::app
