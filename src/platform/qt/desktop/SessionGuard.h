#pragma once
// This platform's log-off and shut-down: the session manager's commit-data
// request and the signals SIGTERM, SIGHUP and SIGINT. A signal only writes a
// byte into a pipe; the close request itself runs later from the event loop.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

class TSessionGuard : public QObject {
public:
    // closeRequest: a request to end (the application's RequestEnd).
    // commitData: the close question for the session manager; returns false
    // when it failed, which cancels the log-off. Before it shows an error it
    // calls its argument, which asks the session manager for interaction.
    using TCommitData = std::function<bool(const std::function<bool()>& askInteraction)>;
    TSessionGuard(std::function<void()> closeRequest, TCommitData commitData);
    // From then on the signals are absorbed: a request to end that arrives
    // during the shut-down changes nothing.
    ~TSessionGuard() override;

private:
    void ReadSignals();

    std::function<void()> FCloseRequest;
    TCommitData FCommitData;
    std::unique_ptr<QSocketNotifier> FNotifier;
};
