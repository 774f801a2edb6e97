#pragma once
// Another program holding the X11 clipboard (tintora-test-clipboard-owner),
// for the tests that read it: started in a mode, it holds the selection
// when Start returns; what it saw is counted from its output.

#include <QProcess>
#include <QStringList>

#include "WaitFor.h"

class TClipboardOwnerProcess {
public:
    ~TClipboardOwnerProcess() {
        if (FProcess.state() == QProcess::NotRunning) return;
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    // True once the owner holds the clipboard.
    [[nodiscard]] bool Start(const QString& mode, const QString& argument = {}) {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral(TINTORA_CLIPBOARD_OWNER), {mode, argument});
        return WaitFor([&] { return Lines().contains(QStringLiteral("owner")); });
    }
    // Lets a held owner answer.
    void Release() {
        FProcess.write("go\n");
        FProcess.waitForBytesWritten(1000);
    }
    // How many times the owner printed `line` so far ("request", "data").
    int Count(const QString& line) { return static_cast<int>(Lines().count(line)); }

private:
    QStringList Lines() {
        FOutput += QString::fromLatin1(FProcess.readAllStandardOutput());
        return FOutput.split(u'\n', Qt::SkipEmptyParts);
    }
    QProcess FProcess;
    QString FOutput;
};
