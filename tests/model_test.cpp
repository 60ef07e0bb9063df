#include <gtest/gtest.h>

#include "actions/simulator.h"

using namespace torvane;

TEST(Smoke, NormalRunFromAToB) {
    Simulator s;
    s.FormCreate();
    s.bwbl1Click();
    s.bpoz2Click();
    EXPECT_TRUE(s.model().stationA.Op);
    EXPECT_TRUE(s.model().stationA.Pwl);
    s.clickToggle(ToggleKey::sema);
    s.clickToggle(ToggleKey::sema);
    s.clickToggle(ToggleKey::semc);
    s.clickToggle(ToggleKey::eonc);
    s.clickToggle(ToggleKey::eonc);
    s.Button7Click();
    s.Button6Click();
    BlockModel basic;
    resetRelays(basic);
    EXPECT_EQ(s.model().stationA, basic.stationA);
    EXPECT_EQ(s.model().stationB, basic.stationB);
}
