#include "app/shell/Languages.h"

#include "app/shell/TNoteBook.h"
#include "core/common/LanguageModules.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace tessaron::app {

namespace {

// One text of a component with the way to show another.
struct ShownText {
    FormText text;
    std::function<void(const QString&)> set;
};

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The windows place most captions by position, sized to their Portuguese
// text; such a caption is sized to its text again when it changes, so that a
// longer text in another language is not cut off.
template <class Caption>
void setFittedText(Caption* c, const QString& text) {
    const bool fitted = c->size() == c->sizeHint();
    c->setText(text);
    if (fitted) c->adjustSize();
}

class Walker {
public:
    std::vector<ShownText> found;

    void add(QObject* o, const QString& property, const QString& text, std::function<void(const QString&)> set) {
        if (!hasLetter(text)) return;
        found.push_back({{o, o->objectName() + '.' + property, text}, std::move(set)});
    }

    void indexed(QObject* o, const QString& property, int count, const std::function<QString(int)>& get,
                 const std::function<void(int, const QString&)>& set) {
        for (int i = 0; i < count; ++i)
            add(o, property + QString::number(i), get(i), [set, i](const QString& t) { set(i, t); });
    }

    void widget(QWidget* w, bool isWindow) {
        if (isWindow) add(w, "windowTitle", w->windowTitle(), [w](const QString& t) { w->setWindowTitle(t); });
        add(w, "toolTip", w->toolTip(), [w](const QString& t) { w->setToolTip(t); });
        add(w, "statusTip", w->statusTip(), [w](const QString& t) { w->setStatusTip(t); });
        if (auto* l = qobject_cast<QLabel*>(w))
            add(l, "text", l->text(), [l](const QString& t) { setFittedText(l, t); });
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(b, "text", b->text(), [b](const QString& t) { setFittedText(b, t); });
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g, "title", g->title(), [g](const QString& t) { g->setTitle(t); });
        else if (auto* m = qobject_cast<QMenu*>(w))
            add(m, "title", m->title(), [m](const QString& t) { m->setTitle(t); });
        else if (auto* n = qobject_cast<TNoteBook*>(w))
            indexed(n, "tab", n->count(), [n](int i) { return n->tabText(i); },
                    [n](int i, const QString& t) { n->setTabText(i, t); });
        else if (auto* tw = qobject_cast<QTabWidget*>(w))
            indexed(tw, "tab", tw->count(), [tw](int i) { return tw->tabText(i); },
                    [tw](int i, const QString& t) { tw->setTabText(i, t); });
        else if (auto* tb = qobject_cast<QTabBar*>(w)) {
            // The tab bar of a tab control is reached through the control.
            if (!qobject_cast<QTabWidget*>(tb->parentWidget()) && !qobject_cast<TNoteBook*>(tb->parentWidget()))
                indexed(tb, "tab", tb->count(), [tb](int i) { return tb->tabText(i); },
                        [tb](int i, const QString& t) { tb->setTabText(i, t); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (!c->isEditable())
                indexed(c, "item", c->count(), [c](int i) { return c->itemText(i); },
                        [c](int i, const QString& t) { c->setItemText(i, t); });
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            QTreeWidgetItem* header = tree->headerItem();
            indexed(tree, "column", header->columnCount(), [header](int i) { return header->text(i); },
                    [header](int i, const QString& t) { header->setText(i, t); });
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            indexed(table, "column", table->columnCount(),
                    [table](int i) { return table->horizontalHeaderItem(i) ? table->horizontalHeaderItem(i)->text() : QString(); },
                    [table](int i, const QString& t) { table->horizontalHeaderItem(i)->setText(t); });
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            indexed(list, "item", list->count(), [list](int i) { return list->item(i)->text(); },
                    [list](int i, const QString& t) { list->item(i)->setText(t); });
        }
    }

    void action(QAction* a) {
        if (a->isSeparator()) return;
        // A hint nobody set is made from the text; only a set one is a text.
        const QString madeHint = QString(a->text()).remove('&');
        add(a, "text", a->text(), [a](const QString& t) { a->setText(t); });
        if (a->toolTip() != madeHint && a->toolTip() != a->text())
            add(a, "toolTip", a->toolTip(), [a](const QString& t) { a->setToolTip(t); });
        add(a, "statusTip", a->statusTip(), [a](const QString& t) { a->setStatusTip(t); });
    }

    // Every component under o, not entering other windows: they are read as
    // windows of their own. The pop-up menus belong to their window.
    void walk(QObject* o, bool isWindow) {
        if (o->property(kUntranslated).toBool()) return;
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (!isWindow && w->isWindow() && !qobject_cast<QMenu*>(w)) return;
            widget(w, isWindow);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            action(a);
        }
        for (QObject* child : o->children()) walk(child, false);
    }
};

std::vector<ShownText> textsOf(QWidget* window) {
    Walker walker;
    walker.walk(window, true);
    return std::move(walker.found);
}

QByteArray sourceProperty(const QString& key) { return "tessaron.source." + key.toUtf8(); }
QByteArray shownProperty(const QString& key) { return "tessaron.shown." + key.toUtf8(); }

// The windows of this program (not Qt's own dialogs nor the pop-up menus,
// which are read with their window).
bool isProgramWindow(const QWidget* w) {
    return w->isWindow() && !qobject_cast<const QMenu*>(w) &&
           QByteArray(w->metaObject()->className()).startsWith("tessaron::");
}

// Qt's own texts (the standard buttons) in the interface's language.
std::unique_ptr<QTranslator>& standardTexts() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// A window made or shown while a module is in use shows the module's texts:
// windows are built with the program's own.
class ShownWindows : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && currentLanguageModule())
            if (auto* w = qobject_cast<QWidget*>(watched); w && isProgramWindow(w)) ReloadForm(w);
        return false;
    }
};

void translateWindowsAsShown() {
    static ShownWindows* filter = nullptr;
    if (filter || !qApp) return;
    filter = new ShownWindows(qApp);
    qApp->installEventFilter(filter);
}

void useStandardTexts(const QString& localeName) {
    if (standardTexts()) QCoreApplication::removeTranslator(standardTexts().get());
    standardTexts() = std::make_unique<QTranslator>();
    if (standardTexts()->load("qtbase_" + localeName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(standardTexts().get());
    else
        standardTexts().reset();
}

}  // namespace

QString formName(const QWidget* window) {
    return QString::fromLatin1(window->metaObject()->className()).section("::", -1);
}

void forEachFormText(QWidget* window, const std::function<void(const FormText&)>& visit) {
    for (const ShownText& s : textsOf(window)) visit(s.text);
}

bool ReloadForm(QWidget* window) {
    const QByteArray context = formName(window).toUtf8();
    bool translated = false;
    for (const ShownText& s : textsOf(window)) {
        QObject* o = s.text.component;
        const QByteArray sourceKey = sourceProperty(s.text.key), shownKey = shownProperty(s.text.key);
        // A text the window set itself since the last visit is its new source.
        QString source = o->property(sourceKey).toString();
        if (!o->property(sourceKey).isValid() || o->property(shownKey).toString() != s.text.text)
            source = s.text.text;
        const QString shown =
            QCoreApplication::translate(context.constData(), source.toUtf8().constData(), s.text.key.toUtf8().constData());
        translated = translated || shown != source;
        if (shown != s.text.text) s.set(shown);
        o->setProperty(sourceKey, source);
        o->setProperty(shownKey, shown);
    }
    return translated;
}

void ReloadAllForms() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!isProgramWindow(w)) continue;
        ReloadForm(w);
        // Then the window and its components write out again what they made
        // from their documents ("Tamanho %1 x %2 pixels."), in the new language.
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &changed);
    }
}

void takeStartupLanguage() {
    if (!switchLanguage(messagesLocale())) useStandardTexts("pt_BR");
}

bool switchLanguage(const QLocale& locale) {
    if (!LoadLanguageModule(locale)) return false;
    useStandardTexts(locale.name());
    translateWindowsAsShown();
    return true;
}

void useOwnLanguage() {
    releaseLanguageModule();
    useStandardTexts("pt_BR");
}

}  // namespace tessaron::app
