// Settings read from a file that a person or another program wrote: out-of-range numbers are
// brought into range with a warning rather than wrapped around, unreadable ones leave the
// default, and a warning quotes a huge value only in part.

#include "learning/practicesettings.h"
#include "morse/morsesettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

class TestSettingValues : public QObject
{
    Q_OBJECT

private slots:
    void readValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("newPerDay");
        QTest::addColumn<bool>("warned");
        const QString questions = QStringLiteral("practice/questions");
        const QString newPerDay = QStringLiteral("practice/newPerDay");
        QTest::newRow("absent") << QString() << QString() << 20 << 10 << false;
        QTest::newRow("in range") << questions << "35" << 35 << 10 << false;
        QTest::newRow("no new cards") << newPerDay << "0" << 20 << 0 << false;
        // 2^32 + 3 and 2^32 + 1: taken modulo 2^32 they would be 3 and 1.
        QTest::newRow("questions past 32 bits") << questions << "4294967299" << 1000 << 10 << true;
        QTest::newRow("new cards past 32 bits") << newPerDay << "4294967297" << 20 << 1000 << true;
        QTest::newRow("past 64 bits") << questions << "99999999999999999999" << 20 << 10 << true;
        QTest::newRow("no questions") << questions << "0" << 1 << 10 << true;
        QTest::newRow("negative") << newPerDay << "-4" << 20 << 0 << true;
        QTest::newRow("not a number") << questions << "many" << 20 << 10 << true;
        QTest::newRow("30 MB") << newPerDay << QString(30 * 1024 * 1024, QLatin1Char('9')) << 20
                               << 10 << true;
    }

    void readValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, questions);
        QFETCH(int, newPerDay);
        QFETCH(bool, warned);
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("pennolo.conf")), QSettings::IniFormat);
        if (!key.isEmpty())
            settings.setValue(key, value);
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const PracticeSettings read = PracticeSettings::load(settings);
        qInstallMessageHandler(previous);
        QCOMPARE(read.questions, questions);
        QCOMPARE(read.newPerDay, newPerDay);
        QCOMPARE(g_warnings.size(), warned ? 1 : 0);
        if (warned) {
            QVERIFY2(g_warnings.first().contains(key), qPrintable(g_warnings.first()));
            QVERIFY2(g_warnings.first().size() < 300, qPrintable(g_warnings.first().left(300)));
        }
    }

    void hugeMorseValueIsQuotedInPart()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("pennolo.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("morse/recorded"), QString(1 << 20, QLatin1Char('y')));
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const MorseSettings read = MorseSettings::load(settings);
        qInstallMessageHandler(previous);
        QCOMPARE(read.recorded, MorseSettings().recorded);
        QCOMPARE(g_warnings.size(), 1);
        QVERIFY2(g_warnings.first().contains(QStringLiteral("yyyyyyyyyy")),
                 qPrintable(g_warnings.first()));
        QVERIFY2(g_warnings.first().size() < 300, qPrintable(g_warnings.first().left(300)));
    }
};

QTEST_GUILESS_MAIN(TestSettingValues)
#include "tst_settingvalues.moc"
