// The method pointer every control's event is: an object with one of its
// members, called with the event's arguments; an empty one is never called.

#include "platform/core/Method.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Receiver {
    std::vector<int> Calls;
    void Take(int value) { Calls.push_back(value); }
};

TEST(Method, CallsTheMemberOfItsObjectWithTheArguments) {
    Receiver receiver;
    const TMethod<int> method(&receiver, &Receiver::Take);
    ASSERT_TRUE(method);
    method(7);
    method(8);
    EXPECT_EQ(receiver.Calls, (std::vector<int>{7, 8}));
}

TEST(Method, EmptyOrWithoutObjectIsNotCalled) {
    const TMethod<int> empty;
    const TMethod<int> withoutObject(static_cast<Receiver*>(nullptr), &Receiver::Take);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(withoutObject);
    empty(1);
    withoutObject(1);
}

}  // namespace
