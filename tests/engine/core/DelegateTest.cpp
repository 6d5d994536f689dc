/*
 * Checks when two delegates compare equal and which function a call reaches, for free functions,
 * members, virtual members and lambdas. Calls leave their mark in a hit counter or a captured
 * variable, so the value read afterwards tells which body ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"

namespace {

struct Target {
    int hits = 0;
    void Hit(float v) { hits += static_cast<int>(v); }
    void Other(float) { hits -= 1; }
    virtual ~Target() = default;
    virtual void Virt(float) { hits += 100; }
};
struct Derived : Target {
    void Virt(float) override { hits += 1000; }
};

void Free(float) {}

TEST(DelegateTest, EqualityIsObjectAndMethod) {
    Target a, b;
    using D = eng::Delegate<void(float)>;
    EXPECT_EQ(D(&a, &Target::Hit), D(&a, &Target::Hit));
    EXPECT_FALSE(D(&a, &Target::Hit) == D(&b, &Target::Hit));
    EXPECT_FALSE(D(&a, &Target::Hit) == D(&a, &Target::Other));
    EXPECT_EQ(D(&Free), D(&Free));
    EXPECT_EQ(D(&a, &Target::Hit).Target(), &a);
    D(&a, &Target::Hit)(3.0f);
    EXPECT_EQ(a.hits, 3);
}

TEST(DelegateTest, VirtualMethodsDispatchAndCompare) {
    Derived d;
    using D = eng::Delegate<void(float)>;
    // The method is named through the base, so 1000 in hits rather than 100 shows that the call
    // still dispatched to the override in Derived.
    D call(static_cast<Target*>(&d), &Target::Virt);
    call(0.0f);
    EXPECT_EQ(d.hits, 1000);
    EXPECT_EQ(call, D(static_cast<Target*>(&d), &Target::Virt));
}

TEST(DelegateTest, LambdasEqualOnlyTheirCopies) {
    int n = 0;
    auto a = eng::Delegate<void(float)>::FromLambda([&](float) { ++n; });
    auto copy = a;
    // The same text as a, but each lambda expression has its own closure type, so only the copy
    // may compare equal.
    auto b = eng::Delegate<void(float)>::FromLambda([&](float) { ++n; });
    EXPECT_EQ(a, copy);
    EXPECT_FALSE(a == b);
    copy(0.0f);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(static_cast<bool>(eng::Delegate<void(float)>()));
}

} // namespace
