/*
 * Lists, extracts, builds and saves sound files. Info, extract and save begin with load, which
 * turns a file that is not a sound file into an error; build starts from an empty TSND and fills
 * it from WAV files. Extract and build share a naming scheme: the group and sample that extract
 * puts in a file name are what build reads back from it.
 */
#include "Kinds.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/common/Numbers.h"
#include "core/sounds/SND.h"
#include "core/sounds/SoundExport.h"
#include "core/sounds/WAVfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <ostream>

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "snd info FILE";
constexpr const char* kExtractUsage = "snd extract FILE DIR";
constexpr const char* kBuildUsage = "snd build OUT FILE...";
constexpr const char* kSaveUsage = "snd save IN OUT";

TSND load(const std::string& file) {
    TSND snd;
    if (!snd.LoadFromFile(path(file)))
        throw Error(notSoundFileText(path(file)));
    return snd;
}

// Describes the WAV data of one sound. The other fields are printed even when valid is false, so a
// script should look at that key first.
Json wavJson(const Bytes& data) {
    TWAVfile wav;
    wav.LoadFromStream(data);
    return Json::object({{"valid", wav.Valid},
                         {"channels", unsigned(wav.Channels)},
                         {"rate", wav.SampleRate},
                         {"bits", unsigned(wav.BitsPerSample)},
                         {"duration", wav.Duration()}});
}

int info(const Args& args, Io& io) {
    expectArgs(args, 1, 1, kInfoUsage);
    const TSND snd = load(args[0]);
    Json sounds = Json::array();
    for (std::size_t i = 0; i < snd.Sounds.size(); ++i) {
        const TSNDSound& s = snd.Sounds[i];
        // A sound without data stays in the list with 0 bytes and an empty wav value, so that
        // index remains its place in the file.
        sounds.push(Json::object({{"index", i},
                                  {"group", s.Group},
                                  {"sample", s.Sample},
                                  {"data_bytes", s.HasData() ? s.Data->size() : std::size_t(0)},
                                  {"wav", s.HasData() ? wavJson(*s.Data) : Json()}}));
    }
    printJson(io, Json::object({{"sounds", std::move(sounds)}}));
    return 0;
}

// <group>-<sample>.wav; a repeated pair gets its list index as well, so that
// no sound overwrites another.
int extract(const Args& args, Io& io) {
    expectArgs(args, 2, 2, kExtractUsage);
    const TSND snd = load(args[0]);
    const QDir dir = outputFolder(args[1]);
    ExportNames names;
    // ExportSounds asks for a path through this callback. The list index is passed on to names,
    // which needs it for a repeated pair.
    const std::vector<QString> written = ExportSounds(snd, [&](std::size_t i, const TSNDSound& s) {
        return dir.filePath(QString::fromStdString(names.next(s.Group, s.Sample, i) + ".wav"));
    });
    for (const QString& file : written) io.out << file.toStdString() << '\n';
    return 0;
}

// Empty when the text is not a number that fits 32 bits, which the caller turns into a usage
// error.
std::optional<std::int32_t> int32(const QString& text) { return numbers::parseInt32(text.toStdString()); }

// Takes group and sample from a name <group>-<sample>.wav, also as extract
// writes it for a repeated pair (<group>-<sample>-<index>.wav).
std::pair<std::int32_t, std::int32_t> groupAndSample(const std::string& file) {
    // "5-0.wav" gives 5 and 0, "-1--2.wav" gives -1 and -2, and "5-0-12.wav" gives 5 and 0 again,
    // with the index matched but dropped.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d+)-(-?\\d+)(?:-\\d+)?\\.wav$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Just the file name is matched, so digits and dashes in the folders do not matter.
    const auto m = pattern.match(QFileInfo(path(file)).fileName());
    // The pattern sets no limit on the digits: "3000000000-0.wav" matches, but its group does not
    // fit and the name is refused.
    const auto group = m.hasMatch() ? int32(m.captured(1)) : std::nullopt;
    const auto sample = m.hasMatch() ? int32(m.captured(2)) : std::nullopt;
    if (!group || !sample)
        throw UsageError("snd build: " + file + " is not named <group>-<sample>.wav with 32-bit numbers");
    return {*group, *sample};
}

int build(const Args& args, Io&) {
    if (args.size() < 2) throw UsageError(std::string("usage: tessaron-cli ") + kBuildUsage);
    TSND snd;
    // Starts at 1 because args[0] is OUT. Sounds are appended in the order of the arguments, which
    // becomes their order in the file.
    for (std::size_t i = 1; i < args.size(); ++i) {
        TSNDSound s;
        std::tie(s.Group, s.Sample) = groupAndSample(args[i]);
        s.Data = readWholeFile(path(args[i]), SizeClass::Sample);
        if (!IsWaveFile(*s.Data))
            throw Error(Mensagens::tr("O arquivo \"%1\" não é um arquivo WAV: faltam o cabeçalho RIFF/WAVE ou seus blocos \"fmt \" e \"data\".",
                                      "cli.notWave")
                            .arg(path(args[i])));
        snd.Sounds.push_back(std::move(s));
    }
    // Reached after the whole list has passed, so a bad name or a file that is not WAV leaves OUT
    // unwritten.
    snd.SaveToFile(path(args[0]));
    return 0;
}

int save(const Args& args, Io&) {
    expectArgs(args, 2, 2, kSaveUsage);
    TSND snd = load(args[0]);
    snd.SaveToFile(path(args[1]));
    return 0;
}

}  // namespace

const Kind kSndKind = {"snd",
                       {{"info", kInfoUsage, info},
                        {"extract", kExtractUsage, extract},
                        {"build", kBuildUsage, build},
                        {"save", kSaveUsage, save}}};

}  // namespace tessaron::cli
