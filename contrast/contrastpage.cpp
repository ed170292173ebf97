/*
 * Runs a contrast round in three stages of one QStackedWidget: each pair of flags side by side
 * with the region where they differ outlined, then questions asking which flag a picture shows,
 * then the score. start() stores the pairs and drops any earlier round. The onward button steps
 * through showPair() and then calls ask(), which builds the Round and its Recorder on first use.
 * Each choice goes to answer(), which records it with its response time from now(). The Next
 * button either asks again or, once the round is finished, calls showResult().
 */
#include "contrast/contrastpage.h"

#include "codes/deck.h"
#include "codes/flaglayouts.h"
#include "pictures/flagart.h"
#include "progress/store.h"
#include "study/contrastsource.h"
#include "study/recorder.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The pictures side by side and the one asked about: the size of the main window's picture box.
constexpr QSize kPictureSize(241, 201);
// Pictures are rendered at kPictureSize times this, 482 by 402 pixels, and a device pixel ratio of
// 2 makes them fill the 241 by 201 labels.
constexpr qreal kPictureRatio = 2; // drawn at twice the size, sharp on dense screens
// Two pictures differ at a point when a channel differs by more than this (antialiased edges
// aside).
constexpr int kDifferent = 48;
constexpr int kDash = 4; // the outline alternates black and white every kDash pixels
// How many image pixels an inside pixel may lie from the outside of the region and still belong to
// the outline.
constexpr int kOutlineWidth = 2;

// One channel differing by more than kDifferent is enough; the images are RGB32, so no alpha is
// compared.
bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > kDifferent ||
           std::abs(qGreen(a) - qGreen(b)) > kDifferent ||
           std::abs(qBlue(a) - qBlue(b)) > kDifferent;
}

QPixmap shown(const QImage& image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(kPictureRatio);
    return pixmap;
}

// Both flags of a pair are rendered this same way at the same size, so outlined() can compare them
// pixel by pixel.
QImage pictureOf(FlagIndex flag, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    flagart::paintPicture(p, flag, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

/** The flag most like both of the pair, neither of them: a third choice now and then. */
FlagIndex thirdFor(const study::ContrastPair& pair)
{
    // Starting at -1 and comparing strictly, the first flag with the highest summed likeness to
    // both of the pair wins; a later flag with an equal sum does not replace it.
    FlagIndex best = -1;
    qreal bestLikeness = -1;
    for (FlagIndex f = 0; f < kFlagCount; ++f) {
        if (pair.has(f))
            continue;
        const qreal likeness = flagart::likeness(f, pair.first) + flagart::likeness(f, pair.second);
        if (likeness > bestLikeness) {
            bestLikeness = likeness;
            best = f;
        }
    }
    return best;
}

QLabel* wrappedLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    return label;
}

} // namespace

ContrastPage::ContrastPage(progress::Store& store, quint32 seed, Clock clock, QWidget* parent)
    : StudyPage(parent), m_store(store), m_random(seed), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("contrastPage"));
    setWindowTitle(tr("Contrast round"));
    // Pages are added in order, so index 0 is the side-by-side view, 1 the questions and 2 the
    // result; showPair(), ask() and showResult() switch by these indices.
    m_stages = new QStackedWidget(this);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_stages);

    // Side by side.
    auto* look = new QWidget;
    auto* lookLayout = new QVBoxLayout(look);
    m_pairTitle = wrappedLabel(QStringLiteral("pairTitle"), look);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    m_pairTitle->setFont(big);
    lookLayout->addWidget(m_pairTitle);
    auto* grid = new QGridLayout;
    for (int side = 0; side < 2; ++side) {
        const QString n = QString::number(side + 1);
        m_pictures[side] = new QLabel(look);
        m_pictures[side]->setObjectName(QStringLiteral("pairPicture") + n);
        m_pictures[side]->setFixedSize(kPictureSize);
        m_names[side] = wrappedLabel(QStringLiteral("pairName") + n, look);
        QFont bold = font();
        bold.setBold(true);
        m_names[side]->setFont(bold);
        m_layouts[side] = wrappedLabel(QStringLiteral("pairLayout") + n, look);
        grid->addWidget(m_pictures[side], 0, side, Qt::AlignHCenter);
        grid->addWidget(m_names[side], 1, side);
        grid->addWidget(m_layouts[side], 2, side, Qt::AlignTop);
        grid->setColumnStretch(side, 1);
    }
    lookLayout->addLayout(grid);
    auto* hint = wrappedLabel(QStringLiteral("outlineHint"), look);
    hint->setText(tr("The dashed line goes round the part where the two flags differ."));
    lookLayout->addWidget(hint);
    lookLayout->addStretch();
    auto* lookButtons = new QHBoxLayout;
    lookButtons->addWidget(homeButton(look, tr("Ho&me")));
    lookButtons->addStretch();
    m_onward = new QPushButton(look);
    m_onward->setObjectName(QStringLiteral("onward"));
    m_onward->setDefault(true);
    m_onward->setAutoDefault(true);
    connect(m_onward, &QPushButton::clicked, this, [this] {
        if (m_shownPair + 1 < m_pairs.size())
            showPair(m_shownPair + 1);
        else
            ask();
    });
    lookButtons->addWidget(m_onward);
    lookLayout->addLayout(lookButtons);
    m_stages->addWidget(look);

    // The questions.
    auto* questions = new QWidget;
    auto* questionLayout = new QVBoxLayout(questions);
    m_header = wrappedLabel(QStringLiteral("header"), questions);
    questionLayout->addWidget(m_header);
    auto* prompt = wrappedLabel(QStringLiteral("prompt"), questions);
    prompt->setText(tr("Which flag is this?"));
    prompt->setFont(big);
    questionLayout->addWidget(prompt);
    m_question = new QLabel(questions);
    m_question->setObjectName(QStringLiteral("questionPicture"));
    m_question->setFixedSize(kPictureSize);
    questionLayout->addWidget(m_question, 0, Qt::AlignHCenter);
    auto* choiceRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(questions);
        button->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        // Not auto-default, so a focused choice does not take Enter from the default Next button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { answer(i); });
        choiceRow->addWidget(button, 1);
        m_choices << button;
    }
    questionLayout->addLayout(choiceRow);
    m_feedback = wrappedLabel(QStringLiteral("feedback"), questions);
    questionLayout->addWidget(m_feedback);
    questionLayout->addStretch();
    auto* questionButtons = new QHBoxLayout;
    questionButtons->addStretch();
    m_next = new QPushButton(tr("&Next"), questions);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setAccessibleName(tr("Next question"));
    m_next->setDefault(true);
    m_next->setAutoDefault(true);
    // After the last answer the same button leads to the result; otherwise it asks the next
    // question.
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_round && m_round->finished())
            showResult();
        else
            ask();
    });
    questionButtons->addWidget(m_next);
    questionLayout->addLayout(questionButtons);
    m_stages->addWidget(questions);

    // The result.
    auto* result = new QWidget;
    auto* resultLayout = new QVBoxLayout(result);
    m_score = wrappedLabel(QStringLiteral("score"), result);
    m_score->setFont(big);
    resultLayout->addWidget(m_score);
    resultLayout->addStretch();
    auto* resultButtons = new QHBoxLayout;
    resultButtons->addWidget(homeButton(result, tr("Ho&me")));
    resultButtons->addStretch();
    m_again = new QPushButton(tr("&Again"), result);
    m_again->setObjectName(QStringLiteral("again"));
    m_again->setAccessibleName(tr("Another contrast round on the same pairs"));
    m_again->setDefault(true);
    m_again->setAutoDefault(true);
    // start() drops the finished round, so the next ask() builds a new one from the same pairs;
    // m_random is not reseeded and goes on from its state.
    connect(m_again, &QPushButton::clicked, this, [this] { start(m_pairs); });
    resultButtons->addWidget(m_again);
    resultLayout->addLayout(resultButtons);
    m_stages->addWidget(result);
}

ContrastPage::~ContrastPage() = default;

qint64 ContrastPage::now() const
{
    // The given clock, when set, replaces the wall clock both for the round's start and for each
    // answer's timing.
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void ContrastPage::start(const QList<study::ContrastPair>& pairs)
{
    // An empty list is ignored and leaves any current round and stage as they were; otherwise the
    // old round is dropped so the next ask() builds a new Round and Recorder.
    if (pairs.isEmpty())
        return;
    m_pairs = pairs;
    m_round.reset();
    showPair(0);
}

void ContrastPage::showPair(int index)
{
    m_shownPair = index;
    const study::ContrastPair& pair = m_pairs.at(index);
    const FlagIndex flags[2] = {pair.first, pair.second};
    m_pairTitle->setText(
        m_pairs.size() > 1
            ? tr("Pair %1 of %2: look at what tells them apart").arg(index + 1).arg(m_pairs.size())
            : tr("Look at what tells them apart"));
    for (int side = 0; side < 2; ++side) {
        const FlagIndex flag = flags[side];
        // Each flag is outlined against the other, and differs() is symmetric, so both pictures
        // mark the same region.
        const QSize size = kPictureSize * kPictureRatio;
        m_pictures[side]->setPixmap(shown(outlined(flag, flags[1 - side], size)));
        m_pictures[side]->setAccessibleName(flagDescription(flag));
        m_pictures[side]->setToolTip(flagDescription(flag));
        m_names[side]->setText(deck::name(deck::flagItem(flag)));
        m_layouts[side]->setText(flagLayout(flag));
    }
    const bool last = index + 1 == m_pairs.size();
    m_onward->setText(last ? tr("&Start the questions") : tr("Next &pair"));
    // The mnemonic marker is removed, so "&Start the questions" is read as "Start the questions".
    m_onward->setAccessibleName(m_onward->text().remove(QLatin1Char('&')));
    m_stages->setCurrentIndex(0);
    m_onward->setFocus();
}

void ContrastPage::ask()
{
    // Built on the first question after start(): one third choice per pair, in the order of
    // m_pairs, goes to contrastTasks with the shared random generator.
    if (!m_round) {
        QList<FlagIndex> thirds;
        for (const study::ContrastPair& pair : m_pairs)
            thirds << thirdFor(pair);
        study::Round::Options options;
        options.startMs = now();
        m_round = std::make_unique<study::Round>(
            study::Mode::Drill, study::contrastTasks(m_pairs, thirds, m_random), options);
        m_recorder = std::make_unique<study::Recorder>(m_store, study::kContrastSource);
    }
    const study::Task* task = m_round->current();
    if (!task) {
        showResult();
        return;
    }
    m_answered = false;
    m_header->setText(tr("Question %1 of %2").arg(m_round->number()).arg(m_round->count()));
    const FlagIndex asked = study::flagOfItem(task->item);
    m_question->setPixmap(shown(pictureOf(asked, kPictureSize * kPictureRatio)));
    m_question->setAccessibleName(tr("The flag asked about"));
    for (int i = 0; i < m_choices.size(); ++i) {
        QPushButton* button = m_choices[i];
        // Buttons beyond the task's choice count are hidden and disabled; a digit key for such a
        // button is refused by answer()'s range check.
        const bool used = i < task->choices.size();
        button->setVisible(used);
        button->setEnabled(used);
        if (used) {
            const QString name = deck::name(*deck::item(task->choices[i]));
            // The "&1" prefix gives Alt+1 as a mnemonic, matching the bare digit keys handled in
            // keyPressEvent().
            button->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(name));
            button->setAccessibleName(name);
        }
    }
    m_feedback->clear();
    m_next->hide();
    m_stages->setCurrentIndex(1);
    m_askedAt = now();
    // Focus on the page itself lets keyPressEvent() receive the digit keys.
    setFocus();
}

void ContrastPage::answer(int choice)
{
    const study::Task* task = m_round ? m_round->current() : nullptr;
    // Refuses a second answer to the same question, an answer with no round and an index outside
    // the current task's choices.
    if (!task || m_answered || choice < 0 || choice >= task->choices.size())
        return;
    m_answered = true;
    const QString given = task->choices[choice];
    const FlagIndex right = study::flagOfItem(task->item);
    const qint64 at = now();
    // The Recorder gets the response time, at minus m_askedAt, and the moment of answering; its
    // result carries the mark and whether it was saved.
    const study::Answer* answer = m_recorder->answer(*m_round, given, at - m_askedAt, at);
    if (!answer)
        return;
    for (QPushButton* button : m_choices)
        button->setEnabled(false);
    const QString rightName = deck::name(deck::flagItem(right));
    QString text = answer->mark.right
                       ? tr("\u2713 Right: %1.").arg(rightName)
                       : tr("\u2717 It is %1, not %2. %3")
                             .arg(rightName, deck::name(*deck::item(given)), flagLayout(right));
    if (!answer->saved)
        text +=
            QLatin1Char(' ') + tr("This answer could not be saved: %1").arg(m_recorder->problem());
    m_feedback->setText(text);
    m_feedback->setAccessibleName(text);
    m_next->setText(m_round->finished() ? tr("&See the result") : tr("&Next"));
    m_next->show();
    m_next->setFocus();
}

void ContrastPage::showResult()
{
    // Without a round the score reads 0 of 0.
    m_score->setText(tr("%1 of %2 told apart right.")
                         .arg(m_round ? m_round->rightCount() : 0)
                         .arg(m_round ? int(m_round->answers().size()) : 0));
    m_stages->setCurrentIndex(2);
    m_again->setFocus();
}

void ContrastPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Every answer is kept as it is given: nothing is lost by going back.
        emit homeRequested();
        return;
    }
    // Key_1 to Key_9 are consecutive codes, so pressing 2 gives choice 1; keys outside 0 to 2 fall
    // through to StudyPage.
    const int choice = event->key() - Qt::Key_1;
    if (m_stages->currentIndex() == 1 && !m_answered && choice >= 0 && choice < m_choices.size()) {
        answer(choice);
        return;
    }
    StudyPage::keyPressEvent(event);
}

QImage ContrastPage::outlined(FlagIndex flag, FlagIndex other, QSize size)
{
    QImage image = pictureOf(flag, size);
    const QImage compared = pictureOf(other, size);
    const int w = size.width(), h = size.height();
    // One entry per pixel of the w by h image, 482 by 402 at the size showPair() passes, set where
    // the two pictures differ.
    std::vector<bool> mask(std::size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask[std::size_t(y * w + x)] = differs(image.pixel(x, y), compared.pixel(x, y));
    auto in = [&](int x, int y) {
        // Points outside the picture count as not in the region, so a region reaching the border
        // is outlined along the border too.
        return x >= 0 && y >= 0 && x < w && y < h && mask[std::size_t(y * w + x)];
    };
    // The edge of the region where they differ, kOutlineWidth pixels wide, dashed black and
    // white so that it shows on every colour.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!in(x, y))
                continue;
            bool edge = false;
            // A pixel is on the outline when a pixel outside the region lies within kOutlineWidth
            // steps left, right, up or down. Only inside pixels are painted, so the outline sits
            // within the differing region.
            for (int d = 1; d <= kOutlineWidth && !edge; ++d)
                edge = !in(x - d, y) || !in(x + d, y) || !in(x, y - d) || !in(x, y + d);
            // With kDash 4, pixels where x + y is 0 to 3 are black and 4 to 7 white, giving
            // diagonal dashes.
            if (edge)
                image.setPixel(x, y,
                               ((x + y) / kDash) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return image;
}
