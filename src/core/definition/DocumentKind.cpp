/*
 * Finds a DocumentKind for an extension, a file name or a character role by searching
 * kDocumentKinds from the top; a lookup by name goes through the one by extension, and no match
 * gives None.
 */
#include "core/definition/DocumentKind.h"

#include <QFileInfo>

#include <algorithm>
#include <cassert>

namespace tessaron {

namespace {

char smallLetter(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

const DocumentKindRow& documentKindRow(DocumentKind kind) {
    for (const DocumentKindRow& row : kDocumentKinds)
        if (row.kind == kind) return row;
    // None has no row: with assertions on the program stops here, without them the first row
    // answers.
    assert(false && "a file kind without a row");
    return kDocumentKinds.front();
}

DocumentKind documentKindOfExtension(std::string_view extension) {
    for (const DocumentKindRow& row : kDocumentKinds)
        if (std::equal(extension.begin(), extension.end(), row.extension.begin(), row.extension.end(),
                       [](char a, char b) { return smallLetter(a) == b; }))
            return row.kind;
    return DocumentKind::None;
}

DocumentKind documentKindOfName(const QString& fileName) {
    const QByteArray extension = QFileInfo(fileName).suffix().toUtf8();
    return documentKindOfExtension(std::string_view(extension.constData(), std::size_t(extension.size())));
}

DocumentKind documentKindOf(CharacterFileKind role) {
    using K = CharacterFileKind;
    // The table has no row for these roles, so without the two replacements the search would end
    // in None.
    if (role == K::States || role == K::CommonStates) role = K::Constants;
    if (role == K::Storyboard) role = K::Definition;
    for (const DocumentKindRow& row : kDocumentKinds)
        if (row.role == role) return row.kind;
    return DocumentKind::None;
}

}  // namespace tessaron
