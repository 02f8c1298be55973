#include "shell/ControlScaler.h"

#include <QLayout>
#include <QSplitter>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace tessaron::app {

namespace {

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

bool isOurControl(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && !w->isWindow();
}

void scaleLayout(QLayout* layout, double factor) {
    const QMargins m = original(layout, "tessaronMargins", layout->contentsMargins());
    layout->setContentsMargins(scaled(m.left(), factor), scaled(m.top(), factor), scaled(m.right(), factor),
                               scaled(m.bottom(), factor));
    const int spacing = original(layout, "tessaronSpacing", layout->spacing());
    if (spacing > 0)
        layout->setSpacing(scaled(spacing, factor));
}

void scaleWidget(QWidget* w, double factor) {
    if ((w->font().resolveMask() & QFont::SizeResolved) && w->font().pointSizeF() > 0) {
        const double points = original(w, "tessaronFontPt", w->font().pointSizeF());
        QFont font = w->font();
        font.setPointSizeF(points * factor);
        w->setFont(font);
    }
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
    // Controls that no layout places keep their own rectangle.
    QWidget* parent = w->parentWidget();
    if (parent && !parent->layout() && !qobject_cast<QSplitter*>(parent))
        w->setGeometry(scaled(original(w, "tessaronGeometry", w->geometry()), factor));
    if (w->layout())
        scaleLayout(w->layout(), factor);
}

}  // namespace

void ControlScaler::scaleBy(int numerator, int denominator) {
    factor_ = factor_ * numerator / denominator;
    // The window's font is what the controls inherit.
    const double points = original(window_, "tessaronFontPt", window_->font().pointSizeF());
    if (points > 0) {
        QFont font = window_->font();
        font.setPointSizeF(points * factor_);
        window_->setFont(font);
    }
    for (QWidget* w : window_->findChildren<QWidget*>())
        if (isOurControl(w))
            scaleWidget(w, factor_);
}

}  // namespace tessaron::app
