#pragma once
// The command line, read before any window or display is opened, so that --help and --version
// work over SSH and a missing display gets one clear line instead of a crash.

#include <QString>
#include <QStringList>

namespace commandline {

/** What the program was asked to do. */
enum class Mode {
    MainWindow,     // the main window, as from the desktop's launcher
    Practice,       // the practice window alone
    Progress,       // the progress window alone
    PrintCards,     // flashcards written to a PDF, without a window
    PrintSheet,     // the reference sheet written to a PDF, without a window
    ExportProgress, // cards and reviews written as CSV files, without a window
    Hoist,          // the hoist of a group printed, without a window
    ReadHoist,      // the group a hoist reads printed, without a window
    Hoists,         // the Hoists window alone
    PrintHoist,     // the hoist of a group written to a PDF, without a window
    LampExam,       // the signal-lamp drill on the flashing-light exam, ready to start
    Send,           // the sending drill, ready to start
};

struct Options
{
    Mode mode = Mode::MainWindow;
    QString path;                           // the file or folder of a mode that writes one
    QString cards = QStringLiteral("all");  // flashcards: flags, signals or all
    QString course = QStringLiteral("all"); // flashcards: the course whose cards are printed
    QString paper;                          // flashcards: a4 or letter; empty for the locale's
    QString vision;                         // flashcards: protan, deutan or tritan; empty: none
    QString group;                          // the group of --print-hoist (upper case)
    int lampWpm = 4;                        // lamp exam: 4 to 8 words a minute
    int lampSeed = -1;                      // lamp exam: its number, or -1 for a new one
    bool lampSound = false;                 // lamp exam: light and sound, not the light alone
    int sendWpm = 8;                        // sending: the speed asked for, 4 to 20
    bool exit = false;                      // nothing to run: leave with exitCode, printing output
    int exitCode = 0;
    QString output; // printed to standard output (exitCode 0) or error
};

/** Reads the arguments (the program's name first). */
Options parse(const QStringList& arguments);

/** The one line said when a window is asked for and there is no display to open it on. */
QString noDisplayMessage();

/** Whether the mode opens a window, and so needs a display. */
bool needsDisplay(Mode mode);

} // namespace commandline
