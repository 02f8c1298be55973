#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

// A window test answers every dialog through the services it replaces; a
// modal dialog that runs its own event loop is one nobody answers, and the
// test would wait for Qt Test's timeout. The watchdog looks a few times a
// second, and such a dialog fails the running test at once and is closed
// (rejected), so that the test goes on to its end. A test that answers a
// dialog of its own (through a timer, as a user would) says so with an
// AnsweredHere for as long as it drives it.
namespace tessaron::testing {

class ModalWatchdog : public QObject {
public:
    // What the failure says; a test of the watchdog itself replaces it.
    std::function<void(const QString& what)> report = [](const QString& what) {
        QTest::qFail(qPrintable("a modal dialog nobody answers: " + what), __FILE__, __LINE__);
    };

    ModalWatchdog() {
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::look);
        timer_.start();
        running() = this;
    }
    ~ModalWatchdog() override { running() = nullptr; }

    // The one the window tests' main made, while it runs.
    static ModalWatchdog*& running() {
        static ModalWatchdog* current = nullptr;
        return current;
    }

    // While one lives, modal dialogs are the running test's to answer.
    class AnsweredHere {
    public:
        AnsweredHere() { ++answeredHere(); }
        ~AnsweredHere() { --answeredHere(); }
        AnsweredHere(const AnsweredHere&) = delete;
        AnsweredHere& operator=(const AnsweredHere&) = delete;
    };

    // "QMessageBox TForm1: Salvar as alterações em kfm.sff?": its class, its
    // name and what it says.
    static QString describe(const QWidget& w) {
        QString what = QString::fromLatin1(w.metaObject()->className());
        if (!w.objectName().isEmpty()) what += ' ' + w.objectName();
        if (!w.windowTitle().isEmpty()) what += " \"" + w.windowTitle() + '"';
        if (const auto* box = qobject_cast<const QMessageBox*>(&w)) what += ": " + box->text();
        return what;
    }

private:
    static int& answeredHere() {
        static int count = 0;
        return count;
    }

    void look() {
        if (answeredHere() > 0) return;
        // Outside a nested event loop a modal window is one a test shows and
        // drives itself.
        if (QThread::currentThread()->loopLevel() == 0) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        report(describe(*modal));
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
        else modal->close();
    }

    QTimer timer_;
};

}  // namespace tessaron::testing
