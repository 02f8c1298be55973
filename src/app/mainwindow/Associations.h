#pragma once

#include <QString>

class QWidget;

namespace tessaron::app {

// Where the desktop keeps per-user data and configuration: $XDG_DATA_HOME
// and $XDG_CONFIG_HOME, or their defaults under the home folder.
struct XdgPlaces {
    QString dataHome;
    QString configHome;
    static XdgPlaces fromEnvironment();
};

// Associates one file kind ("SFF", …) with the program: its MIME type in the
// program's MIME package, the desktop entry that opens it, its icon and the
// default in mimeapps.list. Throws Error when a file cannot be written.
void RegisterFileKind(const QString& name, int iconIndex);
void RegisterFileKind(const QString& name, int iconIndex, const QString& programPath, const XdgPlaces& places);

// The flag "AssFilesQ": true once the user accepted and the associations were written.
bool associationsAccepted();

enum class AssociationOutcome { AlreadyAccepted, Declined, Written, Failed };

// The start-up question. On Yes every kind is registered and the flag set; a
// failure leaves the flag unset (so the question comes again) and start-up goes on.
AssociationOutcome askToAssociateFiles(QWidget* parent);

}  // namespace tessaron::app
