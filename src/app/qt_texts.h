#pragma once

class QCoreApplication;

// Qt's own words in its standard windows (the file and print dialogs, a text's context menu) in Polish, as
// the rest of the program is, whatever language the user's system is set to. From Debian's Qt
// translations; where they are not installed, those words stay English.
void installPolishQtTexts(QCoreApplication& app);
