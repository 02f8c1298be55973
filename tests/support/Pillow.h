#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Python's Pillow, an outside reader of the pictures the program writes.
namespace tessaron::testing {

// Debian's own Python, where its Pillow package installs, or the one first
// on the path; empty when neither imports the plugin named ("PcxImagePlugin").
inline QString pythonWithPillow(const QString& plugin) {
    for (const QString python : {QString("/usr/bin/python3"), QString("python3")}) {
        QProcess probe;
        probe.start(python, {"-c", "import PIL." + plugin});
        if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return {};
}

}  // namespace tessaron::testing
