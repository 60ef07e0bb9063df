#pragma once

#include <functional>
#include <set>

#include <QObject>
#include <QPointer>
#include <QSize>

class QDockWidget;
class QMainWindow;
class QWidget;

// The aids docked beside the desk in the main window. Each aid (a window of its own until now) becomes the
// content of a dock: beside the desk on the right, or under it for a bar. A dock can float and be closed;
// docked, it never covers the desk, which keeps its room. The window grows by what the docks need, within
// the screen (an aid larger than its room scrolls), and with every dock closed it is the desk alone again,
// at the very size it had. Where the user moves a dock is kept until the program ends; nothing is written.
class AidDocks : public QObject {
    Q_OBJECT

public:
    enum class Side { Beside, Under };

    // `deskSize` gives the room the desk needs at the moment (it changes with the zoom); `naturalDesk` is
    // that room at 100 %.
    AidDocks(QMainWindow& window, std::function<QSize()> deskSize, QSize naturalDesk);

    // Docks `aid` (once; later calls only return its dock), titled with the aid's window title.
    QDockWidget& dock(QWidget& aid, Side side);
    // Shows the aid and its dock and brings them forward; the window grows to hold it.
    void present(QWidget& aid, Side side);
    // The aid's dock, or null.
    [[nodiscard]] QDockWidget* dockOf(const QWidget& aid) const;

    // Any dock shown in the window (floating ones do not count).
    [[nodiscard]] bool anyDocked() const;
    // The window's size with every dock closed: the desk and the menu bar.
    [[nodiscard]] QSize bareSize() const;

    // Brings the window to the size its desk and docks need, within the screen, and every floating dock
    // whole onto the screen.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] Side sideWithRoom(Side side, int tallest) const;
    void fitBars();
    void fitLater();
    void returnToDesk();
    // Docks it in that area as the program's choice, not the user's.
    void place(QDockWidget& dock, Qt::DockWidgetArea area);

    QMainWindow& window_;
    std::function<QSize()> deskSize_;
    QSize naturalDesk_;
    QSize fitted_;                 // the window's size as fit() last made it
    QPointer<QWidget> deskFocus_;  // where the keyboard was on the desk before an aid took it
    bool fitPending_ = false;
    bool askingAid_ = false;  // a dock's close is being put to its aid
    bool placing_ = false;    // the program, not the user, is docking
    std::set<const QDockWidget*> movedByUser_;
    std::set<const QDockWidget*> bars_;  // the docks of bars, made to go under the desk  // docks whose place the user
                                         // chose: never moved for them
};
