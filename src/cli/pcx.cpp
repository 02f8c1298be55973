/*
 * Describes, decodes and encodes single PCX pictures. Info works from the header alone and so can
 * describe a picture that does not decode, while decode needs the whole picture and explains a
 * failure through refuseUndecoded. Encode goes the other way, from an ordinary picture file to PCX
 * data.
 */
#include "Kinds.h"

#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PCXEncoder.h"
#include "core/sprites/PictureFiles.h"

#include <QFileInfo>

namespace tessaron::cli {

namespace {

constexpr const char* kInfoUsage = "pcx info FILE";
constexpr const char* kDecodeUsage = "pcx decode IN OUT(.png|.bmp)";
constexpr const char* kEncodeUsage = "pcx encode IN(.bmp|.png) OUT.pcx";

constexpr MessageText kNotPcx = QT_TRANSLATE_NOOP3("Mensagens", "O arquivo não é uma imagem PCX.", "cli.notPcx");

// Why data that pcx info takes for a PCX picture does not decode.
[[noreturn]] void refuseUndecoded(const TPCX& pcx) {
    // The order of the tests picks the message: first no usable PCX header, then a size the data
    // cannot hold, and what is left is put down to the layout of bits and planes. The size test
    // reads the header, so it has to come after the first.
    const auto h = PcxHeader::parse(pcx.Data);
    if (!h || h->Manufacturer != 10) throw Error(kNotPcx.text());
    if (!pcxPictureFitsData(*h, pcx.Data.size()))
        throw Error(Mensagens::tr("A imagem PCX está danificada: seu cabeçalho descreve uma figura de %1 x %2 que os dados não podem conter.",
                                  "cli.pcxOverstated")
                        .arg(h->width())
                        .arg(h->height()));
    throw Error(Mensagens::tr("A imagem PCX tem %1 bits em %2 planos, um formato que não é lido.", "cli.pcxLayout")
                    .arg(h->BitsPerPixel)
                    .arg(h->Planes));
}

int info(const Args& args, Io& io) {
    expectArgs(args, 1, 1, kInfoUsage);
    TPCX pcx;
    // A failed load is not an error here. The header is parsed from the data the object holds, and
    // the result matters just for has_palette, which is false when the picture did not decode.
    const bool decoded = pcx.LoadFromFile(path(args[0]));
    const auto h = PcxHeader::parse(pcx.Data);
    if (!h || h->Manufacturer != 10) throw Error(kNotPcx.text());
    printJson(io, Json::object({{"width", h->width()},
                                {"height", h->height()},
                                {"bits", unsigned(h->BitsPerPixel)},
                                {"planes", unsigned(h->Planes)},
                                {"version", unsigned(h->Version)},
                                {"has_palette", decoded && pcx.HasOwnPalette}}));
    return 0;
}

int decode(const Args& args, Io&) {
    expectArgs(args, 2, 2, kDecodeUsage);
    TPCX pcx;
    // refuseUndecoded does not return, so the line below runs with a decoded picture.
    if (!pcx.LoadFromFile(path(args[0]))) refuseUndecoded(pcx);
    savePictureFile(pcx.toQImage(), path(args[1]));
    return 0;
}

int encode(const Args& args, Io&) {
    expectArgs(args, 2, 2, kEncodeUsage);
    // Just the text after the last dot counts, in either case: "a.b.PCX" passes, "a.pcx.bak" does
    // not. A wrong name is refused before IN is read.
    if (QFileInfo(path(args[1])).suffix().compare("pcx", Qt::CaseInsensitive) != 0)
        throw UsageError(std::string("usage: tessaron-cli ") + kEncodeUsage);
    TPCXEncoder encoder;
    encoder.Encode(loadPictureFile(path(args[0])));
    // The picture is encoded in memory first, so a failure to load IN comes before OUT is touched.
    writeFileAtomic(path(args[1]), encoder.Output);
    return 0;
}

}  // namespace

const Kind kPcxKind = {"pcx",
                       {{"info", kInfoUsage, info}, {"decode", kDecodeUsage, decode}, {"encode", kEncodeUsage, encode}}};

}  // namespace tessaron::cli
