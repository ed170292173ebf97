// The practice window in the system's language, as LANG sets it (the test runs once for each
// of French, Spanish and German): its title, the question's header and a wrong answer's
// feedback are in that language.

#include "../support/recordingplayer.h"
#include "codes/deck.h"
#include "language/language.h"
#include "practice/practicewindow.h"
#include "progress/store.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Expected
{
    const char* code;
    const char* title;
    const char* header;  // the start of the first question's header
    const char* verdict; // after a wrong answer
    const char* answer;  // the caption of the card showing the right answer
};

// Written out here, not read from the translations, so that a lost translation shows.
constexpr Expected kExpected[] = {
    {"fr", "Pennolo – entraînement", "Question 1 sur ",
     "\u2717 Pas tout à fait\u00a0: comparez les deux.", "\u2713 La bonne réponse"},
    {"es", "Pennolo: práctica", "Pregunta 1 de ", "\u2717 No del todo: compare los dos.",
     "\u2713 La respuesta"},
    {"de", "Pennolo – Training", "Frage 1 von ", "\u2717 Nicht ganz: Vergleichen Sie beide.",
     "\u2713 Die richtige Antwort"},
};

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void practiceWindowSpeaksTheSystemLanguage();
};

void TestLanguages::practiceWindowSpeaksTheSystemLanguage()
{
    const QString code = language::resolve({}, QLocale::system());
    const Expected* expected = nullptr;
    for (const Expected& e : kExpected)
        if (code == QLatin1String(e.code))
            expected = &e;
    QVERIFY2(expected, qPrintable(QStringLiteral("LANG=%1 gives %2, which this test does not know")
                                      .arg(qEnvironmentVariable("LANG"), code)));
    QCOMPARE(language::install(code), 2);

    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    PracticeWindow window(store, std::make_unique<RecordingPlayer>());
    window.setSeed(7);
    window.show();
    QCOMPARE(window.windowTitle(), QString::fromUtf8(expected->title));

    window.startSession();
    // A new item is introduced before it is asked: go on to its question.
    for (int i = 0; i < 3 && !window.question(); ++i)
        QTest::keyClick(&window, Qt::Key_Return);
    QVERIFY(window.question());
    auto* header = window.findChild<QLabel*>(QStringLiteral("header"));
    QVERIFY(header);
    QVERIFY2(header->text().startsWith(QString::fromUtf8(expected->header)),
             qPrintable(header->text()));
    const quiz::Question& q = *window.question();
    const int wrong = (q.correctIndex + 1) % int(q.choices.size());
    QTest::keyClick(&window, Qt::Key(Qt::Key_1 + wrong));
    auto* verdict = window.findChild<QLabel*>(QStringLiteral("verdict"));
    auto* answer = window.findChild<QWidget*>(QStringLiteral("rightAnswer"));
    QVERIFY(verdict && answer);
    QCOMPARE(verdict->text(), QString::fromUtf8(expected->verdict));
    QVERIFY2(answer->accessibleName().startsWith(QString::fromUtf8(expected->answer)),
             qPrintable(answer->accessibleName()));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
