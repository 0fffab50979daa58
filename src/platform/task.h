#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {

// How an asynchronous step of an outside service ended.
enum class TaskStatus { Completed, Faulted, Canceled };

const char* TaskStatusName(TaskStatus status);

// The end of a step that answers a value: the value when completed, the
// reason when faulted, neither when canceled.
template <class T>
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    T value{};
    std::string error;

    static TaskResult Completed(T value) { return {TaskStatus::Completed, std::move(value), {}}; }
    static TaskResult Faulted(std::string error) { return {TaskStatus::Faulted, T{}, std::move(error)}; }
    static TaskResult Canceled() { return {TaskStatus::Canceled, T{}, {}}; }
};

// Continuations run on the main thread (MainThreadQueue).
using StepDone = std::function<void(TaskStatus)>;
template <class T>
using ResultDone = std::function<void(const TaskResult<T>&)>;

}  // namespace platform
