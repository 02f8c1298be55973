#pragma once

#include "core/common/Bytes.h"
#include "core/palettes/Palette.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <string>

namespace tessaron::testing {

// A palette whose every byte differs from its neighbours', so that a reversed
// or shifted read shows.
inline PaletteBlock rampPalette() {
    PaletteBlock p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = std::uint8_t((i * 7 + 3) % 256);
    return p;
}

inline void writeFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}

inline void writeFile(const QString& path, const Bytes& bytes) {
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}

inline Bytes readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray all = f.readAll();
    return Bytes(all.begin(), all.end());
}

}  // namespace tessaron::testing
