// Waiting in a test for what the event loop brings: a condition that does not come
// true in time fails the test, with the condition in the report.
#pragma once

#include <QtTest/QTest>

#include <gtest/gtest.h>

inline constexpr int cekaniMs = 3000;

// Runs the event loop until the condition holds; the test fails and returns when it
// does not within ms.
#define POCKEJ_NA_MS(podminka, ms)                                                                         \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(podminka); }, ms))               \
        << "Do " << (ms) << " ms nenastalo: " #podminka

#define POCKEJ_NA(podminka) POCKEJ_NA_MS(podminka, cekaniMs)
