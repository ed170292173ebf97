// The deck, the questions and the study tasks that ask them: widget-free, checked against what a
// learner of the code knows independently of our tables (which flags have Morse, what Morse is)
// and against the rules a question must keep (four different choices, the right one among them).

#include "codes/deck.h"
#include "practice/quiz.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using deck::Direction;

class TestQuiz : public QObject
{
    Q_OBJECT

private slots:
    void cardsPerDirection_data();
    void cardsPerDirection();
    void itemsAreDistinct();
    void teachingOrder();
    void typedKeys_data();
    void typedKeys();
    void choicesAreSound();
    void distractorsArePlausible();
    void otherSettingOffered_data();
    void otherSettingOffered();
    void partnersOffered();
    void typedOnlyOnceLearnt();
    void patternDistance_data();
    void patternDistance();
    void questionsAsStudyTasks();
};

void TestQuiz::cardsPerDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    // Forty flags; 25 have a meaning of their own (the letters without R: the code pennant's
    // bracketed note is none); 36 have Morse (letters and numerals); 64 distinct signals.
    QTest::newRow("name") << int(Direction::Name) << 40;
    QTest::newRow("picture") << int(Direction::Picture) << 40;
    QTest::newRow("meaning") << int(Direction::Meaning) << 25;
    QTest::newRow("from-meaning") << int(Direction::FromMeaning) << 25;
    QTest::newRow("morse") << int(Direction::Morse) << 36;
    QTest::newRow("signal") << int(Direction::Signal) << 64;
    QTest::newRow("hoist") << int(Direction::Hoist) << 64;
    // The lamp sends what has Morse; a meaning is asked of what has one.
    QTest::newRow("lamp-letter") << int(Direction::LampLetter) << 36;
    QTest::newRow("lamp-meaning") << int(Direction::LampMeaning) << 25;
    // 24 race signals; N, X, S, L, M, Y, P and the answering pennant mean another thing in the
    // Code.
    QTest::newRow("race-meaning") << int(Direction::RaceMeaning) << 24;
    QTest::newRow("race-signal") << int(Direction::RaceSignal) << 24;
    QTest::newRow("race-sounds") << int(Direction::RaceSounds) << 24;
    QTest::newRow("at-race") << int(Direction::AtRace) << 8;
    QTest::newRow("in-code") << int(Direction::InCode) << 8;
}

void TestQuiz::cardsPerDirection()
{
    QFETCH(int, direction);
    QFETCH(int, expected);
    int n = 0;
    for (const deck::Item& item : deck::items())
        n += deck::applies(item, Direction(direction)) ? 1 : 0;
    QCOMPARE(n, expected);
    // Every direction's word reads back as itself.
    QCOMPARE(deck::directionFromWord(deck::directionWord(Direction(direction))),
             std::optional(Direction(direction)));
}

void TestQuiz::itemsAreDistinct()
{
    QSet<QString> ids, signalTexts;
    for (const deck::Item& item : deck::items()) {
        QVERIFY2(!ids.contains(item.id), qPrintable(item.id));
        ids.insert(item.id);
        if (item.isSignal()) {
            // Signal texts are shown without the code, which would give the answer away.
            const QString text = deck::meaning(item);
            QVERIFY2(!text.contains(deck::name(item) + QLatin1Char(':')), qPrintable(text));
            QVERIFY(!signalTexts.contains(text));
            signalTexts.insert(text);
            QVERIFY(deck::flags(item).size() >= 2);
        }
    }
    QVERIFY(ids.contains(QStringLiteral("flag:b")));
    QVERIFY(ids.contains(QStringLiteral("flag:#")));
    QVERIFY(ids.contains(QStringLiteral("signal:NC")));
    QVERIFY(ids.contains(QStringLiteral("signal:FA")));
    QCOMPARE(deck::flags(*deck::item(QStringLiteral("signal:FA"))),
             (QList<FlagIndex>{flagForCodeChar('F'), flagForCodeChar('A')}));
    int emergency = 0;
    for (const deck::Item& item : deck::items())
        emergency += deck::isEmergency(item) ? 1 : 0;
    QCOMPARE(emergency, 4);
}

void TestQuiz::teachingOrder()
{
    const QList<deck::Card>& order = deck::cardsInTeachingOrder();
    int all = 0;
    for (const deck::Item& item : deck::items())
        for (Direction d : deck::kDirections)
            all += deck::applies(item, d) ? 1 : 0;
    QCOMPARE(order.size(), all);
    for (qsizetype i = 0; i < order.size(); ++i)
        QCOMPARE(order.indexOf(order[i]), i);
    // Letters first, recognised before recalled; the emergency signals before the others.
    QCOMPARE(order.first().item.id, QStringLiteral("flag:a"));
    QCOMPARE(order.first().direction, Direction::Name);
    qsizetype lastLetter = 0, firstNumeral = order.size(), lastEmergency = 0,
              firstOtherSignal = order.size();
    for (qsizetype i = 0; i < order.size(); ++i) {
        const deck::Item& item = order[i].item;
        if (item.isFlag() && item.flag >= 10 && item.flag < 36)
            lastLetter = i;
        if (item.isFlag() && item.flag < 10)
            firstNumeral = std::min(firstNumeral, i);
        if (!item.isFlag() && deck::isEmergency(item))
            lastEmergency = i;
        if (!item.isFlag() && !deck::isEmergency(item))
            firstOtherSignal = std::min(firstOtherSignal, i);
    }
    QVERIFY(lastLetter < firstNumeral);
    QVERIFY(lastEmergency < firstOtherSignal);
}

void TestQuiz::typedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("item");
    QTest::newRow("letter") << "b"
                            << "flag:b";
    QTest::newRow("caps lock") << "B"
                               << "flag:b";
    QTest::newRow("digit") << "7"
                           << "flag:7";
    QTest::newRow("comma") << ","
                           << "flag:,";
    QTest::newRow("hash") << "#"
                          << "flag:#";
    QTest::newRow("space") << " "
                           << "";
    QTest::newRow("accented") << "é"
                              << "";
    QTest::newRow("two keys") << "ab"
                              << "";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestQuiz::typedKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, item);
    const FlagIndex flag = deck::flagForTypedKey(typed);
    QCOMPARE(flag >= 0 ? deck::flagItem(flag).id : QString(), item);
}

void TestQuiz::choicesAreSound()
{
    // Every card, asked many times: four choices, no two alike, the right one where it says,
    // and every place taken by the right answer some time.
    QRandomGenerator random(20261213);
    for (const deck::Card& card : deck::cardsInTeachingOrder()) {
        QSet<int> places;
        for (int round = 0; round < 64; ++round) {
            const quiz::Question q = quiz::makeQuestion(card, false, random);
            QCOMPARE(q.mode, quiz::AnswerMode::Choices);
            QCOMPARE(q.choices.size(), quiz::kChoiceCount);
            QVERIFY(q.correctIndex >= 0 && q.correctIndex < q.choices.size());
            QCOMPARE(q.choices[q.correctIndex], card.item);
            QSet<QString> shown;
            for (const deck::Item& choice : q.choices) {
                // A flag offered as the other setting's meaning is asked in no direction of race
                // signals itself.
                QVERIFY(deck::applies(choice, card.direction) ||
                        (choice.isFlag() && (card.direction == Direction::AtRace ||
                                             card.direction == Direction::InCode)));
                const QString text = quiz::choiceText(card.direction, choice);
                const QString key = text.isEmpty() ? choice.id : text;
                QVERIFY2(!shown.contains(key), qPrintable(card.item.id + QLatin1Char(' ') + key));
                shown.insert(key);
                QCOMPARE(quiz::isRight(q, choice), choice == card.item);
            }
            places.insert(q.correctIndex);
        }
        QCOMPARE(places.size(), quiz::kChoiceCount);
    }
}

void TestQuiz::partnersOffered()
{
    // The flags the learner mixes up with the card's are always among its choices, right answer
    // still at every place; a partner that is the card's own item, or one that does not apply to
    // the direction, is left out.
    QRandomGenerator random(5);
    const deck::Item hotel = deck::flagItem(17), papa = deck::flagItem(25),
                     zulu = deck::flagItem(35);
    const deck::Item signal = *deck::item(QStringLiteral("signal:NC"));
    QSet<int> places;
    for (int round = 0; round < 64; ++round) {
        const quiz::Question q = quiz::makeQuestion({hotel, Direction::Name}, false, random,
                                                    {papa, zulu, hotel, signal});
        QCOMPARE(q.choices.size(), quiz::kChoiceCount);
        QVERIFY(q.choices.contains(papa) && q.choices.contains(zulu));
        QVERIFY(!q.choices.contains(signal));
        QCOMPARE(q.choices.count(hotel), 1);
        QCOMPARE(q.choices[q.correctIndex], hotel);
        places.insert(q.correctIndex);
    }
    QCOMPARE(places.size(), quiz::kChoiceCount);
    // A card asked by typing has no choices to put them in.
    QVERIFY(quiz::makeQuestion({hotel, Direction::Morse}, true, random, {papa}).choices.isEmpty());
}

void TestQuiz::distractorsArePlausible()
{
    QRandomGenerator random(7);
    // Morse: each wrong answer is at most two elements from the right one (every flag with
    // Morse has at least three flags within two elements).
    for (const deck::Item& item : deck::items()) {
        if (!deck::applies(item, Direction::Morse))
            continue;
        const quiz::Question q = quiz::makeQuestion({item, Direction::Morse}, false, random);
        for (const deck::Item& choice : q.choices)
            QVERIFY(quiz::patternDistance(deck::morsePattern(choice), deck::morsePattern(item)) <=
                    2);
    }
    // Signals: wrong answers share the first letter where three others do.
    for (const deck::Item& item : deck::items()) {
        if (!item.isSignal())
            continue;
        int sameLetter = 0;
        for (const deck::Item& other : deck::items())
            sameLetter += other.isSignal() && !(other == item) &&
                                  deck::name(other).front() == deck::name(item).front()
                              ? 1
                              : 0;
        if (sameLetter < 3)
            continue;
        const quiz::Question q = quiz::makeQuestion({item, Direction::Signal}, false, random);
        for (const deck::Item& choice : q.choices)
            QCOMPARE(deck::name(choice).front(), deck::name(item).front());
    }
}

void TestQuiz::otherSettingOffered_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("race"); // a word of the race meaning
    QTest::addColumn<QString>("code"); // a word of the Code meaning
    QTest::addColumn<bool>("askRace"); // the question asks the meaning at a race
    QTest::newRow("N at a race") << int(Direction::AtRace) << "abandoned"
                                 << "No" << true;
    QTest::newRow("N in the Code") << int(Direction::InCode) << "abandoned"
                                   << "No" << false;
}

void TestQuiz::otherSettingOffered()
{
    // The flag's meaning in the other setting is always among the choices, and wrong.
    QFETCH(int, direction);
    QFETCH(QString, race);
    QFETCH(QString, code);
    QFETCH(bool, askRace);
    QRandomGenerator random(3);
    const deck::Card card{*deck::item(QStringLiteral("race:N")), Direction(direction)};
    for (int round = 0; round < 16; ++round) {
        const quiz::Question q = quiz::makeQuestion(card, false, random);
        QStringList texts;
        for (const deck::Item& choice : q.choices)
            texts.append(quiz::choiceText(card.direction, choice));
        const QString right = texts.at(q.correctIndex);
        QVERIFY2(right.contains(askRace ? race : code), qPrintable(right));
        const qsizetype trap = q.choices.indexOf(deck::flagItem(flagForKey("n")));
        QVERIFY(trap >= 0);
        QVERIFY2(texts.at(trap).contains(askRace ? code : race), qPrintable(texts.at(trap)));
        QVERIFY(!quiz::isRight(q, q.choices.at(trap)));
    }
}

void TestQuiz::typedOnlyOnceLearnt()
{
    QRandomGenerator random(1);
    for (Direction d : deck::kDirections) {
        QCOMPARE(quiz::typedAnswer(d, false), false);
        // A flag recalled from its Morse or its meaning, or the letter the lamp sends.
        QCOMPARE(quiz::typedAnswer(d, true), d == Direction::Morse || d == Direction::FromMeaning ||
                                                 d == Direction::LampLetter);
    }
    const quiz::Question q =
        quiz::makeQuestion({deck::flagItem(11), Direction::Morse}, true, random);
    QCOMPARE(q.mode, quiz::AnswerMode::Typed);
    QVERIFY(q.choices.isEmpty());
    QVERIFY(quiz::isRight(q, deck::flagItem(11)));
    QVERIFY(!quiz::isRight(q, deck::flagItem(12)));
}

void TestQuiz::patternDistance_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("distance");
    QTest::newRow("same") << "0111"
                          << "0111" << 0;
    QTest::newRow("one changed") << "0111"
                                 << "0101" << 1;
    QTest::newRow("one more") << "011"
                              << "0111" << 1;
    QTest::newRow("one less") << "10"
                              << "1" << 1;
    QTest::newRow("swapped") << "01"
                             << "10" << 2;
    QTest::newRow("from nothing") << ""
                                  << "000" << 3;
}

void TestQuiz::patternDistance()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, distance);
    QCOMPARE(quiz::patternDistance(a, b), distance);
    QCOMPARE(quiz::patternDistance(b, a), distance);
}

void TestQuiz::questionsAsStudyTasks()
{
    // A question asked in a study round comes back from its task as it was drawn, and the
    // round's marking agrees with the question's own on every choice.
    QRandomGenerator random(11);
    for (const deck::Card& card : deck::cardsInTeachingOrder()) {
        for (bool learnt : {false, true}) {
            const quiz::Question q = quiz::makeQuestion(card, learnt, random);
            const study::Task task = quiz::task(q);
            QCOMPARE(task.kind, q.mode == quiz::AnswerMode::Typed ? study::Kind::TypeKey
                                                                  : study::Kind::Choose);
            const std::optional<quiz::Question> back = quiz::question(task);
            QVERIFY(back);
            QCOMPARE(back->card, q.card);
            QCOMPARE(back->mode, q.mode);
            QCOMPARE(back->choices, q.choices);
            QCOMPARE(back->correctIndex, q.correctIndex);
            for (const deck::Item& choice : q.choices)
                QCOMPARE(study::mark(task, choice.id, 0).right, quiz::isRight(q, choice));
        }
    }
    // A task that asks no card is no question.
    QVERIFY(!quiz::question(study::groupTask(study::Kind::ReadLamp, QStringLiteral("ABC"))));
}

QTEST_GUILESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
