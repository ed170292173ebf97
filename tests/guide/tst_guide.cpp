// The guide: every link and image of every page, in every language, points at something in the
// guide; every language has the pages and anchors of the English guide; every page is in the
// contents; the window finds text, goes back and forward, and speaks the language asked; and a
// screenshot wider than the pane is scaled to its width, whatever width the pane takes; flags on a
// page are drawn in the colours of the vision asked, and said to be simulated.

#include "codes/flagtable.h"
#include "guide/guideflags.h"
#include "guide/guidewindow.h"
#include "language/language.h"
#include "pictures/flagart.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>

class TestGuide : public QObject
{
    Q_OBJECT
private slots:
    void everyTargetExists_data();
    void everyTargetExists();
    void sameGuideInEveryLanguage_data();
    void sameGuideInEveryLanguage();
    void everyPageInTheContents();
    void navigationAndFind();
    void pagesInTheLanguageAsked();
    void followsTheProgramsLanguage();
    void picturesFitThePane();
    void flagAddresses_data();
    void flagAddresses();
    void flagsAsTheVisionSees_data();
    void flagsAsTheVisionSees();
};

namespace {

QStringList pagesIn(const QString& language)
{
    QStringList pages =
        QDir(GuideWindow::folder(language)).entryList({QStringLiteral("*.html")}, QDir::Files);
    pages.sort();
    return pages;
}

QString readPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The captures of `pattern` in `html`, sorted.
QStringList captures(const QString& html, const QString& pattern, int group = 1)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(html))
        found << m.captured(group);
    found.sort();
    return found;
}

} // namespace

void TestGuide::everyTargetExists_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString& language : language::codes()) {
        const QStringList pages = pagesIn(language);
        QVERIFY2(pages.size() >= 8, qPrintable(language));
        for (const QString& page : pages)
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(page)) << language << page;
    }
}

void TestGuide::everyTargetExists()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    // Links and images are resolved against the page, as the window resolves them.
    const QUrl base(QStringLiteral("qrc") + GuideWindow::folder(language) + page);
    const QString html = readPage(QLatin1Char(':') + base.path());
    QVERIFY(!html.isEmpty());
    int count = 0;
    for (const QString& link :
         captures(html, QStringLiteral("(href|src)\\s*=\\s*\"([^\"]*)\""), 2)) {
        if (link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")))
            continue;
        ++count;
        // A flag the program draws: it names a flag, and a vision and a height it knows.
        if (const QUrl flag(QString(link).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
            guideflags::isFlag(flag)) {
            QVERIFY2(!guideflags::picture(flag, colourvision::Deficiency::None, 1).isNull(),
                     qPrintable(page + QStringLiteral(": ") + link));
            continue;
        }
        QVERIFY2(!link.section(QLatin1Char('#'), 0, 0).isEmpty() || link.contains(u'#'),
                 qPrintable(link));
        const QUrl target = base.resolved(QUrl(link));
        const QString file = QLatin1Char(':') + target.path();
        QVERIFY2(QFile::exists(file), qPrintable(page + QStringLiteral(": ") + link));
        if (target.hasFragment())
            QVERIFY2(readPage(file).contains(QStringLiteral("id=\"%1\"").arg(target.fragment())),
                     qPrintable(page + QStringLiteral(": ") + link));
    }
    QVERIFY2(count > 0, "a page with no way on");
}

void TestGuide::sameGuideInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : language::codes())
        if (language != QStringLiteral("en"))
            QTest::newRow(qPrintable(language)) << language;
}

void TestGuide::sameGuideInEveryLanguage()
{
    QFETCH(QString, language);
    QCOMPARE(pagesIn(language), pagesIn(QStringLiteral("en")));
    const QString id = QStringLiteral("id=\"([^\"]+)\"");
    const QString image = QStringLiteral("src=\"(?:\\.\\./)?([^\"]+)\"");
    for (const QString& page : pagesIn(language)) {
        const QString english = readPage(GuideWindow::folder() + page);
        const QString translated = readPage(GuideWindow::folder(language) + page);
        QCOMPARE(captures(translated, id), captures(english, id));
        // The same screenshots, the English ones.
        QCOMPARE(captures(translated, image), captures(english, image));
        // A translated title, not the English one left in place.
        QVERIFY2(GuideWindow::pageTitle(GuideWindow::folder(language) + page) !=
                     GuideWindow::pageTitle(GuideWindow::folder() + page),
                 qPrintable(page));
    }
}

void TestGuide::everyPageInTheContents()
{
    QStringList listed;
    for (const GuideWindow::Page& p : GuideWindow::pages())
        listed << QLatin1String(p.file);
    listed.sort();
    QCOMPARE(listed, pagesIn(QStringLiteral("en")));
}

void TestGuide::navigationAndFind()
{
    GuideWindow window(QStringLiteral("en"));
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
    // A word on another page only: Find goes on to that page and selects it there, forward
    // and back.
    findText->clear();
    QTest::keyClicks(findText, QStringLiteral("halyard"));
    QTest::keyClick(findText, Qt::Key_Return);
    QCOMPARE(window.source().fileName(), QStringLiteral("hoists.html"));
    QCOMPARE(contents->currentRow(), 6);
    QCOMPARE(page->textCursor().selectedText().toLower(), QStringLiteral("halyard"));
    window.showPage(QStringLiteral("index.html"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("findPrevious")),
                      Qt::LeftButton);
    QCOMPARE(window.source().fileName(), QStringLiteral("hoists.html"));
    QCOMPARE(page->textCursor().selectedText().toLower(), QStringLiteral("halyard"));
    auto* status = window.findChild<QLabel*>(QStringLiteral("findStatus"));
    QVERIFY(status->text().contains(GuideWindow::pageTitle(QStringLiteral(":/guide/hoists.html"))));
    QTest::keyClicks(findText, QStringLiteral("xyzzy"));
    QTest::keyClick(findText, Qt::Key_Return);
    QCOMPARE(status->text(), QStringLiteral("Not found in the guide."));

    // Esc closes the find bar, and then the window.
    QTest::keyClick(findText, Qt::Key_Escape);
    QVERIFY(!findText->isVisible());
    QVERIFY(window.isVisible());
    QTest::keyClick(page, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestGuide::pagesInTheLanguageAsked()
{
    GuideWindow french(QStringLiteral("fr"));
    QCOMPARE(french.source().path(), QStringLiteral("/guide/fr/index.html"));
    auto* contents = french.findChild<QListWidget*>(QStringLiteral("contents"));
    QCOMPARE(contents->item(0)->text(),
             GuideWindow::pageTitle(QStringLiteral(":/guide/fr/index.html")));
    // A link followed stays in the language, anchor and all.
    french.findChild<QTextBrowser*>(QStringLiteral("page"))
        ->setSource(QUrl(QStringLiteral("qrc:/guide/fr/hoists.html#drills")));
    QCOMPARE(french.source().path(), QStringLiteral("/guide/fr/hoists.html"));
    QCOMPARE(contents->currentRow(), 6);

    // A language without pages of its own falls back to English, for pages and links alike.
    GuideWindow other(QStringLiteral("xx"));
    QCOMPARE(other.source().path(), QStringLiteral("/guide/index.html"));
    other.findChild<QTextBrowser*>(QStringLiteral("page"))
        ->setSource(QUrl(QStringLiteral("qrc:/guide/xx/home.html")));
    QCOMPARE(other.source().path(), QStringLiteral("/guide/home.html"));
    QCOMPARE(contents->count(), GuideWindow::pages().size());
}

void TestGuide::followsTheProgramsLanguage()
{
    QCOMPARE(language::current(), QStringLiteral("en"));
    QCOMPARE(GuideWindow().source().path(), QStringLiteral("/guide/index.html"));
    QVERIFY(language::install(QStringLiteral("de")) > 0);
    QCOMPARE(language::current(), QStringLiteral("de"));
    QCOMPARE(GuideWindow().source().path(), QStringLiteral("/guide/de/index.html"));
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestGuide::picturesFitThePane()
{
    // The home's screenshot is 1000 pixels wide; the flag board's 468.
    GuideWindow window(QStringLiteral("en"));
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* page = window.findChild<QTextBrowser*>(QStringLiteral("page"));
    auto fits = [page] {
        return page->horizontalScrollBar()->maximum() == 0 &&
               page->document()->size().width() <= page->viewport()->width();
    };
    // The width the page shows a picture at, in the window's pixels.
    auto shownWidth = [page](const char* name) {
        const QVariant kept =
            page->document()->resource(QTextDocument::ImageResource, QUrl(QLatin1String(name)));
        const QImage image =
            kept.canConvert<QImage>() ? kept.value<QImage>() : kept.value<QPixmap>().toImage();
        return image.isNull() ? -1.0 : image.width() / image.devicePixelRatio();
    };
    window.showPage(QStringLiteral("home.html"));
    QTRY_VERIFY(fits());
    const qreal first = shownWidth("home.png");
    QVERIFY(first > 0 && first < 1000);
    // Narrower, and the picture follows; wide enough, and it takes its own width again.
    window.resize(640, 600);
    QTRY_VERIFY(shownWidth("home.png") < first);
    QVERIFY(fits());
    window.resize(1400, 900);
    QTRY_COMPARE(shownWidth("home.png"), 1000.0);
    QVERIFY(fits());
    // A picture narrower than the pane keeps its own size.
    window.resize(800, 600);
    window.showPage(QStringLiteral("flagboard.html"));
    QTRY_VERIFY(fits());
    QCOMPARE(shownWidth("main.png"), 468.0);
}

void TestGuide::flagAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QSize>("size"); // at two pixels a page pixel; empty for none
    QTest::newRow("letter") << "flag:B" << QSize(128, 96);
    QTest::newRow("numeral pennant, twice as long") << "flag:7" << QSize(192, 96);
    QTest::newRow("vision and height") << "flag:P?vision=tritan&height=20" << QSize(53, 40);
    QTest::newRow("true colours") << "flag:P?vision=normal" << QSize(128, 96);
    // 2 x 64 + 12 apart, and 64 + 12 + 96 for a pennant.
    QTest::newRow("pair") << "flag:P,S" << QSize(280, 96);
    QTest::newRow("flag and pennant") << "flag:T,3" << QSize(344, 96);
    QTest::newRow("small letter") << "flag:b" << QSize();
    QTest::newRow("two letters") << "flag:PS" << QSize();
    QTest::newRow("a pair half named") << "flag:P," << QSize();
    QTest::newRow("no flag") << "flag:" << QSize();
    QTest::newRow("unknown vision") << "flag:P?vision=mono" << QSize();
    QTest::newRow("empty vision") << "flag:P?vision=" << QSize();
    QTest::newRow("height not a number") << "flag:P?height=big" << QSize();
    QTest::newRow("height too small") << "flag:P?height=0" << QSize();
}

void TestGuide::flagAddresses()
{
    QFETCH(QString, address);
    QFETCH(QSize, size);
    const QImage image = guideflags::picture(QUrl(address), colourvision::Deficiency::None, 2);
    QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
    if (size.isValid())
        QCOMPARE(image.devicePixelRatio(), 2.0);
}

void TestGuide::flagsAsTheVisionSees_data()
{
    using colourvision::Deficiency;
    QTest::addColumn<Deficiency>("seeAs");
    QTest::addColumn<QString>("address");
    QTest::addColumn<Deficiency>("drawn");
    QTest::newRow("true colours") << Deficiency::None << "flag:P,S" << Deficiency::None;
    QTest::newRow("see as protan") << Deficiency::Protan << "flag:P,S" << Deficiency::Protan;
    QTest::newRow("see as tritan") << Deficiency::Tritan << "flag:B,R" << Deficiency::Tritan;
    QTest::newRow("fixed true colours")
        << Deficiency::Deutan << "flag:H,K?vision=normal&height=24" << Deficiency::None;
    QTest::newRow("fixed vision") << Deficiency::None << "flag:I,Q?vision=deutan&height=24"
                                  << Deficiency::Deutan;
}

void TestGuide::flagsAsTheVisionSees()
{
    using colourvision::Deficiency;
    QFETCH(Deficiency, seeAs);
    QFETCH(QString, address);
    QFETCH(Deficiency, drawn);
    GuideWindow window(QStringLiteral("en"));
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* page = window.findChild<QTextBrowser*>(QStringLiteral("page"));
    // The vision is set while the page is shown: what it shows is drawn again.
    window.showPage(QStringLiteral("contrast.html#seen-as"));
    QVERIFY(page->toHtml().contains(address.toHtmlEscaped()));
    window.setVision(seeAs);

    const QVariant served = page->document()->resource(QTextDocument::ImageResource, QUrl(address));
    const QImage image = served.value<QImage>();
    QVERIFY(!image.isNull());
    QCOMPARE(image.devicePixelRatio(), page->devicePixelRatioF());
    // The first flag of the pair, at the left of the picture, as the flag drawing draws it.
    const int flag = flagForCodeChar(address.at(5).toLatin1());
    const QSize size(qRound(image.height() * flagart::aspect(flag)), image.height());
    QImage expected = flagart::render(flag, size, Qt::transparent);
    if (drawn != Deficiency::None)
        expected = colourvision::simulate(expected, drawn);
    QCOMPARE(image.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));

    const QString text = page->toPlainText();
    const QString protan = QStringLiteral("As seen with protanopia (simulated)");
    QCOMPARE(text.count(protan), seeAs == Deficiency::Protan ? 5 : 0);
    QCOMPARE(text.contains(QStringLiteral("In their true colours")), seeAs == Deficiency::None);
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
