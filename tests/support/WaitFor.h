#pragma once
// Waiting in a test without guessing a delay: the event loop runs until the
// condition holds or the bound passes, and the caller asserts on the result;
// an action meant for a running loop is posted to run at its next turn.

#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

template <typename Condition>
[[nodiscard]] bool WaitFor(Condition condition, int timeoutMs = 5000) {
    return QTest::qWaitFor(condition, timeoutMs);
}

// Runs the action at the next turn of an event loop: of the one running, or
// of the first one the test enters after this call (events processed outside
// any loop do not count). Chained calls run one turn after another.
inline void InTheLoop(std::function<void()> action) {
    QTimer::singleShot(0, [action = std::move(action)]() mutable {
        if (QThread::currentThread()->loopLevel() == 0)
            InTheLoop(std::move(action));
        else
            action();
    });
}
