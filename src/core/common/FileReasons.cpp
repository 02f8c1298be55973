/*
 * Turns errno values and file modes into short reasons, worded to follow a file name and a colon
 * in the longer error messages.
 */
#include "core/common/FileReasons.h"

#include "core/common/Messages.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace tessaron {

QString errnoText(int err) {
    switch (err) {
    case ENOSPC: return Mensagens::tr("não há espaço livre no disco", "files.noSpace");
    case EDQUOT: return Mensagens::tr("a cota de disco acabou", "files.quota");
    case EACCES:
    case EPERM: return Mensagens::tr("permissão negada", "files.denied");
    case EROFS: return Mensagens::tr("o sistema de arquivos é somente leitura", "files.readOnly");
    case EIO: return Mensagens::tr("erro de entrada e saída", "files.io");
    // Names the folder, not the file: when a file is being created, ENOENT means that part of the
    // path leading to it is missing.
    case ENOENT: return Mensagens::tr("a pasta não existe", "files.noFolder");
    case EISDIR: return Mensagens::tr("é uma pasta", "files.isFolder");
    // Codes without a text of their own get the system's wording, decoded from the local 8-bit
    // encoding.
    default: return QString::fromLocal8Bit(std::strerror(err));
    }
}

QString notRegularText(mode_t mode) {
    // Goes through errnoText so that a folder reads the same whether stat or a failed call
    // revealed it.
    if (S_ISDIR(mode)) return errnoText(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Mensagens::tr("é um dispositivo", "files.isDevice");
    if (S_ISFIFO(mode)) return Mensagens::tr("é um FIFO (pipe)", "files.isFifo");
    if (S_ISSOCK(mode)) return Mensagens::tr("é um socket", "files.isSocket");
    return Mensagens::tr("não é um arquivo comum", "files.notRegularReason");
}

}  // namespace tessaron
