/*
 * Builds and reads the texts that tie document kinds to the program: a MIME package, a desktop
 * entry and the list of default applications. The type names come from mimeType throughout, so
 * what mimePackage and desktopEntry write is what kindsIn finds again. The functions work on
 * strings alone and keep no state; reading and writing the files is the caller's part.
 */
#include "app/mainwindow/XdgEntries.h"

#include "core/definition/DocumentKind.h"

namespace tessaron::app::xdg {

namespace {

QString small(std::string_view kindName) {
    return QString::fromLatin1(kindName.data(), qsizetype(kindName.size())).toLower();
}

}  // namespace

QString mimeType(std::string_view kindName) { return "application/x-mugen-" + small(kindName); }

QString iconName(std::string_view kindName) { return "application-x-mugen-" + small(kindName); }

QString mimePackage(const QStringList& kindNames) {
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    // Walking the table rather than the argument gives the table's order, drops unknown names and
    // writes a repeated name once.
    for (const DocumentKindRow& kind : kDocumentKinds) {
        const QString name = QString::fromLatin1(kind.name.data(), qsizetype(kind.name.size()));
        if (!kindNames.contains(name))
            continue;
        xml += QString("  <mime-type type=\"%1\">\n"
                       "    <icon name=\"%2\"/>\n"
                       "    <glob pattern=\"*.%3\"/>\n"
                       "  </mime-type>\n")
                   .arg(mimeType(kind.name), iconName(kind.name), small(kind.extension));
    }
    return xml + "</mime-info>\n";
}

QStringList kindsIn(const QString& text) {
    QStringList found;
    for (const DocumentKindRow& kind : kDocumentKinds) {
        const QString type = mimeType(kind.name);
        // The closing sign is part of the match: a quote ends the type in a package, a semicolon
        // in a desktop entry. Without it a type would also match a longer one that begins the same
        // way.
        if (text.contains(type + '"') || text.contains(type + ';'))
            found << QString::fromLatin1(kind.name.data(), qsizetype(kind.name.size()));
    }
    return found;
}

QString quotedExecArgument(const QString& path) {
    // Inside quotes an Exec argument escapes " ` $ and \ ; the entry's string
    // value escapes its backslashes once more, and % is the field-code sign.
    QString quoted = "\"";
    // Two passes, in this order: for /a$b%c the first gives "/a\$b%c" and the second "/a\\$b%%c",
    // quotes included. A single backslash in the path ends up as four.
    for (const QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    QString value;
    for (const QChar c : quoted) {
        if (c == '\\') value += "\\\\";
        else if (c == '\n') value += "\\n";
        else if (c == '\t') value += "\\t";
        else if (c == '\r') value += "\\r";
        else if (c == '%') value += "%%";
        else value += c;
    }
    return value;
}

QString desktopEntry(const QString& programPath, const QStringList& kindNames) {
    QString types;
    for (const DocumentKindRow& kind : kDocumentKinds)
        if (kindNames.contains(QString::fromLatin1(kind.name.data(), qsizetype(kind.name.size()))))
            types += mimeType(kind.name) + ';';
    // The %f is added after the quoting, which would have doubled its percent sign and made it
    // plain text.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tessaron\n"
           "Exec=" + quotedExecArgument(programPath) + " %f\n"
           "Icon=tessaron\n"
           "Terminal=false\n"
           "Categories=Graphics;\n"
           "MimeType=" + types + "\n";
}

QString withDefaultApplication(const QString& mimeappsList, const QString& type, const QString& desktopFile) {
    QStringList lines = mimeappsList.split('\n');
    // A final newline leaves an empty last piece. It is dropped because the join below adds the
    // newline back; otherwise each call would add a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString entry = type + '=' + desktopFile;
    const QString section = "[Default Applications]";
    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == section) {
            start = i;
            break;
        }
    if (start < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << section << entry;
        return lines.join('\n') + '\n';
    }
    qsizetype end = start + 1;
    while (end < lines.size() && !lines[end].trimmed().startsWith('['))
        ++end;
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString key = lines[i].section('=', 0, 0).trimmed();
        // Without an equals sign section() returns the whole line, so the sign is checked as well
        // as the key.
        if (lines[i].contains('=') && key == type) {
            lines[i] = entry;
            return lines.join('\n') + '\n';
        }
    }
    // After the section's last entry, before the blank lines that part it from the next.
    qsizetype at = end;
    // With the header at 0, an entry at 1, a blank at 2 and the next header at 3, the new line
    // goes in at 2. The lower bound keeps it below the section's own header.
    while (at > start + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, entry);
    return lines.join('\n') + '\n';
}

}  // namespace tessaron::app::xdg
