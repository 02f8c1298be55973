/*
 * Holds the size bound and the display name of each size class and builds the refusal text from
 * both, so the limit a user reads is the one that is enforced.
 */
#include "core/common/FileLimits.h"

#include "core/common/Messages.h"

namespace tessaron {

namespace {

// 64 bits wide so that the products below are too: 2048 * kMiB is 2147483648, one more than a
// 32-bit int holds.
constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;

QString classText(SizeClass sizeClass) {
    switch (sizeClass) {
    case SizeClass::Text: return Mensagens::tr("um arquivo de texto", "files.kindText");
    case SizeClass::Picture: return Mensagens::tr("uma imagem", "files.kindPicture");
    case SizeClass::Sample: return Mensagens::tr("um som WAV", "files.kindSample");
    case SizeClass::Sprites: return Mensagens::tr("um arquivo de sprites", "files.kindSprites");
    case SizeClass::Sounds: return Mensagens::tr("um arquivo de sons", "files.kindSounds");
    }
    return {};
}

}  // namespace

std::uint64_t maxFileSize(SizeClass sizeClass) {
    switch (sizeClass) {
    case SizeClass::Text: return 64 * kMiB;
    case SizeClass::Picture:
    case SizeClass::Sample: return 1024 * kMiB;
    case SizeClass::Sprites:
    case SizeClass::Sounds: return 2048 * kMiB;
    }
    return 0;
}

// One byte past the 64 MiB text bound, 67108865, gives (67108865 + 1048575) / 1048576 = 65, so the
// message says 65 MB against 64.
QString tooLargeText(const QString& path, SizeClass sizeClass, std::uint64_t size) {
    // Rounded up, so that a file just past the bound does not read as the bound itself.
    const std::uint64_t megabytes = (size + kMiB - 1) / kMiB;
    return Mensagens::tr("O arquivo \"%1\" tem %2 MB: é grande demais para %3, que pode ter até %4 MB.",
                         "files.tooLarge")
        .arg(path)
        .arg(megabytes)
        .arg(classText(sizeClass))
        .arg(maxFileSize(sizeClass) / kMiB);
}

}  // namespace tessaron
