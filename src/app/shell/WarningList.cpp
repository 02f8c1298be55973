#include "app/shell/WarningList.h"

#include "app/shell/Services.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaron::app {

namespace {

QRect screenOf(const QWidget* parent) {
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

void showWarnings(QWidget* parent, const QStringList& warnings) {
    QDialog dialog(parent);
    dialog.setObjectName("WarningList");
    dialog.setWindowTitle("Tessaron");
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName("WarningText");
    text->setReadOnly(true);
    text->setPlainText(warnings.join('\n'));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(text, 1);
    column->addWidget(buttons);

    // As large as the lines need, up to half the screen's height and two
    // thirds of its width; beyond that the text area scrolls.
    const QRect screen = screenOf(parent);
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (const QString& line : warnings) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int frame = 2 * text->frameWidth() + 2 * int(text->document()->documentMargin()) + 4;
    const int width = std::clamp(widest + frame + text->verticalScrollBar()->sizeHint().width() + 2 * metrics.averageCharWidth(),
                                 300, screen.width() * 2 / 3);
    const int height = std::min(int(warnings.size()) * metrics.lineSpacing() + frame, screen.height() / 2);
    text->setMinimumSize(std::min(width, 300), std::min(height, 5 * metrics.lineSpacing() + frame));
    text->resize(width, height);
    dialog.resize(width + 2 * column->contentsMargins().left(),
                  height + buttons->sizeHint().height() + column->spacing() + 2 * column->contentsMargins().top());
    dialog.setMaximumSize(screen.size());
    ok->setFocus();
    services().execDialog(dialog);
}

}  // namespace tessaron::app
