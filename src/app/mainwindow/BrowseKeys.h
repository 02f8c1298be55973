#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tessaron::app {

class TabPage;

// The keys that browse the main window's active tab wherever no text field
// has the focus: Page Up / Page Down the previous / next item, Home / End
// the first / last (with Ctrl, the tab's second list: the AIR tab's frames),
// Space the tab's playback. A tab without a list leaves the keys alone.
class BrowseKeys : public QObject {
    Q_OBJECT
public:
    BrowseKeys(QWidget& window, std::function<TabPage*()> activeTab);
    ~BrowseKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle(int key, Qt::KeyboardModifiers modifiers);

    QWidget& window_;
    std::function<TabPage*()> activeTab_;
};

// Fields that take typed text, where these keys edit rather than browse.
bool isTextField(const QWidget* widget);

}  // namespace tessaron::app
