// The two-flag signals window: its index, the panel each letter button shows and the window's
// height around it, the texts and hoists of every panel, and closing and reopening.

#include "app/imagecontrol.h"
#include "app/labels.h"
#include "app/twips.h"
#include "app/windows.h"
#include "codes/flagtable.h"
#include "twoflag/ics2.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <map>

class TestICS2 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensAtIndex();
    void panel_data();
    void panel();
    void hoistsMatchCodes();
    void emergencySignalsInLargerType();
    void textsFit();
    void switchingPanels();
    void closeAndReopen();
};

namespace {

constexpr int kOuterWidth = 5676;
constexpr int kLoadHeight = 1895;
constexpr int kPicturePixels = 21;   // 252 twips
constexpr int kHoistStepPixels = 30; // 360 twips

ICS2* window()
{
    return windows::instance<ICS2>();
}

QLabel* button(const QString& description)
{
    for (QLabel* label : window()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->accessibleName() == description)
            return label;
    return nullptr;
}

void click(const QString& description)
{
    QLabel* b = button(description);
    QVERIFY2(b, qPrintable(description));
    QTest::mouseClick(b, Qt::LeftButton);
}

// The signal panels (labels are frames too).
QList<QFrame*> frames()
{
    QList<QFrame*> panels;
    for (QFrame* frame : window()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (frame->objectName().startsWith(QLatin1String("ICS2Frame")))
            panels << frame;
    return panels;
}

QStringList visibleFrames()
{
    QStringList names;
    for (QFrame* frame : frames())
        if (frame->isVisible())
            names << frame->objectName();
    return names;
}

int outerHeight()
{
    return window()->frameGeometry().height();
}
int outerWidth()
{
    return window()->frameGeometry().width();
}

// The code a signal's text starts with; the one signal shown without its code flies F over A.
QString codeOf(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? QStringLiteral("FA") : text.left(colon);
}

// The label a flag picture belongs to: the nearest label to its right whose rows span its top.
QLabel* ownerOf(const ImageControl* picture, const QList<QLabel*>& labels)
{
    QLabel* owner = nullptr;
    const QRect p = picture->geometry();
    for (QLabel* label : labels) {
        const QRect l = label->geometry();
        if (l.left() > p.right() && p.top() >= l.top() && p.top() <= l.bottom() &&
            (!owner || l.left() < owner->x()))
            owner = label;
    }
    return owner;
}

} // namespace

void TestICS2::init()
{
    QVERIFY(windows::open<ICS2>());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestICS2::cleanup()
{
    delete window();
}

void TestICS2::opensAtIndex()
{
    ICS2* w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Pennolo Two-Flag Signals"));
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    QCOMPARE(w->savedHeight(), kLoadHeight);
    QCOMPARE(outerHeight(), twips::px(kLoadHeight));
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
    QCOMPARE(w->geometry().topLeft(), QPoint(twips::px(24), twips::px(1392)));
    QCOMPARE(frames().size(), 20);
    QVERIFY(visibleFrames().isEmpty());

    auto* title = w->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Useful Two-Flag Signals"));
    QCOMPARE(title->font().family(), twips::erasFamily());

    auto* close = w->findChild<ImageControl*>(QStringLiteral("Image2"));
    QVERIFY(close);
    QCOMPARE(close->flag(), int(flagForCodeChar('P')));
    QCOMPARE(close->border(), ImageControl::Border::Single);
    QCOMPARE(close->geometry(), twips::rect(5040, 120, 432, 432));

    // Two rows of letter buttons 360 twips apart, and the wide emergency button.
    const QString letters = QStringLiteral("ACDEFIJKLMNPQRSUVYZ");
    for (int i = 0; i < letters.size(); ++i) {
        const QString letter = letters.mid(i, 1);
        QLabel* b = button(QStringLiteral("Show signals beginning with ") + letter);
        QVERIFY2(b, qPrintable(letter));
        QCOMPARE(b->text(), letter);
        QCOMPARE(b->toolTip(), b->accessibleName());
        const int k = i < 15 ? i : i - 15;
        QCOMPARE(b->geometry(), twips::rect(120 + 360 * k, i < 15 ? 720 : 1080, 252, 252));
        QCOMPARE(b->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(b->palette().color(QPalette::Window), QColor(Qt::white));
    }
    QLabel* emergency = button(QStringLiteral("Show the emergency codes"));
    QVERIFY(emergency);
    QCOMPARE(emergency->text(), QStringLiteral("Emergency Codes "));
    QCOMPARE(emergency->geometry(), twips::rect(3600, 1080, 1812, 252));
    QVERIFY(emergency->alignment() & Qt::AlignRight);
}

void TestICS2::panel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<QStringList>("texts");

    // clang-format off
    QTest::newRow("A") << "Show signals beginning with A" << "ICS2FrameA" << 4232
                       << QStringList{"AC: I am abandoning my vessel.",
                                      "AE: I must abandon my vessel.",
                                      "AF: I do not intend to abandon my vessel.",
                                      "AN: I need a doctor."};
    QTest::newRow("C") << "Show signals beginning with C" << "ICS2FrameC" << 5672
                       << QStringList{"CB: I require immediate assistance.",
                                      "CB4: I require immediate assistance; I am aground",
                                      "CB5: I require immediate assitance; I am drifting.",
                                      "CB6: I require immediate assistance; I am on fire.",
                                      "CB7: I require immediate assitance; I have sprung a leak.",
                                      "CS: Do you require assitance?",
                                      "CK: Assistance is no longer required.",
                                      "CV: I am unable to give assitance."};
    QTest::newRow("D") << "Show signals beginning with D" << "ICS2FrameD" << 3392
                       << QStringList{"DX: I am sinking."};
    QTest::newRow("E") << "Show signals beginning with E" << "ICS2FrameE" << 3392
                       << QStringList{"ED: Your distress signals are understood.",
                                      "EF: SOS/MAYDAY has been cancelled."};
    QTest::newRow("F") << "Show signals beginning with F" << "ICS2FrameF" << 3392
                       << QStringList{"Will you give me my position?"};
    QTest::newRow("I") << "Show signals beginning with I" << "ICS2FrameI" << 4112
                       << QStringList{"IL: I can only proceed at slow speed.",
                                      "IM: I request to be escorted until further notice.",
                                      "IT: I am on fire.",
                                      "IW: Fire is under control.",
                                      "IX: Fire is gaining.",
                                      "IZ: Fire has been extinguished."};
    QTest::newRow("J") << "Show signals beginning with J" << "ICS2FrameJ" << 4832
                       << QStringList{"JG: I am aground/in danger.",
                                      "JH: I am aground. I am not in danger.",
                                      "JI: Are you aground?",
                                      "JL: You are running risk of going aground.",
                                      "JO: I am afloat.",
                                      "JW: I have sprung a leak.",
                                      "JX: Leak is gaining rapidly."};
    QTest::newRow("K") << "Show signals beginning with K" << "ICS2FrameK" << 3392
                       << QStringList{"KM: I can take you in tow.",
                                      "KN: I cannot take you in tow."};
    QTest::newRow("L") << "Show signals beginning with L" << "ICS2FrameL" << 3392
                       << QStringList{"LO: I am not in my correct position. (Used by light vessel.)"};
    QTest::newRow("M") << "Show signals beginning with M" << "ICS2FrameM" << 3392
                       << QStringList{"MG: You should steer course... [Course follows.]"};
    QTest::newRow("N") << "Show signals beginning with N" << "ICS2FrameN" << 3392
                       << QStringList{"NC: I am in distress and require immediate assistance.",
                                      "NG: You are in a dangerous position.",
                                      "NH: You are clear of all dangers."};
    QTest::newRow("P") << "Show signals beginning with P" << "ICS2FrameP" << 4112
                       << QStringList{"PD: Your navigation light(s) is (are) not visible.",
                                      "PH: You should steer as indicated.",
                                      "PI: You should maintain your present course.",
                                      "PP: Keep well clear of me."};
    QTest::newRow("Q") << "Show signals beginning with Q" << "ICS2FrameQ" << 4112
                       << QStringList{"QO: You should not come alongside.",
                                      "QP: I will come alongside.",
                                      "QR: I cannot come alongside.",
                                      "QT: You should not anchor. You are going to foul my anchor."};
    QTest::newRow("R") << "Show signals beginning with R" << "ICS2FrameR" << 4112
                       << QStringList{"RA: My anchor is foul.",
                                      "RB: I am dragging my anchor.",
                                      "RN: My engines are out of action.",
                                      "RY: You should proceed at slow speed when passing me (or vessel making signal)."};
    QTest::newRow("S") << "Show signals beginning with S" << "ICS2FrameS" << 4112
                       << QStringList{"SC: I am under way.",
                                      "SD: I am not ready to get under way.",
                                      "SQ: You should stop or heave to."};
    QTest::newRow("U") << "Show signals beginning with U" << "ICS2FrameU" << 4112
                       << QStringList{"UM: The harbour or port is closed to traffic.",
                                      "UN: You may enter harbour immediately.",
                                      "UO: You must not enter harbour.",
                                      "UW: I wish you a pleasant voyage."};
    QTest::newRow("V") << "Show signals beginning with V" << "ICS2FrameV" << 3392
                       << QStringList{"VJ: Gale is expected from direction indicated.",
                                      "VK: Storm is expected from the direction indicated."};
    QTest::newRow("Y") << "Show signals beginning with Y" << "ICS2FrameY" << 4352
                       << QStringList{"YT: I cannot read your...",
                                      "YU: I am going to communicate with your station by International Code.",
                                      "YV: The groups which follow are from the International Code of Signals."};
    QTest::newRow("Z") << "Show signals beginning with Z" << "ICS2FrameZ" << 4472
                       << QStringList{"ZD2: Please report me to Lloyd's of London.",
                                      "ZK: I cannot distinguish your signal.  Please repeat it by...",
                                      "ZL: Your signal has been received but not understood.",
                                      "ZM: You should send (or speak) more slowly."};
    QTest::newRow("EC") << "Show the emergency codes" << "ICS2FrameEC" << 5432
                       << QStringList{"NC: I am in distress and require immediate assistance.",
                                      "AE: I must abandon my vessel.",
                                      "DX: I am sinking.",
                                      "IT: I am on fire.",
                                      "I'm in danger!"};
    // clang-format on
}

void TestICS2::panel()
{
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(int, windowHeight);
    QFETCH(QStringList, texts);

    click(button);
    QCOMPARE(outerHeight(), twips::px(windowHeight));
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
    QCOMPARE(visibleFrames(), QStringList{frame});

    auto* shown = window()->findChild<QFrame*>(frame);
    QCOMPARE(shown->geometry(), twips::rect(120, 1680, 5292, windowHeight - 2180));
    // The panel ends inside the client area, whatever the frame takes of the outer height.
    QVERIFY(shown->geometry().bottom() < window()->height());

    QStringList shownTexts;
    for (QLabel* label : shown->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY(label->isVisible());
        QVERIFY(label->wordWrap());
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!label->autoFillBackground());
        shownTexts << label->text();
    }
    QCOMPARE(shownTexts, texts);
}

void TestICS2::hoistsMatchCodes()
{
    int pictures = 0;
    for (QFrame* frame : frames()) {
        const QList<QLabel*> labels = frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        std::map<QLabel*, QList<ImageControl*>> hoists;
        for (ImageControl* picture :
             frame->findChildren<ImageControl*>(Qt::FindDirectChildrenOnly)) {
            QLabel* owner = ownerOf(picture, labels);
            QVERIFY2(owner, qPrintable(frame->objectName()));
            hoists[owner] << picture;
            ++pictures;
        }
        const bool sideBySide = frame->objectName() == QLatin1String("ICS2FrameEC");
        for (QLabel* label : labels) {
            const QString what = frame->objectName() + QLatin1Char(' ') + label->text();
            QList<ImageControl*> hoist = hoists[label];
            if (label->text() == QLatin1String("I'm in danger!")) {
                QVERIFY2(hoist.isEmpty(), qPrintable(what));
                continue;
            }
            const QString code = codeOf(label->text());
            QVERIFY2(hoist.size() == code.size(), qPrintable(what));
            std::sort(hoist.begin(), hoist.end(), [](const ImageControl* a, const ImageControl* b) {
                return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
            });
            const QPoint first = hoist.front()->pos();
            QVERIFY2(first.y() == label->y(), qPrintable(what));
            for (int n = 0; n < hoist.size(); ++n) {
                const ImageControl* picture = hoist[n];
                const QPoint step =
                    sideBySide ? QPoint(kHoistStepPixels * n, 0) : QPoint(0, kHoistStepPixels * n);
                QVERIFY2(picture->pos() == first + step, qPrintable(what));
                QVERIFY2(picture->size() == QSize(kPicturePixels, kPicturePixels),
                         qPrintable(what));
                QVERIFY2(picture->fit() == ImageControl::Fit::Stretch, qPrintable(what));
                QVERIFY2(picture->flag() == flagForCodeChar(code.at(n).toLatin1()),
                         qPrintable(what));
            }
        }
    }
    // 63 two-flag hoists and five three-flag ones (CB4 to CB7, ZD2).
    QCOMPARE(pictures, 63 * 2 + 5 * 3);
}

void TestICS2::emergencySignalsInLargerType()
{
    const auto labelIn = [](const char* frame, const QString& code) -> QLabel* {
        auto* f = window()->findChild<QFrame*>(QLatin1String(frame));
        for (QLabel* label : f->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text().startsWith(code + QLatin1Char(':')))
                return label;
        return nullptr;
    };
    for (const auto& [code, panel] :
         {std::pair("NC", "ICS2FrameN"), std::pair("AE", "ICS2FrameA"),
          std::pair("DX", "ICS2FrameD"), std::pair("IT", "ICS2FrameI")}) {
        QLabel* small = labelIn(panel, QLatin1String(code));
        QLabel* large = labelIn("ICS2FrameEC", QLatin1String(code));
        QVERIFY2(small && large, code);
        QCOMPARE(large->text(), small->text());
        QCOMPARE(large->font().pixelSize(), twips::fontPixels(12));
        QVERIFY2(small->font().pixelSize() < large->font().pixelSize(), code);
    }
    auto* heading = window()->findChild<QLabel*>(QStringLiteral("Label86"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("I'm in danger!"));
    QCOMPARE(heading->font().pixelSize(), twips::fontPixels(10.2));
    QVERIFY(heading->font().bold());
}

void TestICS2::textsFit()
{
    for (const QLabel* label : window()->findChildren<QLabel*>()) {
        const QString what = label->objectName() + QStringLiteral(": ") + label->text();
        if (label->objectName() == QLatin1String("Label1")) {
            // The title's font has a taller line than the title's height; its letters must fit.
            const QFontMetrics metrics(label->font());
            const QRect ink = metrics.tightBoundingRect(label->text());
            const int lineTop = label->alignment() & Qt::AlignVCenter
                                    ? (label->height() - metrics.height()) / 2
                                    : 0;
            const int baseline = lineTop + metrics.ascent();
            QVERIFY2(ink.width() <= label->width(), qPrintable(what));
            QVERIFY2(baseline + ink.top() >= 0 && baseline + ink.bottom() < label->height(),
                     qPrintable(what));
            continue;
        }
        QVERIFY2(labels::textFits(label), qPrintable(what));
    }
    // Each signal keeps its own font size; only YU, five lines of text in a label four lines
    // tall, is set a pixel smaller so that its last word is not cut off.
    for (const auto& row : twoflag::kCatalogue) {
        auto* label = window()->findChild<QLabel*>(
            QString::fromLatin1(row.label.data(), qsizetype(row.label.size())));
        QVERIFY(label);
        const int expected = twips::fontPixels(row.points) - (row.label == "Label84" ? 1 : 0);
        QVERIFY2(label->font().pixelSize() == expected, row.label.data());
    }
}

void TestICS2::switchingPanels()
{
    click(QStringLiteral("Show the emergency codes"));
    QCOMPARE(outerHeight(), twips::px(5432));
    click(QStringLiteral("Show signals beginning with D"));
    QCOMPARE(outerHeight(), twips::px(3392));
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
    QCOMPARE(visibleFrames(), QStringList{QStringLiteral("ICS2FrameD")});

    // The same letter again undoes a height given by hand.
    window()->resize(window()->width(), 500);
    click(QStringLiteral("Show signals beginning with D"));
    QCOMPARE(outerHeight(), twips::px(3392));
    QCOMPARE(visibleFrames(), QStringList{QStringLiteral("ICS2FrameD")});

    window()->FramesOff();
    QVERIFY(visibleFrames().isEmpty());
}

void TestICS2::closeAndReopen()
{
    click(QStringLiteral("Show signals beginning with C"));
    QCOMPARE(outerHeight(), twips::px(5672));
    auto* close = window()->findChild<ImageControl*>(QStringLiteral("Image2"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window() || !window()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window());

    QVERIFY(windows::open<ICS2>());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QVERIFY(visibleFrames().isEmpty());
    QCOMPARE(outerHeight(), twips::px(kLoadHeight));
    QCOMPARE(outerWidth(), twips::px(kOuterWidth));
}

QTEST_MAIN(TestICS2)
#include "tst_ics2.moc"
