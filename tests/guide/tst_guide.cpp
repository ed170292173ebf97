// The guide: every link and image of every page points at something in the guide, every page is
// in the contents, and the window finds text and goes back and forward.

#include "guide/guidewindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

class TestGuide : public QObject
{
    Q_OBJECT
private slots:
    void everyTargetExists_data();
    void everyTargetExists();
    void everyPageInTheContents();
    void navigationAndFind();
};

void TestGuide::everyTargetExists_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages =
        QDir(GuideWindow::folder()).entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(pages.size() >= 7);
    for (const QString& page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void TestGuide::everyTargetExists()
{
    QFETCH(QString, page);
    QFile file(GuideWindow::folder() + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression target(QStringLiteral("(href|src)\\s*=\\s*\"([^\"]*)\""));
    int count = 0;
    for (const QRegularExpressionMatch& m : target.globalMatch(html)) {
        const QString link = m.captured(2);
        if (link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")))
            continue;
        ++count;
        const QString path = link.section(QLatin1Char('#'), 0, 0);
        const QString anchor = link.section(QLatin1Char('#'), 1);
        QVERIFY2(!path.isEmpty() || !anchor.isEmpty(), qPrintable(link));
        const QString file = GuideWindow::folder() + (path.isEmpty() ? page : path);
        QVERIFY2(QFile::exists(file), qPrintable(page + QStringLiteral(": ") + link));
        if (!anchor.isEmpty()) {
            QFile linked(file);
            QVERIFY(linked.open(QIODevice::ReadOnly));
            QVERIFY2(linked.readAll().contains(QStringLiteral("id=\"%1\"").arg(anchor).toUtf8()),
                     qPrintable(page + QStringLiteral(": ") + link));
        }
    }
    QVERIFY2(count > 0, "a page with no way on");
}

void TestGuide::everyPageInTheContents()
{
    QStringList listed;
    for (const GuideWindow::Page& p : GuideWindow::pages())
        listed << QLatin1String(p.file);
    QStringList present =
        QDir(GuideWindow::folder()).entryList({QStringLiteral("*.html")}, QDir::Files);
    listed.sort();
    present.sort();
    QCOMPARE(listed, present);
}

void TestGuide::navigationAndFind()
{
    GuideWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* contents = window.findChild<QListWidget*>(QStringLiteral("contents"));
    auto* back = window.findChild<QToolButton*>(QStringLiteral("back"));
    auto* forward = window.findChild<QToolButton*>(QStringLiteral("forward"));
    QCOMPARE(window.source().fileName(), QStringLiteral("index.html"));
    QVERIFY(!back->isEnabled());

    contents->setCurrentRow(2);
    QCOMPARE(window.source().fileName(), QLatin1String(GuideWindow::pages()[2].file));
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(window.source().fileName(), QStringLiteral("index.html"));
    QCOMPARE(contents->currentRow(), 0);
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(contents->currentRow(), 2);

    // Ctrl+F opens the find bar; Enter finds the word on the page.
    window.showPage(QStringLiteral("practice.html"));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    auto* findText = window.findChild<QLineEdit*>(QStringLiteral("findText"));
    QVERIFY(findText->isVisible());
    QVERIFY(findText->hasFocus());
    QTest::keyClicks(findText, QStringLiteral("retention"));
    QTest::keyClick(findText, Qt::Key_Return);
    auto* page = window.findChild<QTextBrowser*>(QStringLiteral("page"));
    QCOMPARE(page->textCursor().selectedText().toLower(), QStringLiteral("retention"));
    QTest::keyClicks(findText, QStringLiteral("xyzzy"));
    QTest::keyClick(findText, Qt::Key_Return);
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("findStatus"))->text().isEmpty());
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
