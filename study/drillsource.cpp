#include "study/drillsource.h"

#include "study/hoistquestions.h"

#include <QRandomGenerator>

namespace study {

namespace {

QList<Task> tasksOf(const QList<hoistdrill::Question>& questions)
{
    QList<Task> tasks;
    for (const hoistdrill::Question& question : questions)
        tasks.append(hoistTask(question));
    return tasks;
}

} // namespace

QList<Task> hoistTasks(QRandomGenerator& random, int count)
{
    return tasksOf(hoistdrill::generateSet(random, count));
}

QList<Task> hoistExamTasks(ExamNumber number)
{
    return tasksOf(hoistdrill::examPaper(number.value()));
}

QList<Task> lampTasks(drill::Characters characters, QRandomGenerator& random, int count, int length)
{
    QList<Task> tasks;
    for (int i = 0; i < count; ++i)
        tasks.append(groupTask(Kind::ReadLamp, drill::randomGroup(characters, random, length)));
    return tasks;
}

} // namespace study
