// The Hoists window driven by keys alone: a group typed becomes its hoist with the substitutes
// labelled, a hoist built with the keys reads back or names the rule it breaks, meanings show
// beneath, and a flag of the hoist can be chosen for the main window.

#include "hoists/hoistswindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestHoistsWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupBecomesHoist();
    void keysBuildHoist_data();
    void keysBuildHoist();
    void meaningBeneath_data();
    void meaningBeneath();
    void flagChosenByKeys();
    void flagAtFaultMarked_data();
    void flagAtFaultMarked();
    void escapeCloses();

private:
    QLineEdit* field(const char* name) const
    {
        return m_window->findChild<QLineEdit*>(QLatin1String(name));
    }
    QString labelText(const char* name) const
    {
        const auto* label = m_window->findChild<QLabel*>(QLatin1String(name));
        return label && !label->isHidden() ? label->text() : QString();
    }
    HoistsWindow* m_window = nullptr;
};

void TestHoistsWindow::init()
{
    m_window = new HoistsWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
}

void TestHoistsWindow::cleanup()
{
    delete m_window;
}

void TestHoistsWindow::groupBecomesHoist()
{
    QLineEdit* group = field("group");
    group->setFocus();
    QTest::keyClicks(group, QStringLiteral("l2330"));
    QCOMPARE(field("keys")->text(), QStringLiteral("l23.0"));
    QCOMPARE(m_window->hoist().keys(), QStringLiteral("l23.0"));
    // Flags one below the other, each named for a screen reader, the substitute labelled.
    QCOMPARE(m_window->findChild<QToolButton*>(QStringLiteral("flag1"))->accessibleName(),
             QStringLiteral("Flag L, Lima"));
    QCOMPARE(labelText("label4"),
             QStringLiteral("2nd substitute: repeats 3, the second numeral from the top"));
    QVERIFY(!m_window->findChild<QToolButton*>(QStringLiteral("flag6")));
    // The hoist in words, as a learner reads it aloud.
    QCOMPARE(labelText("reads"), QStringLiteral("From the top: Lima, numeral 2, numeral 3, second "
                                                "substitute, numeral 0. The hoist reads L2330."));

    // A '.' in the group is the decimal point; a group one set cannot make says why.
    group->clear();
    QTest::keyClicks(group, QStringLiteral("1.1"));
    QCOMPARE(field("keys")->text(), QStringLiteral("1#,"));
    QTest::keyClick(group, Qt::Key_Backspace);
    QTest::keyClicks(group, QStringLiteral("2.3"));
    QVERIFY(labelText("reads").contains(QLatin1String("answering pennant a second time")));
    QVERIFY(!m_window->findChild<QAbstractButton*>(QStringLiteral("print"))->isEnabled());
    // Characters that stand for no flag are not taken.
    group->clear();
    QTest::keyClicks(group, QStringLiteral("a-b"));
    QCOMPARE(group->text(), QStringLiteral("ab"));
}

void TestHoistsWindow::keysBuildHoist_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("says");
    QTest::newRow("second substitute") << "a,b." << 0 << "AABA"
                                       << "reads AABA";
    QTest::newRow("backspace removes the bottom flag") << "97./x" << 1 << "9777"
                                                       << "reads 9777";
    QTest::newRow("substitute at the top") << ",a" << 0 << ""
                                           << "no flag above it";
    QTest::newRow("pennant after a letter") << "a#1" << 0 << ""
                                            << "between two digits";
    // A number typed with a full stop, which on the keys is the second substitute.
    QTest::newRow("full stop for a decimal point")
        << "0.05" << 0 << ""
        << "the decimal point is the answering pennant, #, so 0.05 is hoisted 0#,5.";
    QTest::newRow("full stop that reads as a substitute")
        << "12.5" << 0 << "1225"
        << "the decimal point is the answering pennant, #, so 12.5 is hoisted 12#5.";
}

void TestHoistsWindow::keysBuildHoist()
{
    QFETCH(QString, keys);
    QFETCH(int, backspaces);
    QFETCH(QString, group);
    QFETCH(QString, says);
    QLineEdit* field = this->field("keys");
    field->setFocus();
    QTest::keyClicks(field, keys);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(this->field("group")->text(), group);
    QVERIFY2(labelText("reads").contains(says), qPrintable(labelText("reads")));
}

void TestHoistsWindow::meaningBeneath_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("two-flag signal") << "AC"
                                     << "I am abandoning my vessel.";
    QTest::newRow("signal with a numeral") << "CB4"
                                           << "I require immediate assistance; I am aground";
    QTest::newRow("single flag") << "o"
                                 << "Man overboard.";
    QTest::newRow("flag without a meaning of its own") << "R" << QString();
    QTest::newRow("a name") << "ANNA" << QString();
}

void TestHoistsWindow::meaningBeneath()
{
    QFETCH(QString, group);
    QFETCH(QString, meaning);
    field("group")->setFocus();
    QTest::keyClicks(field("group"), group);
    if (meaning.isEmpty())
        QCOMPARE(labelText("meaning"), QString());
    else
        QVERIFY2(labelText("meaning").contains(meaning), qPrintable(labelText("meaning")));
}

void TestHoistsWindow::flagChosenByKeys()
{
    QSignalSpy chosen(m_window, &HoistsWindow::flagChosen);
    field("group")->setFocus();
    QTest::keyClicks(field("group"), QStringLiteral("vv"));
    // A flag of the hoist, reached by keyboard, is chosen with Space: the substitute itself.
    auto* second = m_window->findChild<QToolButton*>(QStringLiteral("flag2"));
    QVERIFY(second);
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Space);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).value<FlagIndex>(), FlagIndex(36));
}

void TestHoistsWindow::flagAtFaultMarked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("place");    // of the flag at fault, 0 for none
    QTest::addColumn<QString>("flag"); // its name to a screen reader
    QTest::newRow("a flag hoisted twice") << "keys"
                                          << "aba" << 3 << "Flag A, Alpha";
    QTest::newRow("a substitute needed twice") << "group"
                                               << "HH77" << 4 << "First substitute";
    QTest::newRow("a letter no substitute can repeat") << "group"
                                                       << "A1A" << 3 << "Flag A, Alpha";
    QTest::newRow("a pennant already hoisted, out of place")
        << "keys"
        << "1#a" << 2 << "Code and answering pennant";
    QTest::newRow("a second decimal point") << "group"
                                            << "1.2.3" << 4 << "Code and answering pennant";
    QTest::newRow("a substitute at the top") << "keys"
                                             << ",a" << 1 << "First substitute";
    QTest::newRow("a valid hoist") << "group"
                                   << "VV" << 0 << "";
}

void TestHoistsWindow::flagAtFaultMarked()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, place);
    QFETCH(QString, flag);
    QLineEdit* edit = this->field(qPrintable(field));
    edit->setFocus();
    QTest::keyClicks(edit, text);
    const auto* fault = m_window->findChild<QWidget*>(QStringLiteral("fault"));
    if (place == 0) {
        QVERIFY(!fault);
        return;
    }
    // The flag at fault is drawn in a frame, at its place, marked with a cross; none below it.
    QVERIFY(fault);
    const auto* button = fault->findChild<QToolButton*>(QStringLiteral("flag%1").arg(place));
    QVERIFY2(button, qPrintable(m_window->findChild<QLabel*>(QStringLiteral("reads"))->text()));
    QCOMPARE(button->accessibleName(), flag);
    QVERIFY(labelText(qPrintable(QStringLiteral("label%1").arg(place))).startsWith(u'\u2717'));
    QVERIFY(!m_window->findChild<QToolButton*>(QStringLiteral("flag%1").arg(place + 1)));
}

void TestHoistsWindow::escapeCloses()
{
    QVERIFY(!m_window->windowIcon().isNull());
    QTest::keyClicks(field("group"), QStringLiteral("ab"));
    QTest::keyClick(field("group"), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestHoistsWindow)
#include "tst_hoistswindow.moc"
