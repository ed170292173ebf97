// The practice settings as a learner may write them by hand: one course or several, unknown
// courses, values out of range and unreadable ones.

#include "learning/practicesettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestPracticeSettings : public QObject
{
    Q_OBJECT
private slots:
    void readFromFile_data();
    void readFromFile();
    void savedAndReadBack();
    void unknownCoursesToldOnce();
};

void TestPracticeSettings::readFromFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("courses");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("newPerDay");
    QTest::addColumn<double>("retention");
    QTest::addColumn<QDate>("examDate"); // invalid: none
    QTest::addColumn<int>("warnings");

    const QStringList all{QStringLiteral("all")};
    QTest::newRow("nothing set") << QByteArray() << all << 20 << 10 << 0.90 << QDate() << 0;
    QTest::newRow("one course") << QByteArray("courses=small-boat\n") << QStringList{"small-boat"}
                                << 20 << 10 << 0.90 << QDate() << 0;
    QTest::newRow("two courses, table order")
        << QByteArray("courses=numerals, letters\n") << QStringList{"letters", "numerals"} << 20
        << 10 << 0.90 << QDate() << 0;
    QTest::newRow("unknown course ignored")
        << QByteArray("courses=sailing, signals\n") << QStringList{"signals"} << 20 << 10 << 0.90
        << QDate() << 1;
    QTest::newRow("no known course means all")
        << QByteArray("courses=sailing\n") << all << 20 << 10 << 0.90 << QDate() << 1;
    QTest::newRow("empty course list means all")
        << QByteArray("courses=\n") << all << 20 << 10 << 0.90 << QDate() << 0;
    QTest::newRow("in range") << QByteArray("questions=5\nnewPerDay=0\nretention=0.85\n"
                                            "examDate=2027-06-01\n")
                              << all << 5 << 0 << 0.85 << QDate(2027, 6, 1) << 0;
    QTest::newRow("below range") << QByteArray("questions=0\nnewPerDay=-3\nretention=0.5\n") << all
                                 << 1 << 0 << 0.70 << QDate() << 3;
    QTest::newRow("above range") << QByteArray("questions=5000\nnewPerDay=1001\nretention=0.99\n")
                                 << all << 1000 << 1000 << 0.97 << QDate() << 3;
    QTest::newRow("unreadable") << QByteArray("questions=many\nretention=high\nexamDate=soon\n")
                                << all << 20 << 10 << 0.90 << QDate() << 3;
    QTest::newRow("empty exam date")
        << QByteArray("examDate=\n") << all << 20 << 10 << 0.90 << QDate() << 0;
}

void TestPracticeSettings::readFromFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, courses);
    QFETCH(int, questions);
    QFETCH(int, newPerDay);
    QFETCH(double, retention);
    QFETCH(QDate, examDate);
    QFETCH(int, warnings);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pennolo.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[practice]\n" + text);
    file.close();

    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^pennolo: ")));
    QSettings settings(path, QSettings::IniFormat);
    const PracticeSettings read = PracticeSettings::load(settings);
    QCOMPARE(read.courses, courses);
    QCOMPARE(read.questions, questions);
    QCOMPARE(read.newPerDay, newPerDay);
    QCOMPARE(read.retention, retention);
    QCOMPARE(read.examDate.value_or(QDate()), examDate);
    QCOMPARE(read.chosen().size(), courses.size());
}

void TestPracticeSettings::savedAndReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pennolo.conf"));
    PracticeSettings s;
    s.courses = QStringList{QStringLiteral("light")};
    s.examDate = QDate(2027, 1, 31);
    s.questions = 7;
    s.newPerDay = 3;
    s.retention = 0.8;
    s.seenConditions = true; // off unless chosen
    {
        QSettings settings(path, QSettings::IniFormat);
        s.save(settings);
    }
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(PracticeSettings::load(settings), s);

    // Saving brings values into range and leaves out unknown courses.
    PracticeSettings wild;
    wild.courses = QStringList{QStringLiteral("sailing")};
    wild.retention = 2;
    wild.save(settings);
    const PracticeSettings back = PracticeSettings::load(settings);
    QCOMPARE(back.courses, QStringList{QStringLiteral("all")});
    QCOMPARE(back.retention, PracticeSettings::kMaxRetention);
    QCOMPARE(back.examDate, std::nullopt);
}

namespace {

QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

} // namespace

void TestPracticeSettings::unknownCoursesToldOnce()
{
    // Thousands of ids that are no course, read at every window's opening: one short line says
    // so, until the setting says something else.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pennolo.conf"));
    QStringList ids;
    for (int i = 0; i < 5000; ++i)
        ids.append(QStringLiteral("no-such-course-%1").arg(i));
    ids.append(QStringLiteral("signals"));
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("practice/courses"), ids);

    g_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(PracticeSettings::load(settings).courses, QStringList{QStringLiteral("signals")});
    settings.setValue(QStringLiteral("practice/courses"),
                      QStringList{QStringLiteral("sailing"), QStringLiteral("rowing")});
    PracticeSettings::load(settings);
    PracticeSettings::load(settings);
    qInstallMessageHandler(before);

    QCOMPARE(g_messages.size(), 2);
    for (const QString& message : std::as_const(g_messages))
        QVERIFY2(message.size() < 300, qPrintable(message.left(300)));
    QVERIFY2(g_messages[0].contains(QStringLiteral("5000")), qPrintable(g_messages[0]));
    QVERIFY2(g_messages[0].contains(QStringLiteral("no-such-course-0, no-such-course-1")),
             qPrintable(g_messages[0]));
    QVERIFY2(g_messages[1].contains(QStringLiteral("\"sailing, rowing\"")),
             qPrintable(g_messages[1]));
}

QTEST_GUILESS_MAIN(TestPracticeSettings)
#include "tst_practicesettings.moc"
