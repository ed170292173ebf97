// The flashing-light exam without widgets: what an exam number sends, how it is scored, and the
// lamp's timeline, read back by a listener's decoder from a capture of its sound in virtual time
// and, sent by hand, measured over the lengths drawn.

#include "../support/morsedecoder.h"
#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "codes/deck.h"
#include "drill/drillsession.h"
#include "drill/lampexam.h"
#include "drill/lampsender.h"
#include "morse/timeline.h"

#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace drill;
using morse::Mark;
using morse::Segment;
using morse::Sending;
using morse::Timeline;

namespace {

qint64 now()
{
    return MorseEngine::shared().timer().now();
}

QList<Stretch> stretches(const Timeline& timeline)
{
    QList<Stretch> out;
    for (const Segment& s : timeline)
        out << Stretch{s.lit, double(s.durationMs)};
    return out;
}

bool isExamCharacter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// A message as the timeline builder sends it, with nothing before or after.
Timeline bare(const QList<morse::Word>& words, const Sending& sending)
{
    return morse::timeline(words, sending, {std::nullopt, std::nullopt});
}

} // namespace

class TestLampExam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useVirtualTime(); }

    void anExamNumberDrawsOneExam()
    {
        QSet<QString> identities;
        for (quint32 number : {0u, 1u, 2u, 41u, 777u, 123456u, 999999u}) {
            const exam::Plan p = exam::plan(number);
            QCOMPARE(p.number, number);
            QVERIFY(QRegularExpression("^[A-Z]{4}$").match(p.identity).hasMatch());
            QCOMPARE(p.groups.size(), 5);
            for (const QString& g : p.groups)
                QVERIFY2(g.size() == 5 && std::all_of(g.cbegin(), g.cend(), isExamCharacter),
                         qPrintable(g));
            QCOMPARE(p.codes.size(), 5);
            QSet<QString> codes;
            for (const exam::CodeGroup& c : p.codes) {
                codes << c.code;
                QVERIFY(std::all_of(c.code.cbegin(), c.code.cend(), isExamCharacter));
                QCOMPARE(c.choices.size(), 4);
                QCOMPARE(QSet<QString>(c.choices.cbegin(), c.choices.cend()).size(), 4);
                QCOMPARE(c.choices.value(c.rightChoice), c.meaning);
                QVERIFY(!c.meaning.isEmpty());
            }
            QCOMPARE(codes.size(), 5);
            identities << p.identity + p.groups.join(QString());
            // Sat again, the same exam.
            const exam::Plan again = exam::plan(number);
            QCOMPARE(again.identity, p.identity);
            QCOMPARE(again.groups, p.groups);
            QCOMPARE(again.codes.constLast().choices, p.codes.constLast().choices);
        }
        QCOMPARE(identities.size(), 7);
        QCOMPARE(exam::plan(5'000'000).number, exam::kMaxNumber);
    }

    void codeGroupsAreSingleLettersAndTwoFlagSignals()
    {
        // The code of each meaning, looked up in the deck.
        QMultiHash<QString, QString> codeOf;
        for (const deck::Item& item : deck::items())
            codeOf.insert(deck::meaning(item),
                          item.isFlag() ? item.id.right(1).toUpper() : deck::name(item));
        int single = 0, twoFlag = 0;
        for (quint32 number = 0; number < 200; ++number) {
            for (const exam::CodeGroup& c : exam::plan(number).codes) {
                (c.code.size() == 1 ? single : twoFlag) += 1;
                QVERIFY(codeOf.values(c.meaning).contains(c.code));
                // A wrong meaning is that of a code that reads alike: the same first or second
                // character, or the same length.
                for (const QString& choice : c.choices) {
                    const QStringList others = codeOf.values(choice);
                    QVERIFY2(std::any_of(others.cbegin(), others.cend(),
                                         [&](const QString& other) {
                                             return other.front() == c.code.front() ||
                                                    other.size() == c.code.size() ||
                                                    other.mid(1, 1) == c.code.mid(1, 1);
                                         }),
                             qPrintable(c.code + " offered the meaning of " + others.join(',')));
                }
            }
        }
        QVERIFY(single > 100);
        QVERIFY(twoFlag > 300);
    }

    void sentInTheExamsOrder()
    {
        const exam::Plan p = exam::plan(314159);
        QStringList expected{"DE", p.identity};
        for (const QString& g : p.groups)
            expected << g << g;
        expected << "AR"
                 << "YU";
        for (const exam::CodeGroup& c : p.codes)
            expected << c.code;
        QCOMPARE(p.sentWords(), expected);
        // AR goes as one character, with no gap between its letters.
        const QList<morse::Word> patterns = p.sentPatterns();
        QCOMPARE(patterns.at(12), morse::Word{QByteArray("10101")});
    }

    void scoring_data()
    {
        QTest::addColumn<int>("wrongCharacters"); // of the 29, typed wrongly
        QTest::addColumn<int>("rightMeanings");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("passed");
        QTest::newRow("all right") << 0 << 5 << 39 << true;
        QTest::newRow("28 points") << 11 << 5 << 28 << true;
        QTest::newRow("27 points") << 10 << 4 << 27 << false;
        QTest::newRow("plain part alone") << 0 << 0 << 29 << true;
        QTest::newRow("meanings alone") << 29 << 5 << 10 << false;
    }

    void scoring()
    {
        QFETCH(int, wrongCharacters);
        QFETCH(int, rightMeanings);
        QFETCH(int, points);
        QFETCH(bool, passed);
        const exam::Plan p = exam::plan(2718);
        // Characters spoilt from the last group backwards; typed in lower case with spaces.
        QStringList typed{p.identity};
        typed << p.groups;
        int left = wrongCharacters;
        for (qsizetype g = typed.size() - 1; g >= 0 && left > 0; --g)
            for (qsizetype i = typed[g].size() - 1; i >= 0 && left > 0; --i, --left)
                typed[g][i] = typed[g][i] == QLatin1Char('#') ? QLatin1Char('@') : QLatin1Char('#');
        exam::Answers answers;
        answers.identity = typed.takeFirst().toLower();
        for (QString& g : typed)
            answers.groups << g.insert(2, QLatin1Char(' ')).toLower();
        for (int i = 0; i < 5; ++i)
            answers.choices << (i < rightMeanings ? p.codes[i].rightChoice
                                                  : (p.codes[i].rightChoice + 1) % 4);
        const exam::Score s = exam::score(p, answers);
        QCOMPARE(s.plainPoints, 29 - wrongCharacters);
        QCOMPARE(s.codePoints, 2 * rightMeanings);
        QCOMPARE(s.points(), points);
        QCOMPARE(s.passed(), passed);
    }

    void nothingTypedScoresNothing()
    {
        const exam::Plan p = exam::plan(0);
        const exam::Score s = exam::score(p, {});
        QCOMPARE(s.points(), 0);
        QVERIFY(!s.passed());
        QCOMPARE(s.groups.size(), 5);
        QCOMPARE(s.meaningsRight, QList<bool>(5, false));
        const progress::Drill d = exam::result(p, s, {}, 1000);
        QCOMPARE(d.sent, 39);
        QCOMPARE(d.right, 0);
        QCOMPARE(d.examNumber, 0);
        const QString all = p.identity + p.groups.join(QString());
        QCOMPARE(d.missed.size(), QSet<QChar>(all.cbegin(), all.cend()).size());
    }

    // The sound of a whole exam at 8 words a minute, sent with priority and captured in virtual
    // time, read back.
    void captureReadsBackAtStandardTiming()
    {
        const exam::Plan p = exam::plan(90210);
        RecordingPlayer capture(now);
        LampSender sender(capture);
        sender.setSpeed(8);
        sender.setLightOnly(false);
        QList<bool> sent;
        connect(&sender, &LampSender::sent, this, [&](bool whole) { sent << whole; });
        QVERIFY(sender.sendWithPriority(p.sentPatterns(), std::nullopt));
        runMorse();
        QCOMPARE(sent, QList<bool>{true});
        QVERIFY(!sender.lampLit());
        qsizetype elements = 0;
        for (const morse::Word& w : p.sentPatterns())
            for (const morse::Pattern& c : w)
                elements += c.size();
        QCOMPARE(capture.files, QStringList(elements, RecordingPlayer::kSamples));

        const double dit = 1200.0 / 8;
        const Decoded d = decodeMorse(heard(capture.mix()), dit);
        QCOMPARE(d.words, p.sentWords());
        // Every element and gap heard within 2 ms of its standard length: the tones' ramps
        // begin and end below what a listener hears.
        for (const Stretch& m : d.marks) {
            const double units = m.ms / dit;
            const double nearest = m.lit ? (units > 2 ? 3 : 1)
                                         : (units > 5   ? 7
                                            : units > 2 ? 3
                                                        : 1);
            QVERIFY2(std::abs(m.ms - nearest * dit) <= 2,
                     qPrintable(QString("%1 %2 ms").arg(m.lit ? "flash" : "gap").arg(m.ms)));
        }
    }

    void handSentStillReads_data()
    {
        QTest::addColumn<int>("wpm");
        QTest::addColumn<int>("letterSpacing");
        QTest::newRow("4 wpm") << 4 << 0;
        QTest::newRow("8 wpm") << 8 << 0;
        QTest::newRow("20 wpm") << 20 << 0;
    }

    void handSentStillReads()
    {
        QFETCH(int, wpm);
        QFETCH(int, letterSpacing);
        for (quint32 number = 0; number < 40; ++number) {
            const exam::Plan p = exam::plan(number);
            const Sending sending{wpm, letterSpacing, true, number};
            const Timeline t = bare(p.sentPatterns(), sending);
            QCOMPARE(decodeMorse(stretches(t), 1200.0 / wpm).words, p.sentWords());
            // One exam number, one way of sending.
            QCOMPARE(bare(p.sentPatterns(), sending), t);
        }
    }

    // Over the lengths drawn: spread by 15 % of the standard, each on its side of the bounds.
    void handSentSpread()
    {
        QList<morse::Word> words;
        for (quint32 number = 0; number < 60; ++number)
            words << exam::plan(number).sentPatterns();
        const Sending sending{10, 0, true, 7};
        const double dit = 1200.0 / 10;
        const Timeline t = bare(words, sending);
        QCOMPARE(t, bare(words, sending));
        QVERIFY(t != bare(words, Sending{10, 0, true, 8}));

        struct Figures
        {
            int n = 0;
            double sum = 0, squares = 0, low = 1e9, high = 0;
        };
        std::map<Mark, Figures> byMark;
        for (const Segment& s : t) {
            const double ratio = s.durationMs / (dit * morse::standardUnits(s.mark));
            Figures& f = byMark[s.mark];
            ++f.n;
            f.sum += ratio;
            f.squares += ratio * ratio;
            f.low = std::min(f.low, s.durationMs / dit);
            f.high = std::max(f.high, s.durationMs / dit);
        }
        // The bounds a listener splits at: two dits for elements and letter gaps, five for words.
        const std::map<Mark, std::pair<double, double>> sides{
            {Mark::Dit, {0, 2}},       {Mark::ElementGap, {0, 2}}, {Mark::Dah, {2, 1e9}},
            {Mark::LetterGap, {2, 5}}, {Mark::WordGap, {5, 1e9}},
        };
        for (const auto& [mark, f] : byMark) {
            QVERIFY(f.n > 400);
            const double mean = f.sum / f.n;
            const double sd = std::sqrt(f.squares / f.n - mean * mean);
            const QByteArray what = QByteArray::number(int(mark)) + " mean " +
                                    QByteArray::number(mean) + " sd " + QByteArray::number(sd);
            // Clipping trims the tails of the longer marks a little; none is far off.
            QVERIFY2(std::abs(mean - 1) < 0.03, what);
            QVERIFY2(sd > 0.12 && sd < 0.165, what);
            QVERIFY2(f.low > sides.at(mark).first && f.high < sides.at(mark).second, what);
        }
        // Dits and gaps inside a letter are rarely clipped: their spread is the option's.
        for (Mark mark : {Mark::Dit, Mark::ElementGap}) {
            const Figures& f = byMark[mark];
            const double mean = f.sum / f.n;
            QVERIFY(std::abs(std::sqrt(f.squares / f.n - mean * mean) - morse::kHandSpread) < 0.01);
        }
    }

    // Letter spacing: a word of PARIS takes the time of the overall speed, its elements the
    // time of the character speed.
    void letterSpacingStretchesTheGaps_data()
    {
        QTest::addColumn<int>("wpm");
        QTest::addColumn<int>("overall");
        QTest::newRow("8 spaced as 4") << 8 << 4;
        QTest::newRow("20 spaced as 5") << 20 << 5;
        QTest::newRow("no stretch above the speed") << 8 << 12;
    }

    void letterSpacingStretchesTheGaps()
    {
        QFETCH(int, wpm);
        QFETCH(int, overall);
        const int words = 10;
        QList<morse::Word> paris;
        for (int i = 0; i < words; ++i)
            paris << drill::patterns("PARIS");
        const Timeline t = bare(paris, Sending{wpm, overall, false, 0});
        // Ten words and the nine word gaps between them; PARIS with its word gap is 50 dits.
        const double expectedMinutes = double(words) / std::min(wpm, overall);
        const double lastGapMs = [&] {
            for (qsizetype i = t.size() - 1; i >= 0; --i)
                if (t[i].mark == Mark::WordGap)
                    return double(t[i].durationMs);
            return 0.0;
        }();
        QVERIFY(std::abs(morse::totalMs(t) + lastGapMs - expectedMinutes * 60'000) < 5);
        for (const Segment& s : t)
            if (s.mark == Mark::Dit || s.mark == Mark::ElementGap)
                QVERIFY(std::abs(s.durationMs - 1200.0 / wpm) <= 1);
    }

    // A timer that fires late on a busy machine makes each edge that late, not later and later
    // along the exam.
    void lateTimersDoNotAddUp()
    {
        auto& clock = static_cast<VirtualTimer&>(MorseEngine::shared().timer());
        clock.lateMs = 7;
        RecordingPlayer silence;
        LampSender sender(silence);
        sender.setSpeed(8);
        QList<qint64> edges;
        connect(&sender, &LampSender::lampChanged, this, [&] { edges << now(); });
        const QList<morse::Word> words = exam::plan(5).sentPatterns();
        const Timeline t =
            morse::timeline(words, Sending{8, 0, false, 0}, {Mark::WordGap, std::nullopt});
        const qint64 start = now();
        QVERIFY(sender.sendWithPriority(words, std::nullopt));
        runMorse();
        clock.lateMs = 0;
        // Each segment's end changes the lamp.
        QCOMPARE(edges.size(), t.size());
        qint64 at = start;
        for (qsizetype i = 0; i < t.size(); ++i) {
            at += t[i].durationMs;
            const qint64 late = edges[i] - at;
            QVERIFY2(late >= 0 && late <= 7, qPrintable(QString::number(late)));
        }
    }

    void stoppingDarkensTheLamp()
    {
        RecordingPlayer silence;
        LampSender sender(silence);
        sender.setSpeed(10);
        QList<bool> changes;
        connect(&sender, &LampSender::lampChanged, this, [&](bool lit) { changes << lit; });
        auto& clock = static_cast<VirtualTimer&>(MorseEngine::shared().timer());
        const qint64 start = now();
        QVERIFY(sender.send(QStringLiteral("TE")));
        QVERIFY(sender.lampLit());
        clock.runUntil(start + 400); // into the gap after T (a dah of 360 ms)
        QVERIFY(!sender.lampLit());
        clock.runUntil(start + 750); // E lit
        QVERIFY(sender.lampLit());
        sender.stop();
        QVERIFY(!sender.isSending());
        QVERIFY(!clock.pending());
        QCOMPARE(changes, (QList<bool>{true, false, true, false}));
    }
};

QTEST_GUILESS_MAIN(TestLampExam)
#include "tst_lampexam.moc"
