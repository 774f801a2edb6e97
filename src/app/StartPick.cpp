/*
 * Runs a screen pick to its end before the window shows, then hands the result to the window. The
 * picker's callbacks fill one local result and quit a local event loop, so the caller sees a plain
 * blocking call. The result is applied in a second step, which a caller that only prints can leave
 * out.
 */
#include "app/StartPick.h"

#include <QEventLoop>
#include <QTimer>

#include "form/qt/HSVWindow.h"
#include "form/qt/SampleMenu.h"
#include "platform/qt/desktop/Application.h"
#include "platform/qt/desktop/ColorPicker.h"

TStartPick PickBeforeShowing(TColorPicker& picker, const THSVWindow& window) {
    TStartPick pick;
    // Tells an answer given inside Start() from one still to come: quitting a loop that is not yet
    // running has no effect, so entering it afterwards would wait for an answer already given.
    bool answered = false;
    QEventLoop loop;
    const auto answer = [&](TStartPick::TResult result) {
        pick.Result = result;
        answered = true;
        loop.quit();
    };
    picker.OnPicked = [&](TColor color) {
        pick.Color = color;
        answer(TStartPick::TResult::Picked);
    };
    picker.OnCancelled = [&] { answer(TStartPick::TResult::Cancelled); };
    picker.OnFailed = [&](const QString& message) {
        pick.Message = message;
        answer(TStartPick::TResult::Failed);
    };
    picker.SetCodeText([&window](TColor color) { return window.CodeText(color); });
    picker.Start();
    // A picker that cannot be reached answers at once.
    if (!answered) Application->ExecBeforeShow(loop);
    // The callbacks refer to this function's locals, and the picker outlives the call.
    picker.OnPicked = nullptr;
    picker.OnCancelled = nullptr;
    picker.OnFailed = nullptr;
    if (!answered) pick = TStartPick{};  // ended by a request to end
    return pick;
}

void TakeStartPick(const TStartPick& pick, THSVWindow& window) {
    switch (pick.Result) {
        case TStartPick::TResult::Picked:
            window.Behaviour().SetStartTextColor(pick.Color);
            window.SampleMenu()->CopyPickedColor(pick.Color);
            break;
        // The message is copied into the lambda because `pick` may be gone when the timer fires.
        case TStartPick::TResult::Failed:
            // Once the event loop runs, the window is up.
            QTimer::singleShot(0, &window,
                               [&window, message = pick.Message] { window.SampleMenu()->ShowMessage(message); });
            break;
        case TStartPick::TResult::Cancelled: break;
    }
}
