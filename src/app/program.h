#pragma once

#include <memory>

class QApplication;
class TAboutBox;
class TForm1;
class TForm2;

// The program as it starts: the desk's look is set up and the main window is built (its creation handler
// runs). The help window and the About box are built when first asked for (by their menu commands or by
// form2() and aboutBox()), so that start-up does not pay for windows a lesson may never open; once built,
// each is kept, hidden when closed. Closing the main window ends the program even while the other two are
// open. The three windows live as long as this object.
class Program {
public:
    explicit Program(QApplication& app);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window; the caller then runs the message loop.
    void show();

    [[nodiscard]] TForm1& form1() { return *form1_; }
    [[nodiscard]] TForm2& form2();
    [[nodiscard]] TAboutBox& aboutBox();

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TAboutBox> aboutBox_;
};
