#pragma once
// The sources of generated tasks: hoists to make and read (a drill, or the exam paper of an exam
// number) and groups for the signal lamp.

#include "study/examnumber.h"
#include "study/lampgroups.h"
#include "study/task.h"

#include <QList>

class QRandomGenerator;

namespace study {

/** `count` hoist tasks made up anew, making and reading taking turns, making first. */
QList<Task> hoistTasks(QRandomGenerator& random, int count);
/** The hoist exam's paper of `number`: the same number gives the same paper. */
QList<Task> hoistExamTasks(ExamNumber number);
/** `count` groups of `characters` for the lamp to send. */
QList<Task> lampTasks(drill::Characters characters, QRandomGenerator& random, int count,
                      int length = drill::kGroupLength);

} // namespace study
