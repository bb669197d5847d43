// The oxygen and food consumption boxes: the length rule, the months read from the start
// of the entry and brought into 0..100 (an entry without a number is refused), the rate
// that follows, and a setting of 0 shown as disabled.
#include "OperatorTest.h"
#include "support/StationTestAccess.h"

#include <cstring>

namespace {

using stationtest::OperatorTest;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ConsumptionBoxes : public OperatorTest {};

TEST_F(ConsumptionBoxes, EntriesSetTheMonthsAndTheRate) {
    ASSERT_TRUE(LoadStation());
    struct Case {
        DWORD key; // O or F, with SHIFT
        const char* typed;
        int answer;    // 1 accepted, 0 refused
        double months; // the setting afterwards
        const char* why;
    };
    // All rows run on one station, so each setting carries over to the next row of the same key.
    // "abc" leaves 2 because "2.5" set it just before, and the food stays at the loaded 6 until
    // "24". A row moved or added can change what later rows must expect.
    const Case cases[] = {
        {OAPI_KEY_O, "", 0, 6, "nothing typed"},
        {OAPI_KEY_O, "12345", 0, 6, "five characters"},
        {OAPI_KEY_O, "150", 1, 100, "above the longest setting"},
        {OAPI_KEY_O, "-3", 1, 0, "negative switches consumption off"},
        {OAPI_KEY_O, "12", 1, 12, "a plain number"},
        {OAPI_KEY_O, "2.5", 1, 2, "the fraction is dropped"},
        {OAPI_KEY_O, "abc", 0, 2, "no number: a typo keeps the setting"},
        {OAPI_KEY_O, " -", 0, 2, "a sign without digits"},
        {OAPI_KEY_F, "x12", 0, 6, "text before the number"},
        {OAPI_KEY_O, "0", 1, 0, "zero switches consumption off"},
        {OAPI_KEY_F, "24", 1, 24, "the food box sets the food"},
        {OAPI_KEY_F, "9999", 1, 100, "four characters, above the longest"},
    };
    for (const Case& c : cases) {
        // A known text in the message line, so that any message posted by the box would show.
        std::strcpy(StationTestAccess::MessageLine(*station), "before");
        // The reserve that this key must leave alone.
        const double otherMonths =
            c.key == OAPI_KEY_O ? station->Food().Months() : station->Oxygen().Months();
        ASSERT_EQ(Press(c.key, true), 0) << c.why;
        EXPECT_EQ(host.TypeText(c.typed), c.answer) << c.why;
        if (c.answer == 0) {
            // The box must also be closed here, as an open one would keep the next row's key from
            // the station.
            EXPECT_TRUE(host.Escape()) << "a refused entry leaves the box open";
        }

        const bool oxygen = c.key == OAPI_KEY_O;
        const double months = oxygen ? station->Oxygen().Months() : station->Food().Months();
        const double rate = oxygen ? station->Oxygen().Rate() : station->Food().Rate();
        const double perMonth = oxygen ? kOxygenRatePerMonth : kFoodRatePerMonth;
        EXPECT_EQ(months, c.months) << c.why;
        // The rate is the one-month rate divided by the whole months: "2.5" divides by 2. A
        // setting of 0 means a rate of 0, not a division by zero.
        EXPECT_DOUBLE_EQ(rate, c.months > 0 ? perMonth / c.months : 0) << c.why;
        EXPECT_EQ(oxygen ? station->Food().Months() : station->Oxygen().Months(), otherMonths)
            << c.why;
        EXPECT_EQ(Message(), "before") << "no message: " << c.why;
    }
}

TEST_F(ConsumptionBoxes, TypedMonthsGiveTheRateOfLoadedMonths) {
    ASSERT_TRUE(LoadStation({"CFG_MONTH_O2 12", "CFG_MONTH_FOOD 12"}));
    // Kept as plain numbers, because the station is loaded anew below.
    const double loadedO2Rate = station->Oxygen().Rate();
    const double loadedFoodRate = station->Food().Rate();

    // Loads without the two settings, so that the 12 months can only come from the boxes.
    ASSERT_TRUE(LoadStation());
    ASSERT_EQ(Press(OAPI_KEY_O, true), 0);
    ASSERT_EQ(host.TypeText("12"), 1);
    ASSERT_EQ(Press(OAPI_KEY_F, true), 0);
    ASSERT_EQ(host.TypeText("12"), 1);
    EXPECT_DOUBLE_EQ(station->Oxygen().Rate(), loadedO2Rate);
    EXPECT_DOUBLE_EQ(station->Food().Rate(), loadedFoodRate);
}

TEST_F(ConsumptionBoxes, DisabledReserveIsShownSo) {
    ASSERT_TRUE(LoadStation());
    ASSERT_EQ(Press(OAPI_KEY_O, true), 0);
    // A negative entry is accepted and brought up to 0, the setting that the pages must show as
    // disabled.
    ASSERT_EQ(host.TypeText("-3"), 1);

    ASSERT_EQ(Press(OAPI_KEY_F8), 1);
    EXPECT_TRUE(HudContains("Current O2 consumption setting in month: 0  (SHF+O to change)"));
    ASSERT_EQ(Press(OAPI_KEY_F7), 1);
    EXPECT_TRUE(HudContains("O2 consumption disabled, see config"));
    // Food keeps its loaded setting, so only the oxygen may be shown as disabled.
    EXPECT_FALSE(HudContains("Food consumption disabled"));
}

} // namespace
