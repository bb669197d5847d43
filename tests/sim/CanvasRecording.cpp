// The HUD canvas records what the module draws through the GDI calls: each text with
// the colour and alignment in force, per frame. On Windows the calls are the real GDI
// ones on the canvas's device context; elsewhere they reach the canvas directly.
#include "sim/Canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(CanvasRecording, TextsCarryTheStateInForce) {
    sim::Canvas canvas;
    canvas.BeginFrame();
    HDC dc = canvas.Dc();
    TextOutA(dc, 1, 2, "first", 5); // the HUD colour, left aligned
    EXPECT_EQ(SetTextColor(dc, RGB(255, 0, 0)), sim::Canvas::kDefaultColour);
    SetTextAlign(dc, TA_CENTER);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 512, 40, "centred in red", 14);
    SetTextAlign(dc, TA_LEFT);
    TextOutA(dc, 3, 60, "cut at the count", 6);
    TextOutA(dc, 3, 80, "stops\0at the terminator", 20);
    TextOutA(dc, 3, 100, "", 0);
    TextOutA(dc, 3, 120, "caf\xe9 \xb0", 6); // bytes of the ANSI code page stay as given
    canvas.EndFrame();

    const struct {
        int x, y;
        COLORREF colour;
        unsigned align;
        const char* text;
    } expected[] = {
        {1, 2, sim::Canvas::kDefaultColour, TA_LEFT, "first"},
        {512, 40, RGB(255, 0, 0), TA_CENTER, "centred in red"},
        {3, 60, RGB(255, 0, 0), TA_LEFT, "cut at"},
        {3, 80, RGB(255, 0, 0), TA_LEFT, "stops"},
        {3, 100, RGB(255, 0, 0), TA_LEFT, ""},
        {3, 120, RGB(255, 0, 0), TA_LEFT, "caf\xe9 \xb0"},
    };
    const auto& texts = canvas.Texts();
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].x, expected[i].x);
        EXPECT_EQ(texts[i].y, expected[i].y);
        EXPECT_EQ(texts[i].colour, expected[i].colour);
        EXPECT_EQ(texts[i].align, expected[i].align);
        EXPECT_EQ(texts[i].text, expected[i].text);
    }
}

TEST(CanvasRecording, EachFrameStartsAfresh) {
    sim::Canvas canvas;
    canvas.BeginFrame();
    SetTextColor(canvas.Dc(), RGB(1, 2, 3));
    SetTextAlign(canvas.Dc(), TA_CENTER);
    TextOutA(canvas.Dc(), 0, 0, "old", 3);
    canvas.EndFrame();

    canvas.BeginFrame();
    TextOutA(canvas.Dc(), 5, 6, "new", 3);
    canvas.EndFrame();
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].text, "new");
    EXPECT_EQ(canvas.Texts()[0].colour, sim::Canvas::kDefaultColour);
    EXPECT_EQ(canvas.Texts()[0].align, static_cast<unsigned>(TA_LEFT));

    // A frame nobody drew on records nothing.
    canvas.BeginFrame();
    canvas.EndFrame();
    EXPECT_TRUE(canvas.Texts().empty());
}

} // namespace
