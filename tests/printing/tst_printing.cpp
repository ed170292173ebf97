// The flashcards and the reference sheet, read back from the PDF as a reader would see them:
// pages and paper, the colours at the centre of flags, the texts at each card's place, no
// bitmaps, and files that cannot be written.

#include "codes/courses.h"
#include "codes/racesignals.h"
#include "codes/signals.h"
#include "codes/slips.h"
#include "printing/cards.h"
#include "printing/printcardsdialog.h"
#include "printing/sheet.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using printing::Deck;
using printing::Side;

// Registers Deck with Qt's meta-type system, so the data functions can add it as a column and the
// tests can read it back with QFETCH.
Q_DECLARE_METATYPE(Deck)

class TestPrinting : public QObject
{
    Q_OBJECT
private slots:
    // Stops the whole run early when the temporary folder cannot be made or when a Poppler tool
    // the checks call is missing, so each test does not fail on empty output instead.
    void initTestCase();
    void pages_data();
    void pages();
    void backBehindFront_data();
    void backBehindFront();
    void backTexts_data();
    void backTexts();
    void everyCardHasItsBack();
    void vectorsAndRealText();
    void sheet();
    void unwritable_data();
    void unwritable();
    void commandLine();
    void courseCards();
    void devices_data();
    void devices();
    void dialog();

private:
    // Every file a test writes goes into m_dir, so a name only needs to be unique within one run.
    QString pdf(const QString& name) const { return m_dir.filePath(name); }
    // Writes a deck once for each combination of deck, layout and paper and returns its path; a
    // later call with the same arguments reuses the file already on disk.
    QString deckFile(Deck deck, int perPage, QPageSize::PageSizeId paper);
    // Samples one pixel of a page rendered at kRenderDpi, with the point given in millimetres from
    // the page's top-left corner.
    QColor colourAt(const QString& file, int page, QPointF mm);

    // QTemporaryDir removes itself and its contents by default when the test object is destroyed,
    // which takes every PDF and render the tests leave with it.
    QTemporaryDir m_dir;
    // Rendered pages keyed by "file#page", so several colour checks on one page run pdftoppm only
    // once.
    std::map<QString, QImage> m_rendered;
};

namespace {

// At 50 dpi a pixel is about 0.5 mm, which is coarse but still lands well inside the one-coloured
// centre of a flag, and it keeps rendering quick.
constexpr int kRenderDpi = 50;
// 72 PDF points to the inch over 25.4 mm to the inch, about 2.835; 10 mm is about 28.35 points.
constexpr qreal kPointsPerMm = 72 / 25.4;

// Result of one child process. exitCode stays -1 when the process did not finish in time or did
// not exit normally, so a comparison against 0, 1 or 2 fails in those cases.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to the end with the given environment and collects both output streams once it
// has finished; by default the child gets this test's own environment.
Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // One minute at most; on timeout the default Run comes back with exit code -1 and empty
    // output.
    if (!process.waitForFinished(60000))
        return result;
    // A crash reports -1 rather than whatever exitCode() holds after an abnormal exit.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Value of one "Field: value" line of pdfinfo's report, e.g. "10" from "Pages:          10". An
// absent field gives an empty string, which toInt() turns into 0.
QString info(const QString& file, const QString& field)
{
    const QString text = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {file}).out);
    // MultilineOption makes ^ and $ match at every line of the report; the field name goes into
    // the pattern as given, so it must hold no regular-expression characters.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

QSizeF paperMm(QPageSize::PageSizeId paper)
{
    // E.g. A4 gives 210 x 297 mm, the frame that cardRect and mirrored work in.
    return QPageSize(paper).size(QPageSize::Millimeter);
}

/** The text inside a rectangle (mm) of a page, with its white space made single spaces. */
QString textIn(const QString& file, int page, const QRectF& mm)
{
    // pdftotext crops in pixels at its -r resolution, and at -r 72 a pixel is one point. Left and
    // top are floored and width and height ceiled, e.g. a left edge at 10 mm (28.35 pt) starts the
    // crop at 28.
    const QRect pt(
        int(std::floor(mm.left() * kPointsPerMm)), int(std::floor(mm.top() * kPointsPerMm)),
        int(std::ceil(mm.width() * kPointsPerMm)), int(std::ceil(mm.height() * kPointsPerMm)));
    // The page is passed as both first and last page, so only that page is read; "-" sends the
    // text to standard output.
    const QString p = QString::number(page);
    return QString::fromUtf8(
               run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), p, QStringLiteral("-l"), p, QStringLiteral("-r"),
                    QStringLiteral("72"), QStringLiteral("-x"), QString::number(pt.x()),
                    QStringLiteral("-y"), QString::number(pt.y()), QStringLiteral("-W"),
                    QString::number(pt.width()), QStringLiteral("-H"), QString::number(pt.height()),
                    file, QStringLiteral("-")})
                   .out)
        .simplified();
}

/** The same place seen from the other side of the sheet: mirrored left to right. */
QRectF mirrored(const QRectF& rect, QSizeF paper)
{
    // Only x changes: the new left is the paper width minus the old right. On A4, 210 mm wide, a
    // card from 20 to 100 mm maps to 110 to 190 mm, where its back lies once the sheet is turned
    // over its long edge.
    return QRectF(paper.width() - rect.right(), rect.top(), rect.width(), rect.height());
}

// Position of a card in cardsOf(deck), which is also its print order. With a non-negative flag it
// finds the first card of that flag; with a negative flag, the first signal card whose code text
// equals code. -1 means nothing matched.
int cardIndex(Deck deck, FlagIndex flag, const QString& code)
{
    const std::vector<printing::Card> cards = printing::cardsOf(deck);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The flag test comes first in each pass, so a flag lookup stops at the first card of that
        // flag.
        if (flag >= 0 && cards[i].flag == flag)
            return int(i);
        if (cards[i].signal && tableText(twoflag::signalCode(*cards[i].signal)) == code)
            return int(i);
    }
    return -1;
}

// Compares only red, green and blue and ignores alpha. Each channel may differ by up to 16 of 255,
// which absorbs the small shifts of anti-aliasing and rasterising.
bool near(QColor a, QColor b)
{
    constexpr int kTolerance = 16;
    return std::abs(a.red() - b.red()) <= kTolerance &&
           std::abs(a.green() - b.green()) <= kTolerance &&
           std::abs(a.blue() - b.blue()) <= kTolerance;
}

} // namespace

void TestPrinting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // findExecutable searches PATH; the tool's name is the failure message.
    for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext", "pdfimages", "pdffonts"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
}

QString TestPrinting::deckFile(Deck deck, int perPage, QPageSize::PageSizeId paper)
{
    // The deck and paper enum values are written as numbers, so each deck, layout and paper gets a
    // file of its own, and the name is also the cache key.
    const QString file =
        pdf(QStringLiteral("deck-%1-%2-%3.pdf").arg(int(deck)).arg(perPage).arg(int(paper)));
    if (!QFileInfo::exists(file)) {
        QString error;
        // A failed write only warns. The caller then meets a missing file, and its pdfinfo,
        // pdftotext or colour checks fail there.
        if (!printing::writeCards(file, deck, paper, perPage, &error))
            qWarning("%s", qPrintable(error));
    }
    return file;
}

QColor TestPrinting::colourAt(const QString& file, int page, QPointF mm)
{
    const QString key = file + QLatin1Char('#') + QString::number(page);
    auto it = m_rendered.find(key);
    if (it == m_rendered.end()) {
        // Each render is named after the number of pages already cached, so prefixes never
        // collide; -singlefile makes pdftoppm write prefix.png with no page-number suffix.
        const QString prefix = pdf(QStringLiteral("render-%1").arg(m_rendered.size()));
        const QString p = QString::number(page);
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-f"), p,
             QStringLiteral("-l"), p, QStringLiteral("-singlefile"), QStringLiteral("-png"), file,
             prefix});
        // If rendering failed, a null image is cached, and every later look-up on that page gives
        // an invalid colour too.
        it = m_rendered.emplace(key, QImage(prefix + QStringLiteral(".png"))).first;
    }
    // Millimetres to pixels: 105 mm x 50 / 25.4 = 206.7, which toPoint rounds to 207.
    const QPoint at((mm * kRenderDpi / 25.4).toPoint());
    // A point outside the image, or on a null image, yields a default-constructed QColor.
    return it->second.valid(at) ? it->second.pixelColor(at) : QColor();
}

void TestPrinting::pages_data()
{
    QTest::addColumn<Deck>("deck");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("size");
    // The exact text pdfinfo prints, in whole points and with the paper's name.
    const QString a4 = QStringLiteral("595 x 842 pts (A4)");
    const QString letter = QStringLiteral("612 x 792 pts (letter)");
    // 40 flags and 64 signals; a front and a back page for every sheet, a last one part-filled.
    QTest::newRow("flags 8 A4") << Deck::Flags << 8 << QPageSize::A4 << 10 << a4;
    QTest::newRow("flags 10 letter") << Deck::Flags << 10 << QPageSize::Letter << 8 << letter;
    QTest::newRow("signals 8 letter") << Deck::Signals << 8 << QPageSize::Letter << 16 << letter;
    // Worked: 64 signals at 10 a sheet need 7 sheets, the last holding 4, and each sheet is a
    // front page and a back page, so 14 pages.
    QTest::newRow("signals 10 A4") << Deck::Signals << 10 << QPageSize::A4 << 14 << a4;
    // 40 + 64 = 104 cards; at 8 a sheet that is 13 sheets, 26 pages, the same on either paper.
    QTest::newRow("all 8 A4") << Deck::All << 8 << QPageSize::A4 << 26 << a4;
    QTest::newRow("all 8 letter") << Deck::All << 8 << QPageSize::Letter << 26 << letter;
    QTest::newRow("all 10 A4") << Deck::All << 10 << QPageSize::A4 << 22 << a4;
    QTest::newRow("all 10 letter") << Deck::All << 10 << QPageSize::Letter << 22 << letter;
}

void TestPrinting::pages()
{
    QFETCH(Deck, deck);
    QFETCH(int, perPage);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, pages);
    QFETCH(QString, size);
    const QString file = deckFile(deck, perPage, paper);
    // Read from the written file through pdfinfo.
    QCOMPARE(info(file, QStringLiteral("Pages")).toInt(), pages);
    QCOMPARE(info(file, QStringLiteral("Page size")), size);
    // pageCount must give the same number as the file, without writing anything.
    QCOMPARE(printing::pageCount(deck, perPage), pages);
}

void TestPrinting::backBehindFront_data()
{
    QTest::addColumn<Deck>("deck");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QColor>("centre");
    // Flags whose centre is of one colour of their design.
    const QColor red(0xC8102E), yellow(0xFFD100), blue(0x005EB8), black(0x2D2926);
    QTest::newRow("B red, 8 A4") << Deck::Flags << 8 << QPageSize::A4 << 11 << red;
    QTest::newRow("Q yellow, 10 letter") << Deck::Flags << 10 << QPageSize::Letter << 26 << yellow;
    QTest::newRow("I black disc, all 8 letter")
        << Deck::All << 8 << QPageSize::Letter << 18 << black;
    QTest::newRow("D blue, all 10 A4") << Deck::All << 10 << QPageSize::A4 << 13 << blue;
    QTest::newRow("X blue cross, 8 A4") << Deck::Flags << 8 << QPageSize::A4 << 33 << blue;
    QTest::newRow("pennant 0 red band, 10 A4") << Deck::Flags << 10 << QPageSize::A4 << 0 << red;
    QTest::newRow("first substitute yellow") << Deck::Flags << 10 << QPageSize::A4 << 36 << yellow;
}

void TestPrinting::backBehindFront()
{
    QFETCH(Deck, deck);
    QFETCH(int, perPage);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, flag);
    QFETCH(QColor, centre);
    const QString file = deckFile(deck, perPage, paper);
    // A non-negative flag makes cardIndex look the card up by flag alone.
    const int card = cardIndex(deck, FlagIndex(flag), {});
    // Each sheet is a front page then a back page, with pages counted from 1: card 13 at 8 a page
    // is on sheet 1, so its front is page 3, its back page 4, and it sits in slot 5.
    const int front = 2 * (card / perPage) + 1;
    // The slot within the sheet is the card's index modulo the cards per page.
    const QRectF place = printing::cardRect(paperMm(paper), perPage, card % perPage, Side::Front);

    // The data rows pick flags whose centre is one colour of their design, so the centre of the
    // card's place on the front should show that colour.
    const QColor seen = colourAt(file, front, place.center());
    QVERIFY2(near(seen, centre), qPrintable(seen.name()));
    // Printed on both sides along the long edge, the back behind this place is the mirrored one.
    const QString name = tableText(FlagTable[std::size_t(flag)].displayName);
    // The flag's name must be printed on the next page, in the mirrored place.
    QVERIFY2(textIn(file, front + 1, mirrored(place, paperMm(paper))).contains(name),
             qPrintable(name));
    // The same place unmirrored must not hold the name, so backs laid out without the mirror would
    // fail here.
    QVERIFY(!textIn(file, front + 1, place).contains(name));
    // No text at all may stand in a card's place on the front.
    QVERIFY2(textIn(file, front, place).isEmpty(), "a front shows the flag alone");
}

void TestPrinting::backTexts_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("absent");
    // Each row names texts the back must show and texts it must not, e.g. "dit" without "di-" for
    // a single element, or "CB4" without "CB4:".
    QTest::newRow("B")
        << 11 << QString()
        << QStringList{"B Bravo", "I am taking in, or discharging, or carrying dangerous goods.",
                       "dah-di-di-dit"}
        << QStringList{};
    QTest::newRow("numeral 5") << 5 << QString()
                               << QStringList{"Numeral 5", "No special meaning.", "di-di-di-di-dit"}
                               << QStringList{};
    QTest::newRow("E, one element")
        << 14 << QString() << QStringList{"E Echo", "dit"} << QStringList{"di-"};
    QTest::newRow("code pennant, no Morse")
        << 39 << QString()
        << QStringList{"Code and Answering", "(Also full stop or decimal point.)"}
        << QStringList{"dah", "dit"};
    QTest::newRow("substitute, no meaning") << 37 << QString() << QStringList{"Second substitute"}
                                            << QStringList{"dah", "dit", "meaning"};
    // A flag of -1 makes cardIndex look the card up by its signal code instead.
    QTest::newRow("CB4") << -1 << "CB4"
                         << QStringList{"CB4", "I require immediate assistance; I am aground"}
                         << QStringList{"CB4:"};
    QTest::newRow("FA, shown without code")
        << -1 << "FA" << QStringList{"FA", "Will you give me my position?"} << QStringList{};
    QTest::newRow("NC, once") << -1 << "NC"
                              << QStringList{"NC",
                                             "I am in distress and require immediate assistance."}
                              << QStringList{};
}

void TestPrinting::backTexts()
{
    QFETCH(int, flag);
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, absent);
    // All backs are read from one A4 file of the whole deck at 10 a page.
    constexpr int kPerPage = 10;
    const QString file = deckFile(Deck::All, kPerPage, QPageSize::A4);
    const int card = cardIndex(Deck::All, FlagIndex(flag), code);
    QVERIFY(card >= 0);
    // Side::Back gives the back's rectangle directly, to be read on the page after the card's
    // front.
    const QRectF place =
        printing::cardRect(paperMm(QPageSize::A4), kPerPage, card % kPerPage, Side::Back);
    // The back page of sheet card / 10: card 23 is on sheet 2, so its back is page 6.
    const QString back = textIn(file, 2 * (card / kPerPage) + 2, place);
    for (const QString& text : texts)
        QVERIFY2(back.contains(text), qPrintable(back));
    for (const QString& text : absent)
        QVERIFY2(!back.contains(text), qPrintable(back));
}

void TestPrinting::everyCardHasItsBack()
{
    // Every card of the deck, on the tighter layout and the shorter paper: its back names it, at
    // the place behind its front, and the text is there to the end.
    constexpr int kPerPage = 10;
    const QSizeF paper = paperMm(QPageSize::Letter);
    const QString file = deckFile(Deck::All, kPerPage, QPageSize::Letter);
    const std::vector<printing::Card> cards = printing::cardsOf(Deck::All);
    // One card per flag and one per distinct two-flag signal, e.g. 40 + 64 = 104 as in pages_data.
    QCOMPARE(int(cards.size()), kFlagCount + twoflag::kDistinctSignalCount);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const QRectF front = printing::cardRect(paper, kPerPage, int(i) % kPerPage, Side::Front);
        // Each back is read at the mirror of its front's place, on pages 2, 4, 6 and so on for
        // sheets 0, 1, 2.
        const QString back = textIn(file, 2 * (int(i) / kPerPage) + 2, mirrored(front, paper));
        const printing::Card& card = cards[i];
        // A signal card is named by its code, a flag card by its display name.
        const QString name = card.signal ? tableText(twoflag::signalCode(*card.signal))
                                         : tableText(FlagTable[std::size_t(card.flag)].displayName);
        // The meaning as a learner reads it, the tables' slips mended.
        const QString text =
            slips::mended(card.signal ? tableText(twoflag::signalText(*card.signal))
                                      : tableText(FlagTable[std::size_t(card.flag)].meaning));
        // The back must begin with that name: nothing may come before it in the place.
        QVERIFY2(back.startsWith(name), qPrintable(back));
        // Both sides are simplified, since textIn collapses white space and the layout breaks
        // lines where it needs to.
        QVERIFY2(back.contains(text.simplified()), qPrintable(back));
    }
}

void TestPrinting::vectorsAndRealText()
{
    QString error;
    const QString sheet = pdf(QStringLiteral("vectors-sheet.pdf"));
    // This overload takes no paper.
    QVERIFY2(printing::writeSheet(sheet, &error), qPrintable(error));
    for (const QString& file : {deckFile(Deck::All, 8, QPageSize::A4), sheet}) {
        // Only the two header lines: no raster image on any page.
        const QStringList images =
            QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).out)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The listing always starts with two header lines and adds one line per image, so exactly
        // two lines means no images.
        QVERIFY2(images.size() == 2, qPrintable(images.join(QLatin1Char('\n'))));
        // The text is set in embedded fonts: Liberation Sans for the texts, Quicksand for the
        // headings.
        const QString fonts = QString::fromUtf8(run(QStringLiteral("pdffonts"), {file}).out);
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QStringLiteral("Quicksand")), qPrintable(fonts));
        // The first two lines of the report are its header and the rule below it.
        const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        for (const QString& line : lines) {
            // Font names and types may hold spaces, so fields are counted from the end: the last
            // five are emb, sub, uni, object number and generation, which puts emb at size - 5.
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(fields.size() > 5 && fields[fields.size() - 5] == QLatin1String("yes"),
                     qPrintable(line)); // the "emb" column: embedded
        }
    }
}

void TestPrinting::sheet()
{
    QString error;
    const QString file = pdf(QStringLiteral("sheet.pdf"));
    // Written on letter paper; the sheet must fit on one page.
    QVERIFY2(printing::writeSheet(file, QPageSize::Letter, &error), qPrintable(error));
    QCOMPARE(info(file, QStringLiteral("Pages")).toInt(), 1);

    // Where each word is: the flags stand ten a column, in the main window's order.
    const QString words = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}).out);
    // Returns (-1, -1) when the word is absent; the word goes into the pattern without escaping,
    // and the last match wins.
    auto where = [&words](const QString& word) { // the last place of the word on the page
        const QRegularExpression re(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word));
        QPointF at(-1, -1);
        for (const QRegularExpressionMatch& m : re.globalMatch(words))
            at = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        return at;
    };
    // The first and last flag of each column of ten, columns left to right: numerals, then A to J,
    // K to T, and U onwards.
    const QStringList tops{"Zero", "Alpha", "Kilo", "Uniform"};
    const QStringList bottoms{"9", "Juliett", "Tango", "Code"};
    for (int column = 0; column < tops.size(); ++column) {
        const QPointF top = where(tops[column]);
        const QPointF bottom = where(bottoms[column]);
        // Both words must be found before their places are compared, since (-1, -1) would
        // otherwise pass as a place.
        QVERIFY2(top.x() > 0 && bottom.x() > 0, qPrintable(tops[column]));
        // Within the width of a first letter ("U Uniform" above "Code and Answering").
        QVERIFY2(std::abs(top.x() - bottom.x()) < 10 && bottom.y() > top.y(),
                 qPrintable(bottoms[column]));
        // Each column's top word must stand to the right of the column before it.
        if (column > 0)
            QVERIFY(top.x() > where(tops[column - 1]).x());
    }
    // Whole-page text with white space collapsed, so phrases that wrap across lines still match.
    const QString text =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).out)
            .simplified();
    for (const char* expected :
         {"Signal flags", "Numeral Zero", "dah-dah-dah-dah-dah", "Z Zulu", "Emergency signals",
          "I am in distress", "I must abandon my vessel.", "I am sinking.", "I am on fire."})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

void TestPrinting::unwritable_data()
{
    QTest::addColumn<QString>("path");
    // Made in the data function so it exists for every row; unwritable checks afterwards that it
    // stays empty.
    QDir(m_dir.path()).mkpath(QStringLiteral("folder"));
    QFile plain(pdf(QStringLiteral("plain.txt")));
    // The file is closed when QFile goes out of scope, leaving an empty regular file that the next
    // row uses as if it were a folder.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    QTest::newRow("no such folder") << pdf(QStringLiteral("missing/cards.pdf"));
    QTest::newRow("folder is a file") << pdf(QStringLiteral("plain.txt/cards.pdf"));
    QTest::newRow("a folder") << pdf(QStringLiteral("folder"));
    // An empty path, with no file name at all.
    QTest::newRow("no name") << QString();
}

void TestPrinting::unwritable()
{
    QFETCH(QString, path);
    // Hidden entries are included, so a leftover temporary file with a dot name would show up in
    // the comparison.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    QString error;
    QVERIFY(!printing::writeCards(path, Deck::All, QPageSize::A4, 8, &error));
    // The error must name the path in native separators and say more than the path alone: at least
    // ten further characters.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.size() > path.size() + 10,
             qPrintable(error));
    error.clear();
    // The sheet writer must fail the same way for the same path.
    QVERIFY(!printing::writeSheet(path, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // Nothing is left behind, not even a temporary file.
    QVERIFY(!QFileInfo(path).isFile());
    // The listing must match the one taken before, so no temporary or partial file was left beside
    // the target.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QVERIFY(QDir(pdf(QStringLiteral("folder"))).isEmpty());

    // A layout that is not offered writes nothing either.
    const QString odd = pdf(QStringLiteral("seven.pdf"));
    // Seven cards a page is refused even though the path itself can be written.
    QVERIFY(!printing::writeCards(odd, Deck::Flags, QPageSize::A4, 7, &error));
    QVERIFY(!QFileInfo::exists(odd));
}

namespace {

// The environment without a display, as from a terminal over SSH.
QProcessEnvironment withoutDisplay()
{
    // Starts from this process's environment and drops the variables by which a Qt program finds
    // an X11 or Wayland display or a forced platform, so the program has to print without a GUI
    // session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

void TestPrinting::commandLine()
{
    const QProcessEnvironment environment = withoutDisplay();
    // The program under test, whose path comes from the PENNOLO_PROGRAM macro.
    const QString program = QStringLiteral(PENNOLO_PROGRAM);

    const QString cards = pdf(QStringLiteral("command-line.pdf"));
    // The signals deck on letter paper, with no cards-per-page option given.
    Run r = run(program,
                {QStringLiteral("--print-cards"), cards, QStringLiteral("--cards"),
                 QStringLiteral("signals"), QStringLiteral("--paper"), QStringLiteral("letter")},
                environment);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Matching pageCount at 8 a page checks the layout used when none is asked for.
    QCOMPARE(info(cards, QStringLiteral("Pages")).toInt(), printing::pageCount(Deck::Signals, 8));
    QVERIFY(info(cards, QStringLiteral("Page size")).contains(QStringLiteral("letter")));

    // As a deutan sees them: the red band in the middle of the first card's pennant comes out
    // as the simulation's dark olive, and every page says so.
    const QString seen = pdf(QStringLiteral("command-line-deutan.pdf"));
    r = run(program,
            {QStringLiteral("--print-cards"), seen, QStringLiteral("--cards"),
             QStringLiteral("flags"), QStringLiteral("--paper"), QStringLiteral("a4"),
             QStringLiteral("--vision"), QStringLiteral("deutan")},
            environment);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // The flags deck at 8 a page: 40 cards, 5 sheets, 10 pages.
    const int pages = printing::pageCount(Deck::Flags, 8);
    QCOMPARE(info(seen, QStringLiteral("Pages")).toInt(), pages);
    // Each page is read on its own, so a page without the note fails.
    for (int page = 1; page <= pages; ++page)
        QVERIFY(QString::fromUtf8(
                    run(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                         QString::number(page), seen, QStringLiteral("-")})
                        .out)
                    .contains(QStringLiteral("As seen with deuteranopia (simulated)")));
    // The centre of card 0's place on page 1, its front.
    const QColor middle = colourAt(
        seen, 1, printing::cardRect(paperMm(QPageSize::A4), 8, 0, printing::Side::Front).center());
    const QColor deutanRed(126, 113, 39); // 0.4960, 0.4449, 0.1511 by python3-colorspacious
    // Within 11 per channel of the expected olive.
    QVERIFY2(std::abs(middle.red() - deutanRed.red()) < 12 &&
                 std::abs(middle.green() - deutanRed.green()) < 12 &&
                 std::abs(middle.blue() - deutanRed.blue()) < 12,
             qPrintable(middle.name()));

    const QString sheet = pdf(QStringLiteral("command-line-sheet.pdf"));
    // The sheet with only an output path given.
    r = run(program, {QStringLiteral("--print-sheet"), sheet}, environment);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(info(sheet, QStringLiteral("Pages")).toInt(), 1);

    // The parent folder does not exist, so neither option can write.
    const QString nowhere = pdf(QStringLiteral("missing/sheet.pdf"));
    for (const QString& option :
         {QStringLiteral("--print-sheet"), QStringLiteral("--print-cards")}) {
        r = run(program, {option, nowhere}, environment);
        // A write failure exits with 1, names the path on standard error, and creates no file.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(QString::fromUtf8(r.err).contains(nowhere), r.err.constData());
        QVERIFY(!QFileInfo::exists(nowhere));
    }
}

void TestPrinting::courseCards()
{
    // The cards of any course, here the race signals: a race signal's back tells its meaning at
    // a race, its sounds and, for a flag that means another thing in the Code, that meaning too.
    const QProcessEnvironment environment = withoutDisplay();
    const QString program = QStringLiteral(PENNOLO_PROGRAM);
    const QString file = pdf(QStringLiteral("racing.pdf"));
    Run r = run(program,
                {QStringLiteral("--print-cards"), file, QStringLiteral("--course"),
                 QStringLiteral("racing"), QStringLiteral("--paper"), QStringLiteral("a4")},
                environment);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // The racing course found by its id; the result is dereferenced, so the course must exist.
    const std::vector<printing::Card> cards =
        printing::cardsOf(*courses::find(QStringLiteral("racing")), Deck::All);
    QCOMPARE(int(cards.size()), 24);
    // 24 cards at 8 a page are 3 sheets, so 6 pages.
    QCOMPARE(info(file, QStringLiteral("Pages")).toInt(), 2 * 3); // 24 cards, 8 a page
    int n = -1;
    // Keeps the index of the last card whose race entry has id "N"; cards without a race entry are
    // passed over.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].race && cards[i].race->id == "N")
            n = int(i);
    QVERIFY(n >= 0);
    constexpr int kPerPage = 8;
    const QRectF place =
        printing::cardRect(paperMm(QPageSize::A4), kPerPage, n % kPerPage, Side::Back);
    // The back page of the sheet holding card n, read at its back place.
    const QString back = textIn(file, 2 * (n / kPerPage) + 2, place);
    for (const char* text : {"N", "abandoned", "three sounds", "In the International Code: No"})
        QVERIFY2(back.contains(QString::fromLatin1(text)), qPrintable(back));

    // --cards keeps a part of the course: the race signals of two flags.
    r = run(program,
            {QStringLiteral("--print-cards"), file, QStringLiteral("--course"),
             QStringLiteral("racing"), QStringLiteral("--cards"), QStringLiteral("signals")},
            environment);
    // This run writes over racing.pdf.
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Six cards fit on one sheet at 8 a page, so 2 pages.
    QCOMPARE(int(printing::cardsOf(*courses::find(QStringLiteral("racing")), Deck::Signals).size()),
             6);
    QCOMPARE(info(file, QStringLiteral("Pages")).toInt(), 2);

    r = run(program,
            {QStringLiteral("--print-cards"), file, QStringLiteral("--course"),
             QStringLiteral("sailing")},
            environment);
    // An unknown course is a usage error with exit code 2, apart from the 1 of a failed write, and
    // the message names the racing course.
    QCOMPARE(r.exitCode, 2); // a usage error
    QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("racing")), r.err.constData());
}

void TestPrinting::devices_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("kind"); // pipe, full or null
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<int>("exitCode");
    // Each row runs once as this user and once as user 65534 through setpriv; only writes to a
    // full device are expected to fail, with exit code 1.
    for (const bool nobody : {false, true}) {
        const char* who = nobody ? " as nobody" : "";
        QTest::addRow("cards to a pipe%s", who) << "--print-cards"
                                                << "pipe" << nobody << 0;
        QTest::addRow("sheet to a pipe%s", who) << "--print-sheet"
                                                << "pipe" << nobody << 0;
        QTest::addRow("cards to a full device%s", who) << "--print-cards"
                                                       << "full" << nobody << 1;
        QTest::addRow("sheet to a full device%s", who) << "--print-sheet"
                                                       << "full" << nobody << 1;
        QTest::addRow("cards to the null device%s", who) << "--print-cards"
                                                         << "null" << nobody << 0;
    }
}

void TestPrinting::devices()
{
    QFETCH(QString, option);
    QFETCH(QString, kind);
    QFETCH(bool, asNobody);
    QFETCH(int, exitCode);
    // Running as another user and making device nodes both need an effective user id of 0.
    const bool root = geteuid() == 0;
    if (asNobody && !root)
        QSKIP("only root can run the program as another user");

    // A folder that the other user can reach too.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Owner and others get full access, so a program running under another user id can reach the
    // pipe inside; the group bits stay unset.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther));
    QString target;
    mode_t type = S_IFCHR;
    if (kind == QLatin1String("pipe")) {
        target = dir.filePath(QStringLiteral("pipe"));
        type = S_IFIFO;
        // mkfifo's mode is cut by the umask, so chmod sets 0666 afterwards to let another user
        // open the pipe for writing.
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0666), 0);
        QCOMPARE(chmod(QFile::encodeName(target).constData(), 0666), 0); // past the umask
    } else if (root && !asNobody) {
        // Root could replace the real device: a node of the same device in the test's folder
        // stands in for it.
        target = dir.filePath(kind);
        // Major 1 with minor 7 or 3 are the Linux numbers of the full and null devices.
        const dev_t device = makedev(1, kind == QLatin1String("full") ? 7 : 3);
        // Without the right to make device nodes, the case is skipped rather than failed.
        if (mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, device) != 0)
            QSKIP("device nodes cannot be made here");
        // A file system mounted without device support may let the node be made but not opened, so
        // the node is opened once to make sure.
        const int probe = open(QFile::encodeName(target).constData(), O_WRONLY);
        if (probe < 0)
            QSKIP("device nodes cannot be opened in the temporary folder");
        close(probe);
    } else {
        // A user cannot replace what is in /dev, so the real devices are safe to use.
        target = QStringLiteral("/dev/") + kind;
    }

    // The read end of a pipe is open before the program starts, and read while it writes.
    int reader = -1;
    if (type == S_IFIFO) {
        // With O_NONBLOCK this open returns at once although no writer exists yet; a reader being
        // open lets the program's open for writing go through instead of waiting.
        reader = open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    }
    QStringList arguments = {option, target};
    QString program = QStringLiteral(PENNOLO_PROGRAM);
    if (asNobody) {
        // setpriv sets user and group ids to 65534 and clears supplementary groups, then runs the
        // program with the original arguments after "--".
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                    arguments;
        program = QStringLiteral("setpriv");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // HOME is the shared folder, so the program has a home directory even under another user id.
    environment.insert(QStringLiteral("HOME"), dir.path());
    // The C locale keeps the system error text in English, so "No space left" can be matched
    // below.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QByteArray received;
    char buffer[65536];
    QDeadlineTimer deadline(60000);
    bool finished = false;
    // Polls every 20 ms for up to a minute, and between polls empties the pipe so the program
    // never blocks on a full pipe buffer.
    while (!finished && !deadline.hasExpired()) {
        // The read below runs in the same pass that sees the process finish, so what it wrote last
        // is still collected.
        finished = process.waitForFinished(20);
        if (reader >= 0)
            for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
                received.append(buffer, n);
    }
    if (reader >= 0)
        close(reader);
    QVERIFY2(finished, "the program did not finish");
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, err.constData());
    // A failure must name the target and carry the system's text for a full device.
    if (exitCode != 0)
        QVERIFY2(err.contains(QFile::encodeName(target)) && err.contains("No space left"),
                 err.constData());
    else
        QVERIFY2(!err.contains("pennolo:"), err.constData());

    // The target is what it was, not a file put in its place.
    struct stat after = {};
    // stat follows the path and must still find the FIFO or character device made before, not a
    // regular file put in its place.
    QCOMPARE(stat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_mode & S_IFMT, type);
    if (type == S_IFIFO) {
        // The bytes read through the pipe must form a whole PDF, from its header to its
        // end-of-file marker.
        QVERIFY(received.startsWith("%PDF-"));
        QVERIFY(received.trimmed().endsWith("%%EOF"));
    }
}

void TestPrinting::dialog()
{
    // The paper follows the locale until the user picks another.
    for (const auto& [locale, paper] :
         {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), QPageSize::Letter},
          std::pair{QLocale(QLocale::German, QLocale::Germany), QPageSize::A4},
          std::pair{QLocale(QLocale::English, QLocale::UnitedKingdom), QPageSize::A4}}) {
        QLocale::setDefault(locale);
        // Each dialog is made after the default locale is set and reports its paper straight away.
        PrintCardsDialog dialog;
        QCOMPARE(dialog.paper(), paper);
    }
    // Back to the C locale, so the dialogs below and later tests do not inherit the last locale
    // set.
    QLocale::setDefault(QLocale::c());

    PrintCardsDialog dialog;
    dialog.show();
    // Every combo box and push button must have an object name and an accessible name and be
    // reachable with the Tab key.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QPushButton*>(control))
            continue;
        QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
    }

    auto* deck = dialog.findChild<QComboBox*>(QStringLiteral("deck"));
    auto* perPage = dialog.findChild<QComboBox*>(QStringLiteral("cardsPerPage"));
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("problem"));
    QVERIFY(deck && perPage && problem);
    // Picks the signals deck and 10 a page through the items' data.
    deck->setCurrentIndex(deck->findData(int(Deck::Signals)));
    perPage->setCurrentIndex(perPage->findData(10));

    // A failure keeps the dialog open and says which file.
    const QString nowhere = pdf(QStringLiteral("missing/dialog.pdf"));
    // saveTo returns false on failure, and the dialog stays open with the problem label naming the
    // file.
    QVERIFY(!dialog.saveTo(nowhere));
    QVERIFY(dialog.isVisible());
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(nowhere), qPrintable(problem->text()));

    const QString file = pdf(QStringLiteral("dialog.pdf"));
    QVERIFY(dialog.saveTo(file));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The signals deck at 10 a page: 7 sheets, 14 pages, as in pages_data.
    QCOMPARE(info(file, QStringLiteral("Pages")).toInt(), 14);

    // Seen as a tritan sees them, as Preferences may ask: the dialog says so, and so does the
    // file.
    PrintCardsDialog seen;
    seen.show();
    auto* note = seen.findChild<QLabel*>(QStringLiteral("visionNote"));
    // The note stays hidden until a vision deficiency is set.
    QVERIFY(note && !note->isVisible());
    seen.setVision(colourvision::Deficiency::Tritan);
    QVERIFY(note->isVisible() && note->text().contains(QStringLiteral("tritanopia")));
    const QString tritan = pdf(QStringLiteral("dialog-tritan.pdf"));
    QVERIFY(seen.saveTo(tritan));
    // Only page 1 is read; it must carry the tritanopia note.
    QVERIFY(QString::fromUtf8(
                run(QStringLiteral("pdftotext"),
                    {QStringLiteral("-l"), QStringLiteral("1"), tritan, QStringLiteral("-")})
                    .out)
                .contains(QStringLiteral("As seen with tritanopia (simulated)")));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
