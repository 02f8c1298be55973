#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

// The text of the desktop's association files, built without touching the disk.
namespace tessaron::app::xdg {

QString mimeType(std::string_view kindName);  // "SFF" -> "application/x-mugen-sff"
QString iconName(std::string_view kindName);  // "SFF" -> "application-x-mugen-sff"

// The shared-mime-info package declaring the given kinds (names in capitals).
QString mimePackage(const QStringList& kindNames);
// Kinds named by an existing package or desktop entry of ours.
QStringList kindsIn(const QString& text);

// The program's desktop entry: Exec runs the quoted program path on one file.
QString desktopEntry(const QString& programPath, const QStringList& kindNames);
// A path as one quoted argument of an Exec key, escaped for the entry's value.
QString quotedExecArgument(const QString& path);

// mimeapps.list with "type=desktopFile" set in [Default Applications]; every
// other line is kept as it was.
QString withDefaultApplication(const QString& mimeappsList, const QString& type, const QString& desktopFile);

}  // namespace tessaron::app::xdg
