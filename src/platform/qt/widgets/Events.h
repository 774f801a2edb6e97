#pragma once
// Event types of the controls and the boundary at which an exception that
// leaves an event handler is caught, so that no exception ever unwinds
// through Qt's event dispatch.

#include <exception>
#include <functional>

// An event with no arguments: each control raises its own, so the handler
// knows which control it is. An empty event is not called.
using TNotifyEvent = std::function<void()>;
// The window's close query: the handler may set CanClose to false.
using TCloseQueryEvent = std::function<void(bool& CanClose)>;

// Runs one event handler, if one is set. Every exception leaving it is
// caught here and passed to the error handler; an exception not derived from
// std::exception is passed as a std::runtime_error. Returns false when the
// handler failed.
bool RaiseEvent(const std::function<void()>& call);

// Installs the handler that shows an error that left an event handler (the
// application object puts its error box here). An empty function restores the
// default, which prints the message to stderr.
void SetEventErrorHandler(std::function<void(const std::exception&)> handler);
