#include "startdrill/startdrillpage.h"

#include "morse/enginetimer.h"
#include "morse/waveplayer.h"
#include "startdrill/committeeboat.h"
#include "startdrill/sequencerun.h"
#include "study/recorder.h"
#include "study/round.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace study::start;

namespace {

enum PageIndex { SetupPage, RunPage };

constexpr qreal kQuestionScale = 1.3;

QLabel* wrapped(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

StartDrillPage::StartDrillPage(progress::Store& store, std::unique_ptr<WavePlayer> player,
                               std::unique_ptr<EngineTimer> timer, Clock clock, QWidget* parent)
    : StudyPage(parent), m_store(store), m_player(std::move(player)),
      m_timer(timer ? std::move(timer) : makeQtEngineTimer()), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("startDrill"));
    setWindowTitle(tr("Start sequence"));
    m_pages = new QStackedWidget(this);
    m_pages->insertWidget(SetupPage, buildSetup());
    m_pages->insertWidget(RunPage, buildRun());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
}

StartDrillPage::~StartDrillPage() = default;

QWidget* StartDrillPage::buildSetup()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = wrapped("setupTitle", page);
    title->setText(tr("A race's start, signal by signal: the committee boat raises and lowers its "
                      "flags with their sounds, and stops now and then to ask you."));
    layout->addWidget(title);
    auto* form = new QFormLayout;
    m_preparatory = new QComboBox(page);
    m_preparatory->setObjectName(QStringLiteral("preparatory"));
    for (const QString& id : preparatorySignals())
        m_preparatory->addItem(racing::name(*racing::find(id)), id);
    m_preparatory->setAccessibleName(tr("Preparatory signal"));
    form->addRow(tr("&Preparatory signal:"), m_preparatory);
    m_fault = new QComboBox(page);
    m_fault->setObjectName(QStringLiteral("fault"));
    m_fault->addItem(tr("Nothing goes wrong"), int(Fault::None));
    m_fault->addItem(tr("Some boats are over the line"), int(Fault::IndividualRecall));
    m_fault->addItem(tr("Too many boats are over the line"), int(Fault::GeneralRecall));
    m_fault->addItem(tr("The start is postponed during the sequence"), int(Fault::Postponement));
    m_fault->setAccessibleName(tr("What happens at the start"));
    form->addRow(tr("&What happens:"), m_fault);
    m_speed = new QComboBox(page);
    m_speed->setObjectName(QStringLiteral("speed"));
    m_speed->addItem(tr("Compressed: a minute lasts six seconds"), SequenceRun::kCompressed);
    m_speed->addItem(tr("Real time"), 1);
    m_speed->setAccessibleName(tr("Time"));
    form->addRow(tr("&Time:"), m_speed);
    layout->addLayout(form);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(homeButton(page, tr("Ho&me")));
    buttons->addStretch();
    m_start = new QPushButton(tr("&Start"), page);
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setAccessibleName(tr("Start the sequence"));
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, &StartDrillPage::startSequence);
    buttons->addWidget(m_start);
    layout->addLayout(buttons);
    return page;
}

QWidget* StartDrillPage::buildRun()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_boat = new CommitteeBoat(page);
    layout->addWidget(m_boat, 1);
    m_happened = wrapped("happened", page);
    m_happened->setAccessibleName(tr("What the committee did last"));
    layout->addWidget(m_happened);
    m_question = wrapped("question", page);
    QFont big = m_question->font();
    big.setPointSizeF(big.pointSizeF() * kQuestionScale);
    big.setBold(true);
    m_question->setFont(big);
    layout->addWidget(m_question);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(page);
        button->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        grid->addWidget(button, i / 2, i % 2);
        m_choices.append(button);
    }
    layout->addLayout(grid);
    m_feedback = wrapped("feedback", page);
    layout->addWidget(m_feedback);
    m_result = wrapped("result", page);
    layout->addWidget(m_result);
    auto* buttons = new QHBoxLayout;
    auto* stop = new QPushButton(tr("Sto&p"), page);
    stop->setObjectName(QStringLiteral("stop"));
    stop->setAccessibleName(tr("Stop the sequence"));
    stop->setAutoDefault(false);
    connect(stop, &QPushButton::clicked, this, &StartDrillPage::backToSetup);
    buttons->addWidget(stop);
    buttons->addStretch();
    m_again = new QPushButton(tr("&Again"), page);
    m_again->setObjectName(QStringLiteral("again"));
    m_again->setAccessibleName(tr("Set up another sequence"));
    connect(m_again, &QPushButton::clicked, this, &StartDrillPage::backToSetup);
    buttons->addWidget(m_again);
    layout->addLayout(buttons);
    return page;
}

void StartDrillPage::startSequence()
{
    Options options;
    options.preparatory = m_preparatory->currentData().toString();
    options.fault = Fault(m_fault->currentData().toInt());
    options.seed = quint32(m_timer->now());
    if (m_run)
        m_run->stop();
    m_run =
        std::make_unique<SequenceRun>(options, m_speed->currentData().toInt(), *m_timer, *m_player);
    connect(m_run.get(), &SequenceRun::stepMade, this, &StartDrillPage::showStep);
    connect(m_run.get(), &SequenceRun::asked, this, &StartDrillPage::ask);
    connect(m_run.get(), &SequenceRun::finishedRun, this, &StartDrillPage::finish);
    connect(m_run.get(), &SequenceRun::answered, this, &StartDrillPage::keep);
    QList<study::Task> tasks;
    for (const Stop& stop : m_run->stops())
        tasks.append(stop.task);
    study::Round::Options roundOptions;
    roundOptions.startMs = now();
    m_round = std::make_unique<study::Round>(study::Mode::Drill, tasks, roundOptions);
    m_recorder = std::make_unique<study::Recorder>(m_store, kSource);
    m_boat->setFlying({});
    m_happened->setText(tr("The sequence is about to begin."));
    m_question->clear();
    m_feedback->clear();
    m_result->clear();
    for (QPushButton* button : std::as_const(m_choices))
        button->hide();
    m_again->hide();
    m_pages->setCurrentIndex(RunPage);
    setFocus();
    m_run->start();
}

void StartDrillPage::showStep(int step)
{
    m_boat->setFlying(m_run->flying());
    m_happened->setText(stepText(m_run->steps().at(step)));
}

void StartDrillPage::ask(const Stop& stop)
{
    m_question->setText(askText(stop.ask));
    m_feedback->clear();
    for (int i = 0; i < m_choices.size(); ++i) {
        QPushButton* button = m_choices[i];
        const bool used = i < stop.task.choices.size();
        button->setVisible(used);
        button->setEnabled(used);
        if (!used)
            continue;
        const QString text = answerText(stop.task.choices[i]);
        button->setText(QStringLiteral("%1  %2").arg(i + 1).arg(text));
        button->setAccessibleName(tr("Choice %1: %2").arg(i + 1).arg(text));
    }
}

void StartDrillPage::choose(int index)
{
    const Stop* stop = m_run ? m_run->asking() : nullptr;
    if (!stop || index < 0 || index >= stop->task.choices.size())
        return;
    const QString right = answerText(stop->task.item);
    const study::Mark mark = m_run->answer(stop->task.choices[index]);
    for (QPushButton* button : std::as_const(m_choices))
        button->hide();
    m_question->clear();
    QString feedback =
        mark.right ? tr("\u2713 Right: %1").arg(right) : tr("\u2717 The answer: %1").arg(right);
    if (!m_recorder->problem().isEmpty())
        feedback +=
            QLatin1Char(' ') + tr("This answer could not be saved: %1").arg(m_recorder->problem());
    m_feedback->setText(feedback);
}

void StartDrillPage::keep(const study::Mark& mark)
{
    // The round asks the sequence's questions in the sequence's order, so its current task is
    // the one just answered.
    m_recorder->record(*m_round, mark, now());
}

qint64 StartDrillPage::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void StartDrillPage::finish()
{
    int right = 0;
    for (const study::Mark& mark : m_run->marks())
        right += mark.right ? 1 : 0;
    m_result->setText(tr("The sequence is over. You answered %1 of %2 questions right.")
                          .arg(right)
                          .arg(m_run->marks().size()));
    m_again->show();
    m_again->setDefault(true);
    m_again->setFocus();
}

void StartDrillPage::backToSetup()
{
    if (m_run)
        m_run->stop();
    m_pages->setCurrentIndex(SetupPage);
    m_start->setFocus();
}

void StartDrillPage::leave()
{
    if (m_run)
        m_run->stop();
    m_pages->setCurrentIndex(SetupPage);
}

void StartDrillPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_pages->currentIndex() == RunPage)
            backToSetup();
        else
            emit homeRequested();
        return;
    }
    // Enter takes the default step: start on the setup, set up another once the sequence is over.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_pages->currentIndex() == SetupPage)
            startSequence();
        else if (m_run && m_run->finished())
            backToSetup();
        return;
    }
    const int choice = event->key() - Qt::Key_1;
    if (m_pages->currentIndex() == RunPage && choice >= 0 && choice < m_choices.size()) {
        choose(choice);
        return;
    }
    StudyPage::keyPressEvent(event);
}
