#include "practice/questionview.h"

#include "app/resulttable.h"
#include "app/signallamp.h"
#include "practice/feedbackview.h"
#include "practice/flagpicture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The size of a flag in a choice that is a picture; a hoist is as many flags high.
constexpr QSize kChoiceIcon(72, 48);
constexpr qreal kHoistGap = 1.1;

enum Prompt { PicturePrompt, TextPrompt, LampPrompt };

// The narrowest a choice gets; its text wraps inside rather than widening the window.
constexpr int kChoiceMinimumWidth = 120;
constexpr int kChoiceMinimumHeight = 48;
// The room a picture leaves around it inside its button, on each side.
constexpr int kPictureMargin = 8;

} // namespace

// A choice: a button whose text wraps over several lines. Every choice takes the same width, its
// column's, whatever its text, so long meanings never push the window wider.
class ChoiceButton : public QPushButton
{
public:
    explicit ChoiceButton(QWidget* parent) : QPushButton(parent)
    {
        auto* layout = new QHBoxLayout(this);
        m_label = new QLabel(this);
        m_label->setWordWrap(true);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(m_label);
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setMinimumWidth(kChoiceMinimumWidth);
        setAutoDefault(false);
    }

    /** Shows a text, wrapped; `mark` stands before it once the choice is marked. */
    void setChoiceText(const QString& text)
    {
        setText(QString());
        m_label->setText(text);
        m_label->setPalette(QPalette());
        m_label->show();
        updateGeometry();
    }
    QString choiceText() const { return m_label->isVisible() ? m_label->text() : text(); }
    /** Shows `flags` beside the choice's number, as large as the button lets them be. */
    void setChoicePicture(const QList<FlagIndex>& flags, int number)
    {
        m_flags = flags;
        m_label->hide();
        setText(QString::number(number));
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        fitPicture();
        updateGeometry();
    }
    /** Leaves pictures for a text. */
    void clearPicture()
    {
        m_flags.clear();
        setIcon(QIcon());
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    /** Marks the choice as right or wrong: a symbol before it and the mark's colour. */
    void mark(bool right)
    {
        const QString symbol = right ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ");
        const QColor colour = markColour(palette(), right);
        if (m_label->isVisibleTo(this)) {
            m_label->setText(symbol + m_label->text());
            // A label on a button takes the button's text colour.
            QPalette p = m_label->palette();
            p.setColor(QPalette::WindowText, colour);
            p.setColor(QPalette::ButtonText, colour);
            m_label->setPalette(p);
        } else {
            setText(symbol + text());
            fitPicture();
        }
    }

    QSize sizeHint() const override
    {
        // A picture asks for its least size only: it grows with the room the button is given.
        if (!m_flags.isEmpty())
            return QSize(kChoiceMinimumWidth, basePicture().height() + 2 * kPictureMargin)
                .expandedTo({kChoiceMinimumWidth, kChoiceMinimumHeight});
        return layout()
            ->totalSizeHint()
            .expandedTo(QPushButton::sizeHint())
            .expandedTo({kChoiceMinimumWidth, kChoiceMinimumHeight});
    }
    QSize minimumSizeHint() const override
    {
        return QSize(kChoiceMinimumWidth, kChoiceMinimumHeight);
    }
    bool hasHeightForWidth() const override { return m_label->isVisibleTo(this); }
    int heightForWidth(int width) const override
    {
        const int label = layout()->totalHeightForWidth(width);
        return std::max({label, kChoiceMinimumHeight, QPushButton::sizeHint().height()});
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPushButton::resizeEvent(event);
        fitPicture();
    }

private:
    QSize basePicture() const
    {
        const int n = int(std::max<qsizetype>(1, m_flags.size()));
        return {kChoiceIcon.width(), int(kChoiceIcon.height() * n * kHoistGap)};
    }
    void fitPicture()
    {
        if (m_flags.isEmpty())
            return;
        // The flags keep their proportions and fill the button's height beside the number.
        const int number = fontMetrics().horizontalAdvance(text()) + 4 * kPictureMargin;
        const QSize room(width() - number - 2 * kPictureMargin, height() - 2 * kPictureMargin);
        QSize picture = basePicture();
        if (room.width() > 0 && room.height() > 0)
            picture.scale(room, Qt::KeepAspectRatio);
        if (picture == iconSize() && !icon().isNull())
            return;
        setIconSize(picture);
        setIcon(FlagPicture::pixmap(m_flags, picture, devicePixelRatioF()));
    }

    QLabel* m_label = nullptr;
    QList<FlagIndex> m_flags; // the choice's picture, none for a text
};

QuestionView::QuestionView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_layout = layout;
    layout->setContentsMargins(0, 0, 0, 0);
    m_ask = new QLabel(this);
    m_ask->setObjectName(QStringLiteral("ask"));
    m_ask->setWordWrap(true);
    QFont askFont = m_ask->font();
    askFont.setPointSizeF(askFont.pointSizeF() * 1.3);
    askFont.setBold(true);
    m_ask->setFont(askFont);
    layout->addWidget(m_ask);

    m_prompt = new QStackedWidget(this);
    m_promptPicture = new FlagPicture;
    m_promptPicture->setObjectName(QStringLiteral("promptPicture"));
    m_promptPicture->setAccessibleName(tr("The flags asked about"));
    m_promptText = new QLabel;
    m_promptText->setObjectName(QStringLiteral("promptText"));
    m_promptText->setWordWrap(true);
    m_promptText->setAlignment(Qt::AlignCenter);
    m_promptText->setFont(askFont);
    m_promptText->setAccessibleName(tr("Question"));
    auto* lampPage = new QWidget;
    auto* lampLayout = new QVBoxLayout(lampPage);
    m_lamp = new SignalLamp(SignalLamp::Size::Regular, lampPage);
    m_lamp->setObjectName(QStringLiteral("lamp"));
    m_lamp->setAccessibleName(tr("Signal lamp"));
    auto* replay = new QPushButton(tr("&Play again"), lampPage);
    replay->setObjectName(QStringLiteral("replay"));
    replay->setAccessibleName(tr("Play the Morse again"));
    replay->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    replay->setAutoDefault(false);
    connect(replay, &QPushButton::clicked, this, &QuestionView::replayRequested);
    lampLayout->addWidget(m_lamp, 1);
    lampLayout->addWidget(replay, 0, Qt::AlignHCenter);
    m_prompt->insertWidget(PicturePrompt, m_promptPicture);
    m_prompt->insertWidget(TextPrompt, m_promptText);
    m_prompt->insertWidget(LampPrompt, lampPage);
    layout->addWidget(m_prompt, 1);

    m_answers = new QStackedWidget(this);
    auto* choices = new QWidget;
    auto* grid = new QGridLayout(choices);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < quiz::kChoiceCount; ++i) {
        auto* button = new ChoiceButton(choices);
        button->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        button->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + i)));
        connect(button, &QPushButton::clicked, this, [this, i] { emit choiceClicked(i); });
        grid->addWidget(button, i / 2, i % 2);
        m_choices.append(button);
    }
    m_typedHint = new QLabel(
        tr("Type the flag's key: a letter, a digit, or , . / for the substitutes and # for the "
           "code pennant."));
    m_typedHint->setObjectName(QStringLiteral("typedHint"));
    m_typedHint->setWordWrap(true);
    m_typedHint->setAlignment(Qt::AlignCenter);
    m_answers->addWidget(choices);
    m_answers->addWidget(m_typedHint);
    layout->addWidget(m_answers);
}

QString QuestionView::askText(deck::Direction direction)
{
    switch (direction) {
    case deck::Direction::Name:
        return tr("What is this flag called?");
    case deck::Direction::Picture:
        return tr("Which flag is this?");
    case deck::Direction::Meaning:
        return tr("What does this flag mean when it is flown alone?");
    case deck::Direction::FromMeaning:
        return tr("Which flag, flown alone, means this?");
    case deck::Direction::Morse:
        return tr("Which flag has this Morse code?");
    case deck::Direction::Signal:
        return tr("What does this hoist signal?");
    case deck::Direction::Hoist:
        return tr("Which hoist signals this?");
    case deck::Direction::LampLetter:
        return tr("Which letter or digit does the lamp send?");
    case deck::Direction::LampMeaning:
        return tr("What does the letter the lamp sends mean as a single-letter signal?");
    case deck::Direction::RaceMeaning:
        return tr("What does the race committee mean by this signal?");
    case deck::Direction::RaceSignal:
        return tr("Which signal does the race committee make for this?");
    case deck::Direction::RaceSounds:
        return tr("Which sounds go with this signal when it is displayed and when it is removed?");
    case deck::Direction::AtRace:
        return tr("At a race, what does this flag mean?");
    case deck::Direction::InCode:
        return tr("In the International Code, what does this flag mean when it is flown alone?");
    }
    return {};
}

void QuestionView::showQuestion(const quiz::Question& question)
{
    const deck::Card& card = question.card;
    m_ask->setText(askText(card.direction));
    switch (card.direction) {
    case deck::Direction::Name:
    case deck::Direction::Meaning:
    case deck::Direction::Signal:
    case deck::Direction::RaceMeaning:
    case deck::Direction::RaceSounds:
    case deck::Direction::AtRace:
    case deck::Direction::InCode:
        m_promptPicture->setFlags(deck::flags(card.item));
        m_prompt->setCurrentIndex(PicturePrompt);
        break;
    case deck::Direction::Picture:
        m_promptText->setText(deck::name(card.item));
        m_prompt->setCurrentIndex(TextPrompt);
        break;
    case deck::Direction::FromMeaning:
    case deck::Direction::Hoist:
    case deck::Direction::RaceSignal:
        m_promptText->setText(deck::meaning(card.item));
        m_prompt->setCurrentIndex(TextPrompt);
        break;
    case deck::Direction::Morse:
    case deck::Direction::LampLetter:
    case deck::Direction::LampMeaning:
        m_prompt->setCurrentIndex(LampPrompt);
        break;
    }
    m_promptText->setAccessibleDescription(m_promptText->text());
    // Only the prompt shown asks for room: a name asked about takes its lines, not the height a
    // picture would want.
    for (int i = 0; i < m_prompt->count(); ++i) {
        QWidget* page = m_prompt->widget(i);
        QSizePolicy policy = page->sizePolicy();
        policy.setVerticalPolicy(i != m_prompt->currentIndex() ? QSizePolicy::Ignored
                                 : i == TextPrompt             ? QSizePolicy::Preferred
                                                               : QSizePolicy::Expanding);
        page->setSizePolicy(policy);
    }

    const bool pictures = quiz::answerIsPicture(card.direction);
    const bool typed = question.mode == quiz::AnswerMode::Typed;
    // The room goes where there is something to see: a picture or the lamp asked about, choices
    // that are pictures; a text asked about or a row of texts to choose takes what it needs.
    const bool textPrompt = m_prompt->currentIndex() == TextPrompt;
    m_layout->setStretchFactor(m_prompt, textPrompt && pictures && !typed ? 0 : 1);
    m_layout->setStretchFactor(m_answers, pictures && !typed ? 1 : 0);
    for (int i = 0; i < m_choices.size(); ++i) {
        auto* button = static_cast<ChoiceButton*>(m_choices[i]);
        const bool used = i < question.choices.size();
        button->setVisible(used);
        button->setEnabled(true);
        if (!used)
            continue;
        const deck::Item& item = question.choices[i];
        if (pictures) {
            button->setChoicePicture(deck::flags(item), i + 1);
            button->setAccessibleName(tr("Choice %1").arg(i + 1));
        } else {
            button->clearPicture();
            const QString text = quiz::choiceText(card.direction, item);
            button->setChoiceText(QStringLiteral("%1  %2").arg(i + 1).arg(text));
            button->setAccessibleName(tr("Choice %1: %2").arg(i + 1).arg(text));
        }
    }
    m_answers->setCurrentIndex(typed ? 1 : 0);
}

void QuestionView::markAnswer(const quiz::Question& question, const deck::Item& given)
{
    for (int i = 0; i < question.choices.size() && i < m_choices.size(); ++i) {
        auto* button = static_cast<ChoiceButton*>(m_choices[i]);
        const deck::Item& choice = question.choices[i];
        const bool isRight = choice == question.card.item, isGiven = choice == given;
        button->setEnabled(isRight || isGiven);
        if (isRight || isGiven) {
            button->mark(isRight);
            button->setAccessibleName((isRight ? tr("Right answer, %1") : tr("Your answer, %1"))
                                          .arg(button->accessibleName()));
        }
    }
}

void QuestionView::setSight(sight::Condition condition, quint32 seed)
{
    m_promptPicture->setSight(condition, seed);
}

void QuestionView::setLampLit(bool lit)
{
    m_lamp->setLit(lit);
}

QWidget* QuestionView::lamp() const
{
    return m_lamp;
}
