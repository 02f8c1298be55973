#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <string>

// The shared folder of real MUGEN files made by others, when it is there.
namespace tessaron::testing {

inline QString sharedDir() { return QString::fromUtf8(TESSARON_SHARED_DIR); }
inline QString corpusDir() { return sharedDir() + "/corpus"; }
inline bool haveCorpus() { return QFileInfo(corpusDir()).isDir(); }
inline QString corpusFile(const QString& rel) { return corpusDir() + "/" + rel; }

// Every corpus file whose name matches one of the patterns ("*.sff"), sorted.
inline QStringList corpusFiles(const QStringList& patterns) {
    QStringList out;
    const QDir root(corpusDir());
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QDir d(root.filePath(sub));
        for (const QString& f : d.entryList(patterns, QDir::Files, QDir::Name)) out << d.filePath(f);
    }
    return out;
}

// Every corpus file at any depth whose name matches one of the patterns, sorted
// by path ("modern/Anko Mitarashi/AnkoMitarashi.cns" lies two folders down).
inline QStringList corpusFilesDeep(const QStringList& patterns) {
    QStringList out;
    QDirIterator it(corpusDir(), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

// The text of the largest corpus file at any depth whose name matches one of
// the patterns; empty when there is none.
inline std::string largestCorpusText(const QStringList& patterns) {
    QString largest;
    for (const QString& f : corpusFilesDeep(patterns))
        if (largest.isEmpty() || QFileInfo(f).size() > QFileInfo(largest).size()) largest = f;
    QFile file(largest);
    if (largest.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

inline QString fixture(const QString& rel) { return QString::fromUtf8(TESSARON_FIXTURES_DIR) + "/" + rel; }

}  // namespace tessaron::testing

// In a GoogleTest body: skip cleanly when the shared corpus is absent.
#define TESSARON_REQUIRE_CORPUS()                                      \
    do {                                                               \
        if (!::tessaron::testing::haveCorpus())                        \
            GTEST_SKIP() << "shared corpus not present";               \
    } while (0)
