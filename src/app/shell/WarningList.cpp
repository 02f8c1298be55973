/*
 * Builds one modal box for both public functions and sizes it to its lines within limits taken
 * from the screen. showWarnings passes no question and a lone OK button; askOverWarnings adds a
 * question and Cancel, and turns the dialog's result into a bool.
 */
#include "app/shell/WarningList.h"

#include "app/shell/Services.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaron::app {

namespace {

// Falls back from the parent's screen to the primary one, then to a fixed 1024 by 768, so the size
// limits have something to work with.
QRect screenOf(const QWidget* parent) {
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The box with its lines, the question over them when there is one, and the
// buttons: the first of them "OKBtn", the default, accepts; Cancel
// ("CancelBtn") rejects.
int runWarnings(QWidget* parent, const QString& question, const QStringList& warnings,
                QDialogButtonBox::StandardButtons standard, QDialogButtonBox::StandardButton goOn) {
    QDialog dialog(parent);
    dialog.setObjectName("WarningList");
    dialog.setWindowTitle("Tessaron");
    auto* column = new QVBoxLayout(&dialog);
    QLabel* asked = nullptr;
    if (!question.isEmpty()) {
        asked = new QLabel(question, &dialog);
        asked->setObjectName("WarningQuestion");
        asked->setWordWrap(true);
        column->addWidget(asked);
    }
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName("WarningText");
    text->setReadOnly(true);
    text->setPlainText(warnings.join('\n'));
    auto* buttons = new QDialogButtonBox(standard, &dialog);
    // goOn has to be among the standard buttons, as both callers ensure; button() gives null for
    // one that is not in the box.
    QPushButton* ok = buttons->button(goOn);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) cancel->setObjectName("CancelBtn");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(text, 1);
    column->addWidget(buttons);

    // As large as the lines need, up to half the screen's height and two
    // thirds of its width; beyond that the text area scrolls.
    const QRect screen = screenOf(parent);
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (const QString& line : warnings) widest = std::max(widest, metrics.horizontalAdvance(line));
    // What the text area needs around its lines: the frame and the document margin on both sides,
    // and 4 pixels to spare.
    const int frame = 2 * text->frameWidth() + 2 * int(text->document()->documentMargin()) + 4;
    // Room for the vertical scroll bar is counted even when it does not show. On a screen 1920
    // wide the result lies between 300 and 1280.
    const int width = std::clamp(widest + frame + text->verticalScrollBar()->sizeHint().width() + 2 * metrics.averageCharWidth(),
                                 300, screen.width() * 2 / 3);
    // Ten lines of 16 pixels with a frame of 14 ask for 174; on a screen 1080 high the limit is
    // 540.
    const int height = std::min(int(warnings.size()) * metrics.lineSpacing() + frame, screen.height() / 2);
    text->setMinimumSize(std::min(width, 300), std::min(height, 5 * metrics.lineSpacing() + frame));
    text->resize(width, height);
    // The question wraps, so its height is known only once the width is settled.
    const int questionHeight = asked ? asked->heightForWidth(width) + column->spacing() : 0;
    if (asked) asked->setMinimumHeight(asked->heightForWidth(width));
    dialog.resize(width + 2 * column->contentsMargins().left(),
                  questionHeight + height + buttons->sizeHint().height() + column->spacing() +
                      2 * column->contentsMargins().top());
    dialog.setMaximumSize(screen.size());
    ok->setFocus();
    return services().execDialog(dialog);
}

}  // namespace

void showWarnings(QWidget* parent, const QStringList& warnings) {
    runWarnings(parent, {}, warnings, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

bool askOverWarnings(QWidget* parent, const QString& question, const QStringList& warnings,
                     QDialogButtonBox::StandardButton goOn) {
    // Cancel and closing the box both count as false.
    return runWarnings(parent, question, warnings, goOn | QDialogButtonBox::Cancel, goOn) == QDialog::Accepted;
}

}  // namespace tessaron::app
