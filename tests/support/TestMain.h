#pragma once

#include "ModalWatchdog.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// The desktop's folders point into a temporary folder before the application
// (and QSettings) first reads them, so that no test touches the user's files.
inline QString testHome() {
    static QTemporaryDir home;
    return home.path();
}

#define TESSARON_APP_TEST_MAIN(...)                                                   \
    int main(int argc, char** argv) {                                                 \
        if (!QTemporaryDir().isValid()) {                                             \
            std::fprintf(stderr, "no temporary folder\n");                            \
            return 1;                                                                 \
        }                                                                             \
        qputenv("XDG_CONFIG_HOME", (testHome() + "/config").toUtf8());                \
        qputenv("XDG_DATA_HOME", (testHome() + "/data").toUtf8());                    \
        qputenv("XDG_CACHE_HOME", (testHome() + "/cache").toUtf8());                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                      \
        QApplication app(argc, argv);                                                 \
        QApplication::setApplicationName("Tessaron");                                 \
        tessaron::testing::ModalWatchdog watchdog;                                    \
        int status = 0;                                                               \
        for (QObject* test : std::initializer_list<QObject*>{__VA_ARGS__}) {          \
            status |= QTest::qExec(test, argc, argv);                                 \
            delete test;                                                              \
        }                                                                             \
        return status;                                                                \
    }
