#pragma once
// Event types of the controls and the boundary at which an exception that
// leaves an event handler is caught, so that no exception ever unwinds
// through Qt's event dispatch.

#include <QObject>
#include <exception>
#include <functional>

#include "platform/core/Method.h"

// Handler signature void(QObject* Sender).
using TNotifyEvent = TMethod<QObject*>;
// Handler signature void(QObject* Sender, bool& CanClose).
using TCloseQueryEvent = TMethod<QObject*, bool&>;

// Runs one event handler. Every exception leaving it is caught here and
// passed to the error handler; an exception not derived from std::exception
// is passed as a std::runtime_error. Returns false when the handler failed.
bool RaiseEvent(const std::function<void()>& call);

// Installs the handler that shows an error that left an event handler (the
// application object puts its error box here). An empty function restores the
// default, which prints the message to stderr.
void SetEventErrorHandler(std::function<void(const std::exception&)> handler);
