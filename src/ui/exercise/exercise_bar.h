#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class ScrollingText;

// The bar under the desk while an exercise runs (docked in the main window, see AidDocks): which task of
// how many, "Zgłoś usterkę…" and "Przerwij ćwiczenie"; after the answer, the verdict, the explanation and
// the way on.
class ExerciseBar : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseBar(QWidget* parent);

    void showTask(int number, int count);
    void showReveal(const QString& verdict, const QString& explanation, bool lastTask);
    void setDiagramLinkShown(bool shown);

    // While an exercise runs, closing the bar asks to end it instead (closeRequested) and the bar stays.
    void setCloseGuarded(bool guarded) { closeGuarded_ = guarded; }

signals:
    void closeRequested();
    void answerRequested();
    void abortRequested();
    void nextRequested();
    void diagramRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* task_ = nullptr;
    QPushButton* answer_ = nullptr;
    QPushButton* abort_ = nullptr;
    QLabel* verdict_ = nullptr;
    ScrollingText* explanation_ = nullptr;
    QPushButton* diagram_ = nullptr;
    QPushButton* next_ = nullptr;
    bool diagramAvailable_ = false;
    bool closeGuarded_ = false;
};
