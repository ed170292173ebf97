#include "program/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace commandline {

namespace {

// The options that choose a mode, in the order --help lists them.
struct ModeOption
{
    Mode mode;
    const char* name;
    const char* valueName; // nullptr for an option without a value
    const char* description;
};

constexpr ModeOption kModeOptions[] = {
    {Mode::Practice, "practice", nullptr,
     QT_TRANSLATE_NOOP("commandline", "Start with the practice window alone.")},
    {Mode::Progress, "progress", nullptr,
     QT_TRANSLATE_NOOP("commandline", "Start with the progress window alone.")},
    {Mode::PrintCards, "print-cards", "FILE.pdf",
     QT_TRANSLATE_NOOP("commandline",
                       "Write printable flashcards to FILE.pdf and exit; needs no display.")},
    {Mode::PrintSheet, "print-sheet", "FILE.pdf",
     QT_TRANSLATE_NOOP("commandline", "Write the one-page reference sheet to FILE.pdf and exit; "
                                      "needs no display.")},
    {Mode::ExportProgress, "export-progress", "DIR",
     QT_TRANSLATE_NOOP("commandline", "Write the learner's cards and reviews as two CSV files "
                                      "into DIR and exit; needs no display.")},
};

} // namespace

QString noDisplayMessage()
{
    return QCoreApplication::translate("commandline",
                                       "pennolo: a display is needed to open a window (DISPLAY "
                                       "or WAYLAND_DISPLAY is not set)") +
           u'\n';
}

bool needsDisplay(Mode mode)
{
    return mode == Mode::MainWindow || mode == Mode::Practice || mode == Mode::Progress;
}

Options parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "commandline", "Learn the signal flags of the International Code of Signals: their "
                       "pictures, names, meanings and Morse code."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    std::vector<QCommandLineOption> modeOptions;
    for (const ModeOption& o : kModeOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name),
                                  QCoreApplication::translate("commandline", o.description));
        if (o.valueName)
            option.setValueName(QString::fromLatin1(o.valueName));
        parser.addOption(option);
        modeOptions.push_back(option);
    }
    const QCommandLineOption cards(
        QStringLiteral("cards"),
        QCoreApplication::translate("commandline",
                                    "With --print-cards: which cards, flags, signals or all "
                                    "(the default)."),
        QStringLiteral("flags|signals|all"), QStringLiteral("all"));
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate("commandline",
                                    "With --print-cards: the paper, a4 or letter (the default "
                                    "is the locale's)."),
        QStringLiteral("a4|letter"));
    parser.addOption(cards);
    parser.addOption(paper);

    Options options;
    auto fail = [&options](const QString& message) {
        options.exit = true;
        options.exitCode = 2;
        options.output =
            QCoreApplication::translate("commandline",
                                        "pennolo: %1\nTry 'pennolo --help' for more information.\n")
                .arg(message);
        return options;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        options.exit = true;
        // The parser names the program from a running application, which there may be none of
        // yet; the one that reads a translated command line is named after the program.
        options.output = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                   QCoreApplication::applicationName());
        return options;
    }
    if (parser.isSet(version)) {
        options.exit = true;
        options.output = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                       QCoreApplication::applicationVersion());
        return options;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("commandline", "unexpected argument '%1'")
                        .arg(parser.positionalArguments().constFirst()));

    int chosen = 0;
    for (std::size_t i = 0; i < modeOptions.size(); ++i) {
        if (!parser.isSet(modeOptions[i]))
            continue;
        ++chosen;
        options.mode = kModeOptions[i].mode;
        if (kModeOptions[i].valueName)
            options.path = parser.value(modeOptions[i]);
    }
    if (chosen > 1)
        return fail(QCoreApplication::translate("commandline",
                                                "choose one of --practice, --progress, "
                                                "--print-cards, --print-sheet and "
                                                "--export-progress"));
    if ((parser.isSet(cards) || parser.isSet(paper)) && options.mode != Mode::PrintCards)
        return fail(QCoreApplication::translate("commandline",
                                                "--cards and --paper go with --print-cards"));
    options.cards = parser.value(cards).toLower();
    if (!QStringList{QStringLiteral("flags"), QStringLiteral("signals"), QStringLiteral("all")}
             .contains(options.cards))
        return fail(QCoreApplication::translate("commandline",
                                                "--cards takes flags, signals or all, not '%1'")
                        .arg(parser.value(cards)));
    options.paper = parser.value(paper).toLower();
    if (!options.paper.isEmpty() && options.paper != QStringLiteral("a4") &&
        options.paper != QStringLiteral("letter"))
        return fail(
            QCoreApplication::translate("commandline", "--paper takes a4 or letter, not '%1'")
                .arg(parser.value(paper)));
    return options;
}

} // namespace commandline
