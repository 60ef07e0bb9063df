#pragma once

#include <QWidget>

class QPlainTextEdit;
class QWindow;

// The help window "Opis programu": the numbered points on how to use the simulator, in a
// read-only view that fills the window. Created once, hidden; shown without being modal, and
// hidden again as soon as another window of the program becomes active.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Outer size of the window, title bar and frame included.
    static constexpr QSize kOuterSize{467, 394};
    // The area inside the frame that size leaves: a 4-pixel sizing border on every side and a
    // 19-pixel title bar.
    static constexpr QSize kClientSize{467 - 2 * 4, 394 - 2 * 4 - 19};

    explicit TForm2(QWidget* parent = nullptr);

    // "POMOC": shows the window (centred the first time), brings it to the front and returns.
    void showNonModal();

    // Another window of the program became active: the help window closes, that is, hides.
    void FormDeactivate();

    QPlainTextEdit* richEdit() const { return richEdit_; }

private:
    void focusWindowChanged(QWindow* now);

    QPlainTextEdit* richEdit_;
    bool placed_ = false;
};
