#include "practice/feedbackview.h"

#include "app/resulttable.h"
#include "codes/flaglayouts.h"
#include "codes/morsetext.h"
#include "practice/flagpicture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The flag picture of a card: small enough that two cards and the choices fit at 800x600.
constexpr QSize kCardFlag(72, 48);
constexpr int kIntroductionScale = 2; // a new item's picture is larger: it is there to be learnt

QFont scaled(QFont font, qreal factor, bool bold)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

void setForeground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

// One item as a card: a caption saying what it is (the answer, the one given), its picture, its
// name, its meaning and its Morse.
class ItemCard : public QFrame
{
public:
    ItemCard(const QString& objectName, QWidget* parent) : QFrame(parent)
    {
        setObjectName(objectName);
        setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(this);
        m_caption = new QLabel(this);
        m_caption->setObjectName(objectName + QStringLiteral("Caption"));
        m_caption->setWordWrap(true);
        m_caption->setFont(scaled(font(), 1.0, true));
        m_picture = new FlagPicture(this);
        m_picture->setObjectName(objectName + QStringLiteral("Picture"));
        m_picture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_name = new QLabel(this);
        m_name->setObjectName(objectName + QStringLiteral("Name"));
        m_name->setWordWrap(true);
        m_name->setFont(scaled(font(), 1.15, true));
        m_details = new QLabel(this);
        m_details->setObjectName(objectName + QStringLiteral("Details"));
        m_details->setWordWrap(true);
        m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(m_caption);
        // The picture beside the texts, so that a card stays low.
        auto* row = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->addWidget(m_name);
        texts->addWidget(m_details);
        texts->addStretch();
        row->addWidget(m_picture, 0, Qt::AlignTop);
        row->addLayout(texts, 1);
        layout->addLayout(row);
        // A flag's layout in words that need no hues, for every colour vision: when it is new,
        // and for the flag given in place of another (the picture's tooltip always has it).
        m_layout = new QLabel(this);
        m_layout->setObjectName(objectName + QStringLiteral("Layout"));
        m_layout->setWordWrap(true);
        layout->addWidget(m_layout);
        layout->addStretch();
    }

    /** Shows `item` under `caption`; `scale` enlarges its picture (an introduction);
     *  `withLayout` tells a flag's layout in words too. */
    void present(const QString& caption, const QColor& captionColour, const deck::Item& item,
                 bool withLayout, int scale = 1)
    {
        m_caption->setText(caption);
        if (captionColour.isValid())
            setForeground(m_caption, captionColour);
        else
            m_caption->setPalette(QPalette());
        const QList<FlagIndex> flags = deck::flags(item);
        m_picture->setFlags(flags);
        const int n = int(std::max<qsizetype>(1, flags.size()));
        m_picture->setFixedSize(kCardFlag.width() * scale, kCardFlag.height() * n * scale);
        m_picture->setAccessibleName(tr("The flags of %1").arg(deck::name(item)));
        m_name->setText(deck::name(item));
        QStringList lines;
        const QString meaning = deck::meaning(item);
        if (!meaning.isEmpty())
            lines << meaning;
        // A note on the flag's other uses is told here, never asked.
        const QString note = deck::note(item);
        if (!note.isEmpty())
            lines << note;
        // A race signal's sounds, and what its flag means in the Code instead.
        const QString sounds = deck::sounds(item);
        if (!sounds.isEmpty())
            lines << sounds;
        const QString code = deck::codeMeaning(item);
        if (!code.isEmpty())
            lines << tr("In the International Code: %1").arg(code);
        const QString pattern = deck::morsePattern(item);
        if (!pattern.isEmpty())
            lines << tr("Morse: %1  (%2)")
                         .arg(morsetext::symbols(pattern), morsetext::spelled(pattern));
        m_details->setText(lines.join(QLatin1Char('\n')));
        m_details->setVisible(!lines.isEmpty());
        m_picture->setToolTip(item.isFlag() ? flagLayout(item.flag) : QString());
        const bool layoutShown = withLayout && item.isFlag();
        m_layout->setText(layoutShown ? flagLayout(item.flag) : QString());
        m_layout->setVisible(layoutShown);
        if (layoutShown)
            lines << m_layout->text();
        setAccessibleName(
            QStringList{caption, deck::name(item), lines.join(QLatin1String(". "))}.join(
                QLatin1String(". ")));
        QFrame::show();
    }

private:
    QLabel* m_caption = nullptr;
    FlagPicture* m_picture = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_details = nullptr;
    QLabel* m_layout = nullptr;
};

FeedbackView::FeedbackView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("feedback"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("verdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setFont(scaled(font(), 1.3, true));
    layout->addWidget(m_verdict);
    m_saveProblem = new QLabel(this);
    m_saveProblem->setObjectName(QStringLiteral("saveProblem"));
    m_saveProblem->setWordWrap(true);
    m_saveProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_saveProblem->hide();
    layout->addWidget(m_saveProblem);

    auto* cards = new QHBoxLayout;
    m_given = new ItemCard(QStringLiteral("givenAnswer"), this);
    m_right = new ItemCard(QStringLiteral("rightAnswer"), this);
    cards->addWidget(m_given, 1);
    cards->addWidget(m_right, 1);
    layout->addLayout(cards);
    layout->addStretch();

    auto* bottom = new QHBoxLayout;
    m_undoHint =
        new QLabel(tr("Pressed the wrong one? %1 takes the answer back.")
                       .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)),
                   this);
    m_undoHint->setObjectName(QStringLiteral("undoHint"));
    m_undoHint->setWordWrap(true);
    m_next = new QPushButton(tr("&Next"), this);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setAccessibleName(tr("Next question"));
    m_next->setDefault(true);
    m_next->setAutoDefault(true);
    connect(m_next, &QPushButton::clicked, this, &FeedbackView::nextRequested);
    bottom->addWidget(m_undoHint, 1);
    bottom->addStretch();
    bottom->addWidget(m_next, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(bottom);
}

void FeedbackView::setSaveProblem(const QString& problem)
{
    m_saveProblem->setText(problem);
    m_saveProblem->setAccessibleName(problem);
    m_saveProblem->setVisible(!problem.isEmpty());
}

void FeedbackView::showIntroduction(const deck::Item& item)
{
    m_introducing = true;
    m_saveProblem->hide();
    m_verdict->setText(item.isFlag() ? tr("A new flag: have a good look before it is asked.")
                                     : tr("A new signal: have a good look before it is asked."));
    m_verdict->setPalette(QPalette());
    m_verdict->setAccessibleName(m_verdict->text());
    m_given->hide();
    m_right->present(tr("New"), QColor(), item, true, kIntroductionScale);
    m_undoHint->hide();
    m_next->setText(tr("&Ask me"));
    m_next->setAccessibleName(tr("Ask the question"));
}

void FeedbackView::showOutcome(const deck::Item& right, const deck::Item& given, qint64 slowMs)
{
    m_introducing = false;
    const bool isRight = right == given;
    const QColor rightColour = markColour(palette(), true);
    const QColor wrongColour = markColour(palette(), false);
    m_verdict->setText(
        !isRight ? tr("\u2717 Not quite: compare the two.")
        : slowMs > 0
            ? tr("\u2713 Right, but slow: %1 s").arg(QLocale().toString(slowMs / 1000.0, 'f', 1))
            : tr("\u2713 Right!"));
    setForeground(m_verdict, isRight ? rightColour : wrongColour);
    m_verdict->setAccessibleName(isRight ? tr("Right") : tr("Wrong"));
    if (isRight)
        m_given->hide();
    else
        m_given->present(tr("\u2717 You answered"), wrongColour, given, true);
    m_right->present(tr("\u2713 The answer"), rightColour, right, false);
    m_undoHint->show();
    m_next->setText(tr("&Next"));
    m_next->setAccessibleName(tr("Next question"));
}
