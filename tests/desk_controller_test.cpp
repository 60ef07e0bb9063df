// The desk controller: one change at a time, one notification per finished action, and a hidden fault
// that no recorded action reveals.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "teaching/desk_controller.h"

namespace {

using namespace torvane;

struct Heard {
    UserAction action;
    ActionOrigin origin;
    std::size_t historySize;  // the history as the listener found it
    bool busy;
};

class DeskControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk.start();
        desk.onAction([this](const FinishedAction& finished) {
            heard.push_back({finished.record.action, finished.origin, desk.history().size(), desk.busy()});
        });
    }

    DeskController desk;
    std::vector<Heard> heard;
};

TEST_F(DeskControllerTest, EachActionIsHeardOnceWithItsOwnRecord) {
    desk.perform(UserAction::bwbl1);
    desk.perform(UserAction::bpoz2, ActionOrigin::Program);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].action, UserAction::bwbl1);
    EXPECT_EQ(heard[0].origin, ActionOrigin::User);
    EXPECT_EQ(heard[0].historySize, 1u);
    EXPECT_TRUE(heard[0].busy);
    EXPECT_EQ(heard[1].action, UserAction::bpoz2);
    EXPECT_EQ(heard[1].origin, ActionOrigin::Program);
    EXPECT_FALSE(desk.busy());
}

// A listener that asks for a change while it is being told of one: the change waits until the first
// notification is over, then runs and is told in turn; it never runs inside it.
TEST_F(DeskControllerTest, AChangeAskedForInsideANotificationWaitsForItsEnd) {
    std::vector<std::size_t> historyAtEachCall;
    bool asked = false;
    desk.onAction([&](const FinishedAction& finished) {
        historyAtEachCall.push_back(desk.history().size());
        if (!asked && finished.record.action == UserAction::Stneutralny1) {
            asked = true;
            desk.perform(UserAction::bwbl1);
            desk.returnToBasicState();
            // Nothing has happened yet: the desk is the one this notification tells of.
            EXPECT_EQ(desk.history().size(), historyAtEachCall.back());
            EXPECT_EQ(&desk.history().back(), &finished.record);
        }
    });
    desk.perform(UserAction::Stneutralny1);
    // St. neutralny, then bwbl1, then the return: St. neutralny and the lifted keys (none are down).
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].action, UserAction::Stneutralny1);
    EXPECT_EQ(heard[1].action, UserAction::bwbl1);
    EXPECT_EQ(heard[2].action, UserAction::Stneutralny1);
    EXPECT_EQ(heard[2].origin, ActionOrigin::Program);
    EXPECT_EQ(historyAtEachCall, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_FALSE(desk.busy());
}

TEST_F(DeskControllerTest, TheBasicStateLiftsEveryToggleKey) {
    for (const UserAction key : {UserAction::sema, UserAction::semc, UserAction::eonc}) {
        desk.perform(key);
    }
    heard.clear();
    desk.returnToBasicState();
    for (const ToggleKey key : {ToggleKey::sema, ToggleKey::semc, ToggleKey::eonc}) {
        EXPECT_FALSE(desk.simulator().panel().down(key));
    }
    ASSERT_EQ(heard.size(), 4u);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.origin, ActionOrigin::Program);
    }
}

// Arming a hidden fault records nothing and tells no action listener; "St. neutralny" is the user's own
// action and the fault stays chosen after it; the selector and "Kasuj usterki" are refused until the
// fault is revealed.
TEST_F(DeskControllerTest, AHiddenFaultIsArmedUnrecordedAndSurvivesTheBasicState) {
    std::vector<bool> hiddenHeard;
    desk.onFaultHiddenChanged([&](bool hidden) { hiddenHeard.push_back(hidden); });
    desk.hideFault(FaultKind::OpFault);
    EXPECT_TRUE(desk.faultHidden());
    EXPECT_TRUE(desk.history().empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(desk.simulator().model().selectedFault, FaultKind::OpFault);

    desk.perform(UserAction::Stneutralny1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].action, UserAction::Stneutralny1);
    EXPECT_EQ(heard[0].origin, ActionOrigin::User);
    EXPECT_EQ(desk.history().size(), 1u);
    EXPECT_EQ(desk.simulator().model().selectedFault, FaultKind::OpFault);

    for (const UserAction refused : {UserAction::rg0, UserAction::rg7, UserAction::SpeedButton2}) {
        EXPECT_FALSE(desk.accepts(refused));
        desk.perform(refused);
    }
    EXPECT_EQ(desk.history().size(), 1u);
    EXPECT_EQ(desk.simulator().model().selectedFault, FaultKind::OpFault);

    desk.perform(UserAction::bwbl1);
    desk.perform(UserAction::bpoz2);
    EXPECT_EQ(desk.simulator().model().activeFault, FaultKind::OpFault);

    desk.revealFault();
    desk.revealFault();
    EXPECT_EQ(hiddenHeard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(desk.accepts(UserAction::SpeedButton2));
    EXPECT_EQ(desk.simulator().model().selectedFault, FaultKind::OpFault);
}

// Whatever the session did, the reset leaves the desk as a program just started: the relays, and also
// what the basic state alone would leave (a key down, a hint, the train arrow). It is one action of the
// program's, heard once.
TEST_F(DeskControllerTest, TheResetLeavesTheDeskAsAtStartUp) {
    Simulator startUp;
    startUp.FormCreate();
    for (unsigned seed = 0; seed < 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        for (int i = 0; i < 40; ++i) {
            desk.perform(static_cast<UserAction>(random() % userActionCount));
        }
        // The normal run up to the train's departure, so that the arrow shows in every session.
        desk.returnToBasicState();
        for (const UserAction step : {UserAction::bwbl1, UserAction::bpoz2, UserAction::sema}) {
            desk.perform(step);
        }
        ASSERT_TRUE(desk.simulator().panel().trainArrowVisible);
        heard.clear();
        const std::size_t before = desk.history().size();

        desk.reset();
        EXPECT_TRUE(desk.simulator().model() == startUp.model());
        EXPECT_TRUE(desk.simulator().panel() == startUp.panel());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].action, UserAction::Stneutralny1);
        EXPECT_EQ(heard[0].origin, ActionOrigin::Program);
        EXPECT_EQ(desk.history().size(), before + 1);
        EXPECT_TRUE(desk.history().back().panelAfter == startUp.panel()) << "the record ends where the desk is";
    }
}

TEST_F(DeskControllerTest, TheResetKeepsAHiddenFaultChosenAndHidden) {
    desk.hideFault(FaultKind::DpFault);
    desk.perform(UserAction::bwbl1);
    desk.reset();
    EXPECT_TRUE(desk.faultHidden());
    EXPECT_EQ(desk.simulator().model().selectedFault, FaultKind::DpFault);
    EXPECT_FALSE(desk.simulator().model().wblKeyA || desk.simulator().model().stationA.Wbl);
}

TEST_F(DeskControllerTest, KeysThatAreNeverEnabledDoNothing) {
    for (const UserAction dead : {UserAction::Button1, UserAction::Button3, UserAction::Button8,
                                  UserAction::SpeedButton3, UserAction::SpeedButton4}) {
        desk.perform(dead);
    }
    EXPECT_TRUE(desk.history().empty());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
