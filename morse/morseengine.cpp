#include "morse/morseengine.h"

#include "morse/enginetimer.h"
#include "morse/morsesounder.h"
#include "morse/morsetiming.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace {

// Qt's precise timer on the thread that runs the windows.
class QtEngineTimer : public EngineTimer
{
public:
    QtEngineTimer()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The call may start the timer again: it is moved out first.
            const std::function<void()> done = std::exchange(m_done, {});
            if (done)
                done();
        });
        m_clock.start();
    }

    void start(int ms, std::function<void()> done) override
    {
        m_done = std::move(done);
        m_timer.start(std::max(0, ms));
    }

    void stop() override
    {
        m_timer.stop();
        m_done = {};
    }

    qint64 now() const override { return m_clock.elapsed(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::function<void()> m_done;
};

constexpr char kDah = '0';
constexpr char kDit = '1';

bool isElement(char c)
{
    return c == kDah || c == kDit;
}

} // namespace

std::unique_ptr<EngineTimer> makeQtEngineTimer()
{
    return std::make_unique<QtEngineTimer>();
}

MorseEngine::MorseEngine(std::unique_ptr<EngineTimer> timer, QObject* parent)
    : QObject(parent), m_timer(timer ? std::move(timer) : std::make_unique<QtEngineTimer>())
{
}

MorseEngine::~MorseEngine() = default;

MorseEngine& MorseEngine::shared()
{
    static MorseEngine engine;
    return engine;
}

void MorseEngine::setTimer(std::unique_ptr<EngineTimer> timer)
{
    m_timer->stop();
    m_timerOwner = 0;
    m_stackDue.reset();
    m_priorityDue.reset();
    m_timer = timer ? std::move(timer) : std::make_unique<QtEngineTimer>();
}

morse::Timeline MorseEngine::timeline(const Presentation& presentation,
                                      const MorseSettings& settings)
{
    morse::Sending sending;
    sending.wpm = settings.wpm;
    sending.letterSpacingWpm = settings.effectiveWpm;
    sending.handSent = presentation.handSentSeed.has_value();
    sending.seed = presentation.handSentSeed.value_or(0);
    return morse::timeline(presentation.words, sending, presentation.frame);
}

MorseEngine::Entry MorseEngine::entry(quint64 id, MorseSounder& voice, Presentation presentation)
{
    Entry e;
    e.id = id;
    e.voice = &voice;
    for (qsizetype w = 0; w < presentation.words.size(); ++w)
        for (const morse::Pattern& p : presentation.words[w]) {
            e.patterns << p;
            e.wordOf << int(w);
        }
    e.presentation = std::move(presentation);
    return e;
}

void MorseEngine::present(MorseSounder& voice, Presentation presentation)
{
    Entry e = entry(m_nextId++, voice, std::move(presentation));
    if (e.presentation.priority) {
        takePriority(std::move(e));
        return;
    }
    const bool soundPlays = !m_stack.empty() && (m_stack.back().stage == Stage::Sound ||
                                                 m_stack.back().stage == Stage::Silence);
    m_waiting.push_back(std::move(e));
    // While a sound plays the request waits for the next pause, as does one made from inside a
    // step of the engine (a window's answer to one of its signals); with nothing on the stack to
    // reach a pause, a step is put off until the engine's code has left the call stack.
    if (soundPlays || m_inStep) {
        if (m_timerOwner == 0 && !m_stackDue) {
            m_stackDue = m_timer->now();
            arm();
        }
        return;
    }
    takeWaiting();
    if (m_timerOwner == 0)
        step();
}

void MorseEngine::take(Entry entry)
{
    for (Entry& below : m_stack)
        below.cut = true;
    const quint64 id = entry.id;
    m_stack.push_back(std::move(entry));
    if (Entry* e = find(id)) {
        // Nothing to play, or cut short before it began: it shows and finishes.
        if (e->cut || e->patterns.isEmpty() || e->patterns.front().isEmpty())
            e->stage = Stage::Done;
        e->voice->clearText();
        if (auto show = e->presentation.onShow)
            show();
    }
}

void MorseEngine::takeWaiting()
{
    while (!m_waiting.empty()) {
        Entry entry = std::move(m_waiting.front());
        m_waiting.pop_front();
        take(std::move(entry));
    }
}

MorseEngine::Entry* MorseEngine::find(quint64 id)
{
    const auto it =
        std::find_if(m_stack.begin(), m_stack.end(), [id](const Entry& e) { return e.id == id; });
    return it == m_stack.end() ? nullptr : &*it;
}

// The engine keeps one timer for two lines of time: the stack's next step and the priority
// presentation's next segment. It is set for whichever is due first.
void MorseEngine::arm()
{
    std::optional<qint64> due = m_stackDue;
    if (m_priorityDue && (!due || *m_priorityDue < *due))
        due = m_priorityDue;
    if (!due) {
        m_timer->stop();
        return;
    }
    m_timer->start(int(std::max<qint64>(0, *due - m_timer->now())), [this] { onTick(); });
}

void MorseEngine::onTick()
{
    const qint64 now = m_timer->now();
    if (m_priorityDue && *m_priorityDue <= now) {
        m_priorityDue.reset();
        advancePriority();
    }
    if (m_stackDue && *m_stackDue <= m_timer->now()) {
        m_stackDue.reset();
        const quint64 owner = std::exchange(m_timerOwner, 0);
        if (owner != 0)
            onTimer(owner);
        else
            step(); // a step put off until no code of the engine is on the stack
    }
    arm();
}

void MorseEngine::startTimer(int ms, quint64 owner)
{
    startTimerAt(m_timer->now() + std::max(0, ms), owner);
}

void MorseEngine::startTimerAt(qint64 due, quint64 owner)
{
    m_timerOwner = owner;
    m_stackDue = due;
    arm();
}

void MorseEngine::stopTimer()
{
    m_timerOwner = 0;
    m_stackDue.reset();
    arm();
}

bool MorseEngine::muted(const Entry& e) const
{
    return m_priority && m_priority->voice != e.voice;
}

void MorseEngine::tellWord(Entry& e, int word)
{
    if (word == e.word)
        return;
    e.word = word;
    if (e.presentation.onWord)
        e.presentation.onWord(word);
}

void MorseEngine::onTimer(quint64 owner)
{
    Entry* e = find(owner);
    if (e && e->stage == Stage::Sound) {
        const morse::Pattern& p = e->patterns.at(e->pattern);
        qint64 due = 0;
        if (e->recorded) {
            due = m_timer->now() + e->voice->pauseMs(p.at(e->element) == kDah);
        } else if (e->cut && e->timeline.value(e->segment + 1).mark == morse::Mark::ElementGap) {
            // Cut inside a character: a character gap after the element.
            const MorseSettings& s = *e->timedWith;
            due = e->startedAt + e->ends[e->segment] +
                  std::lround(morsetiming::standard(s.wpm, s.effectiveWpm).characterGapMs);
        } else {
            due = e->startedAt + e->ends.value(e->segment + 1, e->ends[e->segment]);
        }
        e->stage = Stage::Pause;
        startTimerAt(due, owner);
        if (!e->recorded) {
            m_inStep = true;
            e->voice->setLamp(false);
            m_inStep = false;
        }
        // A pause begins: what was asked for meanwhile is taken now.
        takeWaiting();
        if (m_timerOwner == 0)
            step(); // the pause's presentation was stopped meanwhile
        return;
    }
    if (e && e->stage == Stage::Pause) {
        e->stage = Stage::PauseDone;
        if (e->recorded) {
            m_inStep = true;
            e->voice->setLamp(false);
            m_inStep = false;
        }
    } else if (e && e->stage == Stage::Silence) {
        e->stage = Stage::ElementDone;
    }
    step();
}

bool MorseEngine::moreElements(const Entry& e) const
{
    if (e.element + 1 < e.patterns.at(e.pattern).size())
        return true;
    return e.pattern + 1 < e.patterns.size();
}

void MorseEngine::step()
{
    if (m_timerOwner == 0)
        m_stackDue.reset(); // a step put off is taken now
    // Takes steps until one runs on the timer, or nothing is left.
    while (m_timerOwner == 0) {
        if (m_stack.empty()) {
            if (m_waiting.empty()) {
                m_stackDue.reset();
                arm();
                if (!m_priority)
                    emit idle();
                return;
            }
            takeWaiting();
            continue;
        }
        Entry& top = m_stack.back();
        switch (top.stage) {
        case Stage::Fresh:
            // Cut short before its first element (another was taken after it): nothing plays.
            if (top.cut)
                top.stage = Stage::Done;
            else
                startElement(top);
            break;
        case Stage::PauseDone:
            if (top.recorded)
                startSilence(top);
            else
                top.stage = Stage::ElementDone;
            break;
        case Stage::ElementDone:
            if (!top.cut && moreElements(top))
                startElement(top);
            else
                top.stage = Stage::Done;
            break;
        case Stage::Done:
            finishTop();
            break;
        case Stage::Sound:
        case Stage::Pause:
        case Stage::Silence:
            // Its timer was stopped from outside: the element counts as over.
            top.stage = Stage::ElementDone;
            break;
        }
    }
}

// Finds the synthesised element `element` (counted over the whole presentation) on the entry's
// timeline, building the timeline first when there is none yet or the voice's settings changed:
// then the element starts now and the boundaries after it keep their places from there on.
void MorseEngine::timeElement(Entry& e, int element)
{
    const MorseSettings& settings = e.voice->settings();
    if (!e.timedWith || !(*e.timedWith == settings)) {
        e.timedWith = settings;
        e.timeline = timeline(e.presentation, settings);
        e.ends.clear();
        qint64 at = 0;
        for (const morse::Segment& s : e.timeline)
            e.ends << (at += s.durationMs);
        e.segment = -1;
    }
    int lit = -1;
    qsizetype found = -1;
    for (qsizetype i = 0; i < e.timeline.size() && found < 0; ++i)
        if (e.timeline[i].lit && ++lit == element)
            found = i;
    const bool fresh = e.segment < 0;
    e.segment = found;
    if (fresh && found >= 0)
        e.startedAt = m_timer->now() - (found > 0 ? e.ends[found - 1] : 0);
}

void MorseEngine::startElement(Entry& e)
{
    int pattern = e.pattern;
    int element = e.element + 1;
    if (e.stage == Stage::Fresh) {
        pattern = 0;
        element = 0;
    } else if (element >= e.patterns.at(pattern).size()) {
        ++pattern;
        element = 0;
    }
    // A pattern of anything but dahs and dits (" ", no Morse) plays nothing.
    if (pattern >= e.patterns.size() || e.patterns.at(pattern).isEmpty() ||
        !isElement(e.patterns.at(pattern).at(element))) {
        e.stage = Stage::Done;
        return;
    }
    if (pattern != e.pattern)
        e.voice->clearText();
    e.pattern = pattern;
    e.element = element;
    const morse::Pattern& p = e.patterns.at(pattern);
    const quint64 id = e.id;
    MorseSounder* voice = e.voice;
    e.stage = Stage::Sound;
    e.recorded = voice->settings().recorded;
    int toneMs = 0; // recorded: the file's own
    if (!e.recorded) {
        int before = element;
        for (int i = 0; i < pattern; ++i)
            before += int(e.patterns.at(i).size());
        timeElement(e, before);
        toneMs = e.timeline.value(e.segment).durationMs;
    }
    m_inStep = true;
    if (element == 0)
        tellWord(e, e.wordOf.at(pattern));
    const int ms =
        voice->startElement(p.at(element) == kDah, element + 1 == p.size(), muted(e), toneMs);
    m_inStep = false;
    Entry* still = find(id);
    if (!still)
        return;
    if (still->recorded || still->segment < 0)
        startTimer(ms, id);
    else
        startTimerAt(still->startedAt + still->ends[still->segment], id);
}

void MorseEngine::startSilence(Entry& e)
{
    e.stage = Stage::Silence;
    const quint64 id = e.id;
    m_inStep = true;
    const int ms = e.voice->startSilence(muted(e));
    m_inStep = false;
    if (find(id))
        startTimer(ms, id);
}

void MorseEngine::finishTop()
{
    Entry done = std::move(m_stack.back());
    m_stack.pop_back();
    done.voice->setLamp(false);
    m_inStep = true;
    if (done.presentation.onFinish)
        done.presentation.onFinish();
    m_inStep = false;
    emit presentationFinished();
}

void MorseEngine::takePriority(Entry entry)
{
    if (m_priority)
        finishPriority(true); // one priority presentation at a time: the new one replaces it
    const MorseSettings settings = entry.voice->settings();
    entry.timedWith = settings;
    entry.timeline = timeline(entry.presentation, settings);
    qint64 at = 0;
    for (const morse::Segment& s : entry.timeline)
        entry.ends << (at += s.durationMs);
    entry.startedAt = m_timer->now();
    entry.stage = Stage::Sound;
    entry.pattern = -1; // counts the characters begun
    m_priority = std::move(entry);
    m_inStep = true;
    m_priority->voice->clearText();
    if (auto show = m_priority->presentation.onShow)
        show();
    m_inStep = false;
    if (m_priority)
        advancePriority();
}

// Moves the priority presentation on to its next segment: lit, it shows and sounds an element;
// dark, the lamp goes out. Past the last segment, or cut short, it finishes.
void MorseEngine::advancePriority()
{
    Entry& e = *m_priority;
    const qsizetype at = ++e.segment;
    if (at >= e.timeline.size() || e.cut) {
        finishPriority(true);
        arm();
        return;
    }
    const morse::Segment s = e.timeline[at];
    const quint64 id = e.id;
    MorseSounder* voice = e.voice;
    m_priorityDue = e.startedAt + e.ends[at];
    // The window hears of each step and may stop the presentation meanwhile: nothing of the
    // entry is used after a call out unless it is still there.
    const auto still = [this, id] { return m_priority && m_priority->id == id; };
    m_inStep = true;
    if (s.lit) {
        const morse::Mark before = at > 0 ? e.timeline[at - 1].mark : morse::Mark::WordGap;
        const bool last = e.timeline.value(at + 1).mark != morse::Mark::ElementGap;
        if (at == 0 || before != morse::Mark::ElementGap) {
            ++e.pattern;
            voice->clearText();
            if (still())
                tellWord(*m_priority, m_priority->wordOf.value(m_priority->pattern, e.word));
        }
        if (still())
            voice->startElement(s.mark == morse::Mark::Dah, last, false, s.durationMs);
    } else {
        voice->setLamp(false);
    }
    m_inStep = false;
    if (still())
        arm();
}

void MorseEngine::finishPriority(bool tell)
{
    Entry done = std::move(*m_priority);
    m_priority.reset();
    m_priorityDue.reset();
    done.voice->setLamp(false);
    if (!tell)
        return;
    m_inStep = true;
    if (done.presentation.onFinish)
        done.presentation.onFinish();
    m_inStep = false;
    emit presentationFinished();
}

void MorseEngine::cutShort(const MorseSounder& voice)
{
    for (Entry& e : m_stack)
        if (e.voice == &voice)
            e.cut = true;
    for (Entry& e : m_waiting)
        if (e.voice == &voice)
            e.cut = true;
    if (m_priority && m_priority->voice == &voice)
        m_priority->cut = true;
}

void MorseEngine::stop(MorseSounder& voice)
{
    std::vector<Presentation> ended;
    const auto take = [&](auto& list) {
        for (auto it = list.begin(); it != list.end();) {
            if (it->voice == &voice) {
                if (it->id == m_timerOwner)
                    stopTimer();
                ended.push_back(std::move(it->presentation));
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    };
    take(m_stack);
    take(m_waiting);
    if (m_priority && m_priority->voice == &voice) {
        ended.push_back(std::move(m_priority->presentation));
        m_priority.reset();
        m_priorityDue.reset();
        arm();
    }
    if (ended.empty())
        return;
    voice.setLamp(false);
    // The last asked for finishes first, as they would have come off the stack.
    for (auto it = ended.rbegin(); it != ended.rend(); ++it)
        if (it->onFinish)
            it->onFinish();
    emit presentationFinished();
    if (m_timerOwner == 0 && !m_inStep)
        step();
}

void MorseEngine::forget(const MorseSounder& voice)
{
    const auto mine = [&](const Entry& e) { return e.voice == &voice; };
    if (std::any_of(m_stack.begin(), m_stack.end(),
                    [&](const Entry& e) { return mine(e) && e.id == m_timerOwner; }))
        stopTimer();
    std::erase_if(m_stack, mine);
    std::erase_if(m_waiting, mine);
    if (m_priority && mine(*m_priority)) {
        m_priority.reset();
        m_priorityDue.reset();
        arm();
    }
    if (m_timerOwner == 0 && !m_inStep) {
        // Moves on from a timer event, never from inside the destructor that forgets.
        m_stackDue = m_timer->now();
        arm();
    }
}

bool MorseEngine::isBusy(const MorseSounder& voice) const
{
    const auto mine = [&](const Entry& e) { return e.voice == &voice; };
    return std::any_of(m_stack.begin(), m_stack.end(), mine) ||
           std::any_of(m_waiting.begin(), m_waiting.end(), mine) ||
           (m_priority && mine(*m_priority));
}
