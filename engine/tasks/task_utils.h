#pragma once
// Everything for writing asynchronous code in one include: completed tasks, Delay and NextFrame,
// WhenAll, WhenAny and Forget.
#include "engine/tasks/completed_task.h"
#include "engine/tasks/delay.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/when_all.h"
#include "engine/tasks/when_any.h"
