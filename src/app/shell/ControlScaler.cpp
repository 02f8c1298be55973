#include "app/shell/ControlScaler.h"

#include "app/shell/PageScroll.h"

#include <QLabel>
#include <QLayout>
#include <QSplitter>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace tessaron::app {

namespace {

constexpr const char* kFitted = "tessaronFitted";
constexpr const char* kUnscaled = "tessaronUnscaled";

int scaled(int value, double factor) { return int(std::lround(value * factor)); }

QRect scaled(QRect r, double factor) {
    return {scaled(r.x(), factor), scaled(r.y(), factor), scaled(r.width(), factor), scaled(r.height(), factor)};
}

// The value a widget had before the first scaling, kept as a property.
template <typename T>
T original(QObject* object, const char* key, const T& current) {
    const QVariant kept = object->property(key);
    if (kept.isValid())
        return kept.value<T>();
    object->setProperty(key, QVariant::fromValue(current));
    return current;
}

// Whether the control is a caption sized to its text, as it was before the
// first scaling (and so before any font was scaled). A caption never given a
// size counts too: it is sized to its text when first shown, which for a
// caption on a tab not yet opened comes after the scaling.
void rememberFitted(QWidget* w) {
    auto* caption = qobject_cast<QLabel*>(w);
    if (caption && !caption->wordWrap())
        original(w, kFitted, w->size() == w->sizeHint() || !w->testAttribute(Qt::WA_Resized));
}

bool keptUnscaled(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->property(kUnscaled).toBool()) return true;
    return false;
}

bool isOurControl(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && !w->isWindow() && !keptUnscaled(w);
}

void scaleLayout(QLayout* layout, double factor) {
    const QMargins m = original(layout, "tessaronMargins", layout->contentsMargins());
    layout->setContentsMargins(scaled(m.left(), factor), scaled(m.top(), factor), scaled(m.right(), factor),
                               scaled(m.bottom(), factor));
    const int spacing = original(layout, "tessaronSpacing", layout->spacing());
    if (spacing > 0)
        layout->setSpacing(scaled(spacing, factor));
}

// A control whose font size is its own rather than its parent's.
bool hasOwnFontSize(const QWidget* w) {
    if (w->property("tessaronFontPt").isValid())
        return true;
    const QWidget* parent = w->parentWidget();
    return parent && w->testAttribute(Qt::WA_SetFont) && w->font().pointSizeF() > 0 &&
           w->font().pointSizeF() != parent->font().pointSizeF();
}

void scaleFont(QWidget* w, double factor) {
    const double points = original(w, "tessaronFontPt", w->font().pointSizeF());
    if (points <= 0)
        return;
    QFont font = w->font();
    font.setPointSizeF(points * factor);
    w->setFont(font);
}

void scaleWidget(QWidget* w, double factor) {
    const QSize minimum = original(w, "tessaronMinimum", w->minimumSize());
    const QSize maximum = original(w, "tessaronMaximum", w->maximumSize());
    auto scaleExtent = [factor](int v) { return v >= QWIDGETSIZE_MAX ? v : scaled(v, factor); };
    w->setMinimumSize(scaleExtent(minimum.width()), scaleExtent(minimum.height()));
    w->setMaximumSize(scaleExtent(maximum.width()), scaleExtent(maximum.height()));
    if (auto* splitter = qobject_cast<QSplitter*>(w)) {
        const QList<int> sizes = original(w, "tessaronSizes", splitter->sizes());
        QList<int> now;
        for (int s : sizes)
            now << scaled(s, factor);
        splitter->setSizes(now);
    }
    // Controls that no layout places keep their own rectangle; a caption
    // sized to its text is sized to it again, since a scaled font is not
    // exactly as much wider as the factor says. A tab page is as wide as the
    // room its PageScroll has.
    QWidget* parent = w->parentWidget();
    const auto* scroll = parent ? qobject_cast<PageScroll*>(parent->parentWidget()) : nullptr;
    const bool paged = scroll && scroll->widget() == w;
    if (parent && !parent->layout() && !qobject_cast<QSplitter*>(parent) && !paged) {
        const bool fitted = w->property(kFitted).toBool();
        w->setGeometry(scaled(original(w, "tessaronGeometry", w->geometry()), factor));
        if (fitted) w->adjustSize();
    }
    if (w->layout())
        scaleLayout(w->layout(), factor);
}

}  // namespace

void ControlScaler::keepUnscaled(QWidget* widget) { widget->setProperty(kUnscaled, true); }

void ControlScaler::scaleBy(int numerator, int denominator) {
    factor_ = factor_ * numerator / denominator;
    QList<QWidget*> controls, ownFonts;
    for (QWidget* w : window_->findChildren<QWidget*>())
        if (isOurControl(w)) {
            controls << w;
            if (hasOwnFontSize(w))
                ownFonts << w;
        }
    for (QWidget* w : controls) rememberFitted(w);
    // The window's font is what the other controls inherit.
    scaleFont(window_, factor_);
    for (QWidget* w : ownFonts)
        scaleFont(w, factor_);
    for (QWidget* w : controls)
        scaleWidget(w, factor_);
}

}  // namespace tessaron::app
