#pragma once

#include <QString>

#include <sys/types.h>

// The reasons that file errors give after the file's name, shared by reading
// and saving.
namespace tessaron {

// "não há espaço livre no disco", "permissão negada"… for an errno value.
QString errnoText(int err);
// "é uma pasta", "é um dispositivo", "é um FIFO (pipe)"… for the mode of a
// name that is no regular file.
QString notRegularText(mode_t mode);

}  // namespace tessaron
