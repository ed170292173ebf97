#include "practice/questionview.h"

#include "app/signallamp.h"
#include "practice/flagpicture.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The size of a flag in a choice that is a picture; a hoist is as many flags high.
constexpr QSize kChoiceIcon(72, 48);
constexpr qreal kHoistGap = 1.1;

enum Prompt { PicturePrompt, TextPrompt, LampPrompt };

} // namespace

QuestionView::QuestionView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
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
    for (int i = 0; i < quiz::kChoiceCount; ++i) {
        auto* button = new QPushButton(choices);
        button->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        button->setAutoDefault(false);
        button->setMinimumHeight(48);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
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
        m_promptPicture->setFlags(deck::flags(card.item));
        m_prompt->setCurrentIndex(PicturePrompt);
        break;
    case deck::Direction::Picture:
        m_promptText->setText(deck::name(card.item));
        m_prompt->setCurrentIndex(TextPrompt);
        break;
    case deck::Direction::FromMeaning:
    case deck::Direction::Hoist:
        m_promptText->setText(deck::meaning(card.item));
        m_prompt->setCurrentIndex(TextPrompt);
        break;
    case deck::Direction::Morse:
        m_prompt->setCurrentIndex(LampPrompt);
        break;
    }
    m_promptText->setAccessibleDescription(m_promptText->text());

    const bool pictures = quiz::answerIsPicture(card.direction);
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < m_choices.size(); ++i) {
        QPushButton* button = m_choices[i];
        const bool used = i < question.choices.size();
        button->setVisible(used);
        button->setEnabled(true);
        if (!used)
            continue;
        const deck::Item& item = question.choices[i];
        if (pictures) {
            const QList<FlagIndex> flags = deck::flags(item);
            const QSize size(kChoiceIcon.width(),
                             int(kChoiceIcon.height() * flags.size() * kHoistGap));
            button->setIcon(FlagPicture::pixmap(flags, size, ratio));
            button->setIconSize(size);
            button->setText(QStringLiteral("&%1").arg(i + 1));
            button->setAccessibleName(tr("Choice %1").arg(i + 1));
        } else {
            button->setIcon(QIcon());
            const QString text = quiz::choiceText(card.direction, item);
            button->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(
                QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"))));
            button->setAccessibleName(tr("Choice %1: %2").arg(i + 1).arg(text));
        }
    }
    m_answers->setCurrentIndex(question.mode == quiz::AnswerMode::Typed ? 1 : 0);
}

void QuestionView::markAnswer(const quiz::Question& question, const deck::Item& given)
{
    for (int i = 0; i < question.choices.size() && i < m_choices.size(); ++i) {
        QPushButton* button = m_choices[i];
        const deck::Item& choice = question.choices[i];
        const bool isRight = choice == question.card.item, isGiven = choice == given;
        button->setEnabled(isRight || isGiven);
        if (isRight || isGiven) {
            const QString mark = isRight ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ");
            button->setText(mark + button->text());
            button->setAccessibleName((isRight ? tr("Right answer, %1") : tr("Your answer, %1"))
                                          .arg(button->accessibleName()));
        }
    }
}

void QuestionView::setLampLit(bool lit)
{
    m_lamp->setLit(lit);
}

QWidget* QuestionView::lamp() const
{
    return m_lamp;
}
