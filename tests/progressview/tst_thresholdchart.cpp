// The flash rounds' thresholds by day: the days of the span are drawn, each kind in its own
// colour and higher for a longer threshold, and said in words to screen readers.

#include "progressview/thresholdchart.h"

#include <QTest>

using namespace study;

namespace {

const QDate kToday(2026, 3, 20);

FlashDay day(int daysAgo, std::optional<double> flagMean, std::optional<double> hoistMean)
{
    FlashDay d;
    d.day = kToday.addDays(-daysAgo);
    d.mean = {flagMean, hoistMean};
    d.best = {flagMean ? std::optional(*flagMean / 2) : std::nullopt,
              hoistMean ? std::optional(*hoistMean / 2) : std::nullopt};
    return d;
}

// The mean row of the pixels near `colour` in the leftmost and the rightmost `band` columns
// that hold any.
QPair<double, double> endsOf(const QImage& image, const QColor& colour, int band)
{
    const auto near = [&](QRgb p) {
        return std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
                   std::abs(qBlue(p) - colour.blue()) <
               40;
    };
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (near(image.pixel(x, y))) {
                columns << x;
                break;
            }
    if (columns.isEmpty())
        return {-1, -1};
    const auto meanRow = [&](int from, int to) {
        double sum = 0;
        int n = 0;
        for (int x = from; x <= to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (near(image.pixel(x, y)))
                    sum += y, ++n;
        return n ? sum / n : -1;
    };
    return {meanRow(columns.first(), columns.first() + band),
            meanRow(columns.last() - band, columns.last())};
}

} // namespace

class TestThresholdChart : public QObject
{
    Q_OBJECT
private slots:
    void daysOfTheSpan();
};

void TestThresholdChart::daysOfTheSpan()
{
    ThresholdChart chart;
    chart.resize(300, 160);
    // Long ago (left out), a week ago and today: flags slower a week ago than today.
    chart.setDays({day(40, 900, std::nullopt), day(7, 400, 600), day(0, 100, std::nullopt)}, kToday,
                  30);
    QCOMPARE(chart.days().size(), 2);
    const QString said = chart.accessibleDescription();
    QVERIFY2(said.contains(": 100 ms on average, 50 ms at best.") &&
                 said.contains(": 600 ms on average, 300 ms at best."),
             qPrintable(said));

    const QImage image = chart.grab().toImage();
    // Today's marks, at the right, sit lower (shorter) than the week-old ones at the left.
    const auto [weekAgo, today] = endsOf(image, chart.colour(Glimpse::Flag), 4);
    QVERIFY(weekAgo >= 0 && today >= 0);
    QVERIFY2(today > weekAgo + 10, qPrintable(QStringLiteral("%1 %2").arg(today).arg(weekAgo)));

    chart.setDays({}, kToday, 30);
    QVERIFY(chart.accessibleDescription().contains("No flash round"));
}

QTEST_MAIN(TestThresholdChart)
#include "tst_thresholdchart.moc"
