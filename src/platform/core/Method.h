#pragma once
// A method pointer: an object together with one of its member functions, the
// way every event of the window and the colour model's listener is wired.
// An empty method pointer is never called.

#include <functional>
#include <utility>

template <class... Args>
class TMethod {
public:
    TMethod() = default;

    template <class T>
    TMethod(T* object, void (T::*member)(Args...))
        : FCall(object && member
                    ? TCall([object, member](Args... args) { (object->*member)(std::forward<Args>(args)...); })
                    : TCall()) {}

    // Any callable, for the platform's own wiring and for tests. The
    // requires clause keeps TMethod itself out, so that copies and moves take
    // the copy and move constructors (clang-tidy 14 sees only enable_if do
    // that).
    // NOLINTBEGIN(bugprone-forwarding-reference-overload)
    template <class F>
    requires std::is_invocable_r_v<void, F, Args...> &&
        (!std::is_same_v<std::decay_t<F>, TMethod>)explicit TMethod(F&& f)
        : FCall(std::forward<F>(f)) {}
    // NOLINTEND(bugprone-forwarding-reference-overload)

    explicit operator bool() const { return static_cast<bool>(FCall); }

    // Calls the method if one is set; does nothing otherwise.
    void operator()(Args... args) const {
        if (FCall) FCall(std::forward<Args>(args)...);
    }

private:
    using TCall = std::function<void(Args...)>;
    TCall FCall;
};
