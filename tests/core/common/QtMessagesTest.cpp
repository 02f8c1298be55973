/*
 * Checks that a warning goes to the innermost catcher of the thread that raised it: outer gets
 * neither "first", taken by inner, nor "elsewhere", raised on another thread. The qInfo note is
 * not collected.
 */
#include "core/common/QtMessages.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <thread>

using namespace tessaron;

TEST(QtMessages, CatchersTakeTheMessagesOfTheirOwnThread) {
    QtMessageCatcher outer;
    {
        QtMessageCatcher inner;
        qInfo("a note");
        qWarning("first");
        EXPECT_EQ(inner.messages(), std::vector<std::string>{"first"});
    }
    std::thread other([] {
        QtMessageCatcher own;
        qWarning("elsewhere");
        EXPECT_EQ(own.messages(), std::vector<std::string>{"elsewhere"});
    });
    other.join();
    qWarning("second");
    EXPECT_EQ(outer.messages(), std::vector<std::string>{"second"});
}
