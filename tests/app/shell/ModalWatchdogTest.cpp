// The window tests' watchdog: a modal dialog that nobody answers fails the
// test at once and is closed, instead of waiting for Qt Test's timeout.
#include "TestMain.h"

#include "app/shell/Services.h"

#include <QDialog>
#include <QElapsedTimer>

using namespace tessaron::app;
using tessaron::testing::ModalWatchdog;

class ModalWatchdogTest : public QObject {
    Q_OBJECT

    QStringList reported_;
    // The handler that was in place before the test. cleanup() must put it back: the one set in
    // init() captures this object, and later dialogs would otherwise be recorded here instead of
    // reported.
    std::function<void(const QString&)> report_;

private slots:
    void init() {
        ModalWatchdog* watchdog = ModalWatchdog::running();
        QVERIFY(watchdog);
        report_ = watchdog->report;
        reported_.clear();
        // A report is the expected result here, so it is collected for comparison.
        watchdog->report = [this](const QString& what) { reported_ << what; };
        resetServices();
    }
    void cleanup() {
        ModalWatchdog::running()->report = report_;
        resetServices();
    }

    void dialogsNobodyAnswersAreReportedAndClosedAtOnce() {
        QElapsedTimer elapsed;
        elapsed.start();
        const auto answer = ask(nullptr, QMessageBox::Question, "Tessaron", QString::fromUtf8("Salvar as alterações?"),
                                QMessageBox::Yes | QMessageBox::No);
        // NoButton was not among the buttons offered, so a closed box can be told from an answer
        // of Yes or No.
        QCOMPARE(answer, QMessageBox::NoButton);
        QDialog form;
        form.setObjectName("TForm5");
        form.setWindowTitle("Idiomas/Languages");
        QCOMPARE(services().execDialog(form), int(QDialog::Rejected));
        // One report for each dialog, in the order they were opened. The message box is known by
        // its text, the plain dialog by its object name and title.
        QCOMPARE(reported_, QStringList({QString::fromUtf8("QMessageBox \"Tessaron\": Salvar as alterações?"),
                                         "QDialog TForm5 \"Idiomas/Languages\""}));
        QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString("%1 ms").arg(elapsed.elapsed())));
    }

    void aModalWindowATestShowsItselfIsLeftAlone() {
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        // show() doesn't wait for an answer, so events have to run for a while to give the
        // watchdog its chance to close the dialog.
        QTest::qWait(200);
        QVERIFY(dialog.isVisible());
        QVERIFY(reported_.isEmpty());
    }
};

QObject* makeModalWatchdogTest() { return new ModalWatchdogTest; }

#include "ModalWatchdogTest.moc"
