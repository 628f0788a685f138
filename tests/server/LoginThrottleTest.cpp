#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LoginThrottle.h"
#include "RecordText.h"
#include "ServerFixture.h"

namespace {

using std::chrono::milliseconds;
using vorna::server::LoginThrottle;

// Times in milliseconds from an arbitrary start.
LoginThrottle::Clock::time_point at(long ms) {
    return LoginThrottle::Clock::time_point() + std::chrono::hours(1) + milliseconds(ms);
}

struct Attempt {
    long ms;
    bool allowed;
    bool passes = false;  // when allowed: the check's outcome
};

TEST(LoginThrottle, PausesAfterFiveFailuresAndDoublesThePause) {
    const Attempt attempts[] = {
        {0, true},      {1000, true},        {2000, true},
        {3000, true},   {4000, true},         // fifth failure: paused until 5000
        {4999, false},                        // refused without a check
        {5000, true},                         // sixth failure: paused for 2 s, until 7000
        {6999, false},  {7000, true},         // seventh: 4 s, until 11000
        {10999, false}, {11000, true, true},  // a right password ends it all
        {11001, true},  {11002, true},       {11003, true},
        {11004, true},  {11005, true},       {11006, false},  // five fresh failures pause again
        {72006, true},                                        // a minute after the pause ended: forgotten
        {72007, true},  {72008, true},       {72009, true},
        {72010, true},  // the fifth failure since it was forgotten
        {72011, false},
    };
    LoginThrottle throttle;
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.ms);
        ASSERT_EQ(throttle.begin("hero", at(a.ms)), a.allowed);
        if (a.allowed) throttle.finish("hero", a.passes, at(a.ms));
    }
    EXPECT_TRUE(throttle.isPaused("hero", at(72011)));
    EXPECT_FALSE(throttle.isPaused("other", at(72011)));
    EXPECT_TRUE(throttle.begin("other", at(72011)));
}

TEST(LoginThrottle, ABurstGetsNoMoreChecksThanFailuresLeft) {
    LoginThrottle throttle;
    throttle.begin("hero", at(0));
    throttle.finish("hero", false, at(0));
    int running = 0;
    while (throttle.begin("hero", at(10))) ++running;
    EXPECT_EQ(running, 4);
    for (int i = 0; i < running; ++i) throttle.finish("hero", false, at(20));
    EXPECT_TRUE(throttle.isPaused("hero", at(21)));
}

using Throttling = ServerFixture;

// Fills a small table with one paused account and fresh names.
void fail(LoginThrottle& throttle, const std::string& account, long ms) {
    ASSERT_TRUE(throttle.begin(account, at(ms)));
    throttle.finish(account, false, at(ms));
}

TEST(LoginThrottle, AFloodOfNewNamesKeepsThePauseOfTheGuessedAccount) {
    LoginThrottle throttle(3);
    for (long ms = 0; ms < 5; ++ms) fail(throttle, "victim", ms);  // paused until 1004
    // Each new name fails once and stays remembered, so the table is full
    // from the second on; names are pushed out, the pause is not.
    for (int i = 0; i < 10; ++i) fail(throttle, "guess" + std::to_string(i), 10 + i);
    EXPECT_TRUE(throttle.isPaused("victim", at(100)));
    EXPECT_FALSE(throttle.begin("victim", at(100)));
}

TEST(LoginThrottle, ATableFullOfPausesMakesRoomForANewName) {
    LoginThrottle throttle(2);
    for (long ms = 0; ms < 5; ++ms) fail(throttle, "first", ms);     // paused until 1004
    for (long ms = 10; ms < 15; ++ms) fail(throttle, "second", ms);  // paused until 1014
    EXPECT_TRUE(throttle.begin("newcomer", at(20)));                 // the pause ending soonest gives way
    throttle.finish("newcomer", true, at(20));
    EXPECT_FALSE(throttle.isPaused("first", at(21)));
    EXPECT_TRUE(throttle.isPaused("second", at(21)));
}

TEST_F(Throttling, GuessingPausesOnlyTheGuessedAccountAndNotAKnownLogin) {
    ASSERT_EQ(create("target", "right").state(), 0);
    ASSERT_EQ(create("bystander", "pw").state(), 0);
    ASSERT_EQ(save("bystander", "pw", recordText(8)).state(), 0);
    ASSERT_EQ(save("target", "right", recordText(9)).state(), 0);
    restart();  // nobody's login is known to this run yet
    ASSERT_EQ(read("bystander", "pw").state(), 0);

    std::atomic<int> wrong{0};
    std::atomic<int> paused{0};
    std::vector<std::thread> guessers;
    for (int t = 0; t < 8; ++t) {
        guessers.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                const Answer answer = read("target", "guess" + std::to_string(t * 100 + i));
                if (answer.state() == 2 && answer.message() == "账号或密码错误") ++wrong;
                if (answer.state() == 1 && answer.message() == "登录失败次数过多，请稍后再试") ++paused;
            }
        });
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(read("bystander", "pw").json.text("record"), recordText(8));
    for (auto& guesser : guessers) guesser.join();
    // Five before the pause, and one more per pause that ran out (1 s, 2 s, 4 s...).
    EXPECT_GE(wrong.load(), 5);
    EXPECT_LE(wrong.load(), 8);
    EXPECT_EQ(wrong.load() + paused.load(), 200);
    // Paused means not even the right password is checked: state 1, so the
    // game keeps its stored login.
    const Answer right = read("target", "right");
    EXPECT_EQ(right.state(), 1);
    EXPECT_EQ(right.message(), "登录失败次数过多，请稍后再试");
}

TEST_F(Throttling, APlayerWhoseLoginIsKnownIsNotPaused) {
    ASSERT_EQ(create("target", "right").state(), 0);
    ASSERT_EQ(save("target", "right", recordText(2)).state(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(read("target", "wrong").state(), i < 5 ? 2 : 1);
    EXPECT_EQ(read("target", "right").json.text("record"), recordText(2));
    EXPECT_EQ(save("target", "right", recordText(3)).state(), 0);
}

}  // namespace
