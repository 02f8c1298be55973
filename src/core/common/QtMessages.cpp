#include "core/common/QtMessages.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <mutex>

namespace tessaron {

namespace {

thread_local QtMessageCatcher* tCurrent = nullptr;
std::atomic<bool> gSilenced{false};
QtMessageHandler gPrevious = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (tCurrent) {
        // Notes (a PNG's odd colour profile) are no complaint about the file.
        if (type != QtDebugMsg && type != QtInfoMsg) tCurrent->add(text.toStdString());
        return;
    }
    if (gSilenced.load() && type != QtFatalMsg) return;
    if (gPrevious) gPrevious(type, context, text);
}

void installOnce() {
    static std::once_flag once;
    std::call_once(once, [] { gPrevious = qInstallMessageHandler(handler); });
}

}  // namespace

QtMessageCatcher::QtMessageCatcher() : outer_(tCurrent) {
    installOnce();
    tCurrent = this;
}

QtMessageCatcher::~QtMessageCatcher() { tCurrent = outer_; }

void silenceQtMessages() {
    installOnce();
    gSilenced = true;
}

}  // namespace tessaron
