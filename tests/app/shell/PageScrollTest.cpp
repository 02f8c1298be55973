#include "AppTesting.h"
#include "Sff2Builder.h"

#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TabIndex.h"
#include "app/shell/CommandLine.h"
#include "app/shell/TNoteBook.h"
#include "core/common/FileIO.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Wholly in the part of the window it is shown in, not cut by its page's room.
bool wholeInView(const QWidget* control) { return control->visibleRegion() == QRegion(control->rect()); }

}  // namespace

// The pages of the tab control when the window is shorter than they are.
class PageScrollTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> window_;
    QTemporaryDir dir_;

    TForm1& shown(QSize size) {
        window_ = shownWindow<TForm1>(size);
        return *window_;
    }
    template <class T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    // The bar beside the tab control; a window without one fails the test, not the run.
    QScrollBar* pageBar() { return window_->findChild<QScrollBar*>("PageScrollBar"); }
    void scale(int times) {
        for (int i = 0; i < times; ++i) control<QAction>("BotesGrandes1Click")->trigger();
    }
    // A small SFF v2 file, whose palette table the ACT tab shows.
    QString v2File() {
        Sff2Builder b;
        b.palettes = {Sff2Builder::ramp(4, 10)};
        b.sprites = {Sff2Builder::sprite(Sff2Format::Raw, 2, 1, {1, 2})};
        const QString path = dir_.filePath("table.sff");
        writeFileAtomic(path, b.build());
        return path;
    }

private slots:
    void cleanup() {
        window_.reset();
        resetServices();
    }

    // At the window's own size the lowest controls lie below the room.
    void theLowestControlIsReachedThroughTheBar_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<bool>("v2");
        QTest::addColumn<int>("scalings");
        QTest::newRow("AIR") << int(AIRTabIndex) << "FrameOnion" << false << 0;
        QTest::newRow("ACT, palette table") << int(ACTTabIndex) << "UsePaletteBtn" << true << 0;
        QTest::newRow("SFF, larger controls") << int(SFFTabIndex) << "SpeedButton2" << false << 2;
        QTest::newRow("SND, larger controls") << int(SNDTabIndex) << "Waveform" << false << 1;
    }
    void theLowestControlIsReachedThroughTheBar() {
        QFETCH(int, tab);
        QFETCH(QString, lowest);
        QFETCH(bool, v2);
        QFETCH(int, scalings);
        Messages messages;
        TForm1& w = shown({458, 509});
        if (v2) QVERIFY(w.openers().OpenSFF(v2File()));
        scale(scalings);
        TNoteBook* book = w.NoteBook1();
        book->setCurrentIndex(tab);
        QWidget* page = book->widget(tab);
        auto* target = control(qPrintable(lowest));
        QVERIFY(target->isVisible());
        QScrollBar* bar = pageBar();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(!wholeInView(target));
        bar->setValue(bar->maximum());
        QVERIFY2(wholeInView(target), qPrintable(QString("%1 at %2 of %3").arg(lowest).arg(target->y()).arg(page->height())));
        // Nothing else gives way: the tab control keeps its width and the
        // page all of it, the bar standing beside it.
        QTRY_COMPARE(book->width(), int(std::lround(TForm1::kNoteBookWidth * w.controlScale())));
        QCOMPARE(page->visibleRegion().boundingRect().width(), page->width());
        QVERIFY(bar->mapTo(&w, QPoint(0, 0)).x() >= book->mapTo(&w, QPoint(book->width(), 0)).x());
        bar->setValue(0);
        QVERIFY(!wholeInView(target));
    }

    void theBarGoesWithTheTabThatNeedsIt() {
        TForm1& w = shown({458, 509});
        auto* splitter = control<QSplitter>("Splitter1");
        TNoteBook* book = w.NoteBook1();
        QScrollBar* bar = pageBar();
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        QCOMPARE(book->width(), TForm1::kNoteBookWidth);
        book->setCurrentIndex(AIRTabIndex);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(book->width(), TForm1::kNoteBookWidth);
        book->setCurrentIndex(SFFTabIndex);
        QVERIFY(!bar->isVisible());
        QCOMPARE(splitter->sizes().value(0), TForm1::kNoteBookWidth);
        QCOMPARE(book->width(), TForm1::kNoteBookWidth);
        // A width dragged is kept too, as the window grows tall enough for the page.
        book->setCurrentIndex(AIRTabIndex);
        QVERIFY(bar->isVisible());
        splitter->setSizes({300, 158});
        const int dragged = book->width();
        w.resize(458, 900);
        QTRY_VERIFY(!bar->isVisible());
        QTRY_COMPARE(book->width(), dragged);
        w.resize(458, 509);
        QTRY_VERIFY(bar->isVisible());
        QTRY_COMPARE(book->width(), dragged);
    }

    // Where the room is enough, or a page fits itself to it, no bar shows.
    void aTallWindowShowsNoBar() {
        Messages messages;
        TForm1& w = shown({900, 900});
        QVERIFY(w.openers().OpenSFF(v2File()));
        TNoteBook* book = w.NoteBook1();
        QScrollBar* bar = pageBar();
        QVERIFY(bar);
        for (int tab = 0; tab < book->count(); ++tab) {
            book->setCurrentIndex(tab);
            QApplication::processEvents();
            QVERIFY2(!bar->isVisible(), qPrintable(book->tabText(tab)));
        }
        // The DEF tab scrolls its own fields, and only them.
        w.resize(458, 400);
        book->setCurrentIndex(DEFTabIndex);
        auto* fields = control<QAbstractScrollArea>("DEFFields");
        QTRY_VERIFY(fields->verticalScrollBar()->isVisible());
        QVERIFY(!bar->isVisible());
    }

    void aControlGettingTheFocusIsScrolledIntoView() {
        TForm1& w = shown({458, 509});
        w.NoteBook1()->setCurrentIndex(AIRTabIndex);
        auto* onion = control("FrameOnion");
        auto* name = control("ActionNome");
        QScrollBar* bar = pageBar();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(wholeInView(name));
        QVERIFY(!wholeInView(onion));
        // Tab after Tab down the page to the lowest control.
        name->setFocus(Qt::OtherFocusReason);
        for (int presses = 0; presses < 60 && !onion->hasFocus(); ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(onion->hasFocus());
        QVERIFY(wholeInView(onion));
        QVERIFY(!wholeInView(name));
        // A control above, given the focus, is scrolled back to.
        name->setFocus(Qt::OtherFocusReason);
        QVERIFY(wholeInView(name));
        QVERIFY(!wholeInView(onion));
    }
};

QObject* makePageScrollTest() { return new PageScrollTest; }

#include "PageScrollTest.moc"
