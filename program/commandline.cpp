/*
 * Turns the program's argument list into an Options value, doing every check so that the caller
 * only acts on the result. parse registers the mode options from kModeOptions and the modifiers
 * that belong to them, then returns early for a parse error, --help or --version. It next requires
 * at most one mode and each modifier with its own mode, and validates each value. --hoist and
 * --read-hoist are answered here in full through answer(), which fills output and sets exit. Every
 * refusal goes through one lambda that sets exit code 2 and points to --help. needsDisplay and
 * noDisplayMessage let the caller refuse the window modes before opening one.
 */
#include "program/commandline.h"
#include "study/examnumber.h"

#include "codes/courses.h"
#include "codes/hoistrules.h"
#include "codes/quoting.h"
#include "drill/lampexam.h"
#include "sending/sendingplan.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace commandline {

namespace {

// The options that choose a mode, in the order --help lists them.
struct ModeOption
{
    Mode mode;
    // The long option's name without its dashes, as QCommandLineOption takes it.
    const char* name;
    const char* valueName; // nullptr for an option without a value
    const char* description;
};

// parse builds its option list in this array's order and finds a set option's mode by the same
// index, so the two must stay aligned.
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
    {Mode::Hoist, "hoist", "GROUP",
     QT_TRANSLATE_NOOP(
         "commandline",
         "Print the hoist of GROUP (letters, digits and '.' for the decimal point) of one set of "
         "flags in the main window's keys, top first, and exit; needs no display.")},
    {Mode::ReadHoist, "read-hoist", "KEYS",
     QT_TRANSLATE_NOOP(
         "commandline",
         "Print the group that the hoist typed as KEYS (the main window's keys, top first) reads, "
         "and exit; needs no display.")},
    {Mode::Hoists, "hoists", nullptr,
     QT_TRANSLATE_NOOP("commandline", "Start with the Hoists window alone.")},
    {Mode::PrintHoist, "print-hoist", "FILE.pdf",
     QT_TRANSLATE_NOOP(
         "commandline",
         "Write the hoist of the group given by --group to FILE.pdf and exit; needs no display.")},
    {Mode::LampExam, "lamp-exam", nullptr,
     QT_TRANSLATE_NOOP(
         "commandline",
         "Open the signal-lamp drill on the flashing-light exam, ready to start with Enter.")},
    {Mode::Send, "send", nullptr,
     QT_TRANSLATE_NOOP("commandline",
                       "Open the sending drill, where you key Morse by light, ready to start with "
                       "Enter.")},
};

// What --hoist and --read-hoist print: the answer and exit 0, or the reason and exit 1.
Options answer(const hoists::Hoist& hoist, const QString& text)
{
    Options options;
    // The program leaves at once either way: with exit code 0 and the answer, or with 1 and the
    // hoist's problem.
    options.exit = true;
    if (hoist.ok()) {
        options.output = text + QLatin1Char('\n');
    } else {
        options.exitCode = 1;
        options.output = QStringLiteral("pennolo: %1\n").arg(hoists::describe(*hoist.problem));
    }
    return options;
}

// Whether a hoist failed on what was typed (a character that is no flag, or nothing at all)
// rather than on a rule of one set.
bool mistyped(const hoists::Hoist& hoist)
{
    // problem is only dereferenced once ok() is false, because of the && short circuit.
    return !hoist.ok() && (hoist.problem->kind == hoists::Problem::Kind::BadCharacter ||
                           hoist.problem->kind == hoists::Problem::Kind::Empty);
}

// The refusal of a value of --hoist, --group or --read-hoist that `hoist` found mistyped: what
// the option takes, and which character is wrong and where, written out if it is invisible.
QString mistypedMessage(const char* option, const QString& value, const hoists::Hoist& hoist)
{
    const QString name = QLatin1String(option);
    // An empty value has no character to point at, so only the option is named.
    if (hoist.problem->kind == hoists::Problem::Kind::Empty)
        return QCoreApplication::translate("commandline", "%1 needs at least one character")
            .arg(name);
    // The problem's place counts UTF-16 units; the learner counts characters.
    const qsizetype at = std::clamp<qsizetype>(hoist.problem->place - 1, 0, value.size() - 1);
    // When the unit is a high surrogate and a unit follows it, both are taken, so that the whole
    // character is quoted.
    const qsizetype length = value.at(at).isHighSurrogate() && at + 1 < value.size() ? 2 : 1;
    // The place counts code points before the bad unit: a non-BMP character before a bad unit at
    // index 2 gives left(2).toUcs4().size() = 1, so the place is 2.
    const qsizetype place = QStringView(value).left(at).toUcs4().size() + 1;
    const QString character = quoting::visible(value.mid(at, length));
    const QString quoted = quoting::readable(value);
    // --read-hoist reads the main window's keys, so it lists those keys instead of letters and
    // digits.
    if (name == QStringLiteral("--read-hoist"))
        return QCoreApplication::translate(
                   "commandline", "--read-hoist takes the main window's keys (a-z, 0-9, ',', '.', "
                                  "'/' and '#'): '%1', character %2 of '%3', is none of them")
            .arg(character)
            .arg(place)
            .arg(quoted);
    return QCoreApplication::translate("commandline", "%1 takes letters, digits and '.': '%2', "
                                                      "character %3 of '%4', is none of them")
        .arg(name, character)
        .arg(place)
        .arg(quoted);
}

} // namespace

QString noDisplayMessage()
{
    // The message ends with its own newline, like the other output.
    return QCoreApplication::translate("commandline",
                                       "pennolo: a display is needed to open a window (DISPLAY "
                                       "or WAYLAND_DISPLAY is not set)") +
           u'\n';
}

bool needsDisplay(Mode mode)
{
    // These are exactly the modes that run returns QApplication::exec() for.
    return mode == Mode::MainWindow || mode == Mode::Practice || mode == Mode::Progress ||
           mode == Mode::Hoists || mode == Mode::LampExam || mode == Mode::Send;
}

Options parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "commandline", "Learn the signal flags of the International Code of Signals: their "
                       "pictures, names, meanings and Morse code."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // These are kept in kModeOptions' order, so index i in the mode loop below maps back to
    // kModeOptions[i].
    std::vector<QCommandLineOption> modeOptions;
    for (const ModeOption& o : kModeOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name),
                                  QCoreApplication::translate("commandline", o.description));
        // Only options with a value name take a value; the others are plain switches.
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
    // There is no default here, so the value is empty when the option is not given, which means
    // the locale's paper.
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate("commandline",
                                    "With --print-cards: the paper, a4 or letter (the default "
                                    "is the locale's)."),
        QStringLiteral("a4|letter"));
    const QCommandLineOption group(
        QStringLiteral("group"),
        QCoreApplication::translate("commandline",
                                    "With --print-hoist: the group to hoist (letters, digits "
                                    "and '.' for the decimal point)."),
        QStringLiteral("GROUP"));
    // The default course is the table text of courses::kAll.
    const QCommandLineOption course(
        QStringLiteral("course"),
        QCoreApplication::translate("commandline",
                                    "With --print-cards: the course whose cards are printed, by "
                                    "its id (the default is all, every flag and signal)."),
        QStringLiteral("ID"), tableText(courses::kAll));
    const QCommandLineOption vision(
        QStringLiteral("vision"),
        QCoreApplication::translate("commandline",
                                    "With --print-cards: the flags as a colour vision sees them, "
                                    "protan, deutan or tritan, each page labelled."),
        QStringLiteral("protan|deutan|tritan"));
    parser.addOption(cards);
    parser.addOption(course);
    parser.addOption(paper);
    parser.addOption(vision);
    parser.addOption(group);
    // --wpm is shared by --lamp-exam and --send; its range is chosen further down by the mode.
    const QCommandLineOption lampWpm(
        QStringLiteral("wpm"),
        QCoreApplication::translate("commandline",
                                    "With --lamp-exam: the speed, 4 to 8 words a minute (the "
                                    "default is 4). With --send: the speed asked for, 4 to 20 "
                                    "words a minute (the default is 8)."),
        QStringLiteral("N"));
    const QCommandLineOption lampSeed(
        QStringLiteral("seed"),
        QCoreApplication::translate("commandline",
                                    "With --lamp-exam: the exam's number, 0 to 999999, to sit "
                                    "that exam again."),
        QStringLiteral("N"));
    const QCommandLineOption lampSound(
        QStringLiteral("sound"),
        QCoreApplication::translate("commandline",
                                    "With --lamp-exam: send by light and sound, not by light "
                                    "alone."));
    parser.addOptions({lampWpm, lampSeed, lampSound});

    Options options;
    // The lambda captures options by reference, marks it as a usage error with exit code 2, and
    // returns the filled copy.
    auto fail = [&options](const QString& message) {
        options.exit = true;
        options.exitCode = 2;
        options.output =
            QCoreApplication::translate("commandline",
                                        "pennolo: %1\nTry 'pennolo --help' for more information.\n")
                .arg(message);
        return options;
    };
    // What the user typed is quoted in errors cut to a readable length.
    if (!parser.parse(arguments))
        return fail(quoting::readable(parser.errorText(), 2 * quoting::kReadableLength));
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
    // An option given twice would leave one of its values unheard.
    const QStringList given = parser.optionNames();
    for (const QString& name : given)
        if (given.count(name) > 1)
            return fail(QCoreApplication::translate("commandline",
                                                    "--%1 is given more than once; give it once")
                            .arg(quoting::readable(name)));
    // The program takes no positional arguments; the first extra one is quoted back.
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("commandline", "unexpected argument '%1'")
                        .arg(quoting::readable(parser.positionalArguments().constFirst())));

    // Each set mode is counted, and the last one's mode and value are kept; more than one is
    // refused just below.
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
        return fail(QCoreApplication::translate(
            "commandline", "choose one of --practice, --progress, --print-cards, "
                           "--print-sheet, --export-progress, --hoist, --read-hoist, "
                           "--hoists, --print-hoist, --lamp-exam and --send"));
    // Comparing the two conditions enforces both directions: --group without --print-hoist fails,
    // and so does --print-hoist without --group.
    if (parser.isSet(group) != (options.mode == Mode::PrintHoist))
        return fail(
            QCoreApplication::translate("commandline", "--print-hoist and --group go together"));
    if (options.mode == Mode::PrintHoist) {
        // Only a mistyped group is refused here; a group that breaks a rule of one set is still
        // accepted and stored in upper case.
        const hoists::Hoist hoist = hoists::make(parser.value(group));
        if (mistyped(hoist))
            return fail(mistypedMessage("--group", parser.value(group), hoist));
        options.group = parser.value(group).toUpper();
    }
    if (parser.isSet(lampWpm) && options.mode != Mode::LampExam && options.mode != Mode::Send)
        return fail(
            QCoreApplication::translate("commandline", "--wpm goes with --lamp-exam or --send"));
    if ((parser.isSet(lampSeed) || parser.isSet(lampSound)) && options.mode != Mode::LampExam)
        return fail(
            QCoreApplication::translate("commandline", "--seed and --sound go with --lamp-exam"));
    // A whole number in [low, high], or nothing.
    auto number = [&parser](const QCommandLineOption& option, int low,
                            int high) -> std::optional<int> {
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        return ok && value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
    };
    // The bounds depend on the mode: sending's constants for --send, the exam's for --lamp-exam.
    if (parser.isSet(lampWpm) && options.mode == Mode::Send) {
        const std::optional<int> wpm = number(lampWpm, sending::kMinWpm, sending::kMaxWpm);
        if (!wpm)
            return fail(QCoreApplication::translate(
                            "commandline",
                            "--wpm takes a speed from 4 to 20 with --send (from 4 to 8 with "
                            "--lamp-exam), not '%1'")
                            .arg(quoting::readable(parser.value(lampWpm))));
        options.sendWpm = *wpm;
    } else if (parser.isSet(lampWpm)) {
        const std::optional<int> wpm = number(lampWpm, drill::exam::kMinWpm, drill::exam::kMaxWpm);
        if (!wpm)
            return fail(QCoreApplication::translate("commandline",
                                                    "--wpm takes a speed from 4 to 8 with "
                                                    "--lamp-exam (from 4 to 20 with --send), not "
                                                    "'%1'")
                            .arg(quoting::readable(parser.value(lampWpm))));
        options.lampWpm = *wpm;
    }
    if (parser.isSet(lampSeed)) {
        // study::ExamNumber::parse does the checking; on success its value is stored as lampSeed,
        // which otherwise stays −1.
        const std::optional<study::ExamNumber> seed =
            study::ExamNumber::parse(parser.value(lampSeed));
        if (!seed)
            return fail(QCoreApplication::translate(
                            "commandline", "--seed takes an exam number from 0 to 999999, not '%1'")
                            .arg(quoting::readable(parser.value(lampSeed))));
        options.lampSeed = seed->value();
    }
    // --sound is allowed only with --lamp-exam (checked above), so this flag is false in every
    // other mode.
    options.lampSound = parser.isSet(lampSound);
    // The checks above have already caught --wpm, --seed and --sound outside their modes; this one
    // catches the flashcard options.
    if ((parser.isSet(cards) || parser.isSet(paper) || parser.isSet(course) ||
         parser.isSet(vision)) &&
        options.mode != Mode::PrintCards)
        return fail(QCoreApplication::translate(
            "commandline", "--cards, --course, --paper and --vision go with --print-cards"));
    // The course is checked in every mode. Without --course the default is used, so courses::find
    // must know that default or every run is refused.
    options.course = parser.value(course);
    if (!courses::find(options.course)) {
        QStringList ids;
        // The refusal lists every course id in table order.
        for (const courses::CourseRow& row : courses::kCourses)
            ids.append(courses::id(row));
        return fail(QCoreApplication::translate("commandline", "--course takes one of %1, not '%2'")
                        .arg(ids.join(QLatin1String(", ")), quoting::readable(options.course)));
    }
    // The value is lower-cased so that "Protan" is accepted; it is empty when --vision is not
    // given, and then it is not checked.
    options.vision = parser.value(vision).toLower();
    if (parser.isSet(vision) &&
        !QStringList{QStringLiteral("protan"), QStringLiteral("deutan"), QStringLiteral("tritan")}
             .contains(options.vision))
        return fail(QCoreApplication::translate("commandline",
                                                "--vision takes protan, deutan or tritan, not '%1'")
                        .arg(quoting::readable(parser.value(vision))));
    // The cards value is checked even when the option is absent; its default "all" passes.
    options.cards = parser.value(cards).toLower();
    if (!QStringList{QStringLiteral("flags"), QStringLiteral("signals"), QStringLiteral("all")}
             .contains(options.cards))
        return fail(QCoreApplication::translate("commandline",
                                                "--cards takes flags, signals or all, not '%1'")
                        .arg(quoting::readable(parser.value(cards))));
    options.paper = parser.value(paper).toLower();
    // An empty paper, meaning the option was not given, is allowed.
    if (!options.paper.isEmpty() && options.paper != QStringLiteral("a4") &&
        options.paper != QStringLiteral("letter"))
        return fail(
            QCoreApplication::translate("commandline", "--paper takes a4 or letter, not '%1'")
                .arg(quoting::readable(parser.value(paper))));
    // --hoist is answered here; a mistyped group is a usage error with code 2, and other problems
    // go to answer and give code 1.
    if (options.mode == Mode::Hoist) {
        const hoists::Hoist hoist = hoists::make(options.path);
        if (mistyped(hoist))
            return fail(mistypedMessage("--hoist", options.path, hoist));
        return answer(hoist, hoist.keys());
    }
    if (options.mode == Mode::ReadHoist) {
        // readKeys reads the typed keys back into a group, which is printed on success.
        const hoists::Hoist hoist = hoists::readKeys(options.path);
        if (mistyped(hoist))
            return fail(mistypedMessage("--read-hoist", options.path, hoist));
        return answer(hoist, hoist.group());
    }
    // Every other mode is returned without exit set, for the launcher to run.
    return options;
}

} // namespace commandline
