// The HUD canvas is the host's Sketchpad: it records what a module draws through it, each
// text with the colour, alignment, background mode and origin in force, per frame. The
// calls go through the Sketchpad's table, as a module's do.
#include "sim/Canvas.h"

#include <gtest/gtest.h>

namespace {

using Pad = oapi::Sketchpad;

// The calls go through a Sketchpad pointer, so virtual dispatch picks the canvas's own methods.
// Nine Text calls are made but seven rows are expected: the two refused ones at the end must leave
// no record.
TEST(CanvasRecording, TextsCarryTheStateInForce) {
    sim::Canvas canvas;
    canvas.BeginFrame();
    Pad* skp = &canvas;
    skp->Text(1, 2, "first", 5); // the HUD colour, left aligned, opaque
    // A colour is 0x00BBGGRR, so 0x0000FF is red.
    EXPECT_EQ(skp->SetTextColor(0x0000FF), sim::Canvas::kDefaultColour);
    EXPECT_EQ(skp->SetTextColor(0x0000FF), 0x0000FFu) << "each setter answers the previous";
    skp->SetTextAlign(Pad::CENTER);
    skp->SetBackgroundMode(Pad::BK_TRANSPARENT);
    skp->Text(512, 40, "centred in red", 14);
    // The expected row holds Pad::RIGHT alone: the vertical part given here does not show up in
    // the recorded align.
    skp->SetTextAlign(Pad::RIGHT, Pad::BOTTOM);
    skp->Text(3, 60, "cut at the count", 6);
    // With no arguments the alignment goes back to Pad::LEFT; colour and background mode stay as
    // they were set.
    skp->SetTextAlign();
    // The count of 20 reaches past the embedded terminator, so whichever comes first, count or
    // terminator, ends the text: 5 characters are kept.
    skp->Text(3, 80, "stops\0at the terminator", 20);
    // An empty text is still recorded as a row of its own, unlike the refused calls below.
    skp->Text(3, 100, "", 0);
    skp->Text(3, 120, "caf\xe9 \xb0", 6); // bytes of the ANSI code page stay as given
    // The origin is added before recording: 3 + 100 = 103 and 4 + 200 = 204.
    skp->SetOrigin(100, 200);
    skp->Text(3, 4, "moved by the origin", 19);
    EXPECT_FALSE(skp->Text(0, 0, "negative count", -1));
    EXPECT_FALSE(skp->Text(0, 0, nullptr, 3));

    const struct {
        int x, y;
        COLORREF colour;
        unsigned align;
        int bkMode;
        const char* text;
    } expected[] = {
        {1, 2, sim::Canvas::kDefaultColour, Pad::LEFT, Pad::BK_OPAQUE, "first"},
        {512, 40, 0x0000FF, Pad::CENTER, Pad::BK_TRANSPARENT, "centred in red"},
        {3, 60, 0x0000FF, Pad::RIGHT, Pad::BK_TRANSPARENT, "cut at"},
        {3, 80, 0x0000FF, Pad::LEFT, Pad::BK_TRANSPARENT, "stops"},
        {3, 100, 0x0000FF, Pad::LEFT, Pad::BK_TRANSPARENT, ""},
        {3, 120, 0x0000FF, Pad::LEFT, Pad::BK_TRANSPARENT, "caf\xe9 \xb0"},
        {103, 204, 0x0000FF, Pad::LEFT, Pad::BK_TRANSPARENT, "moved by the origin"},
    };
    const auto& texts = canvas.Texts();
    // This must stop the test on a mismatch, since the loop below indexes expected by the number
    // of recorded texts.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].x, expected[i].x);
        EXPECT_EQ(texts[i].y, expected[i].y);
        EXPECT_EQ(texts[i].colour, expected[i].colour);
        EXPECT_EQ(texts[i].align, expected[i].align);
        EXPECT_EQ(texts[i].bkMode, expected[i].bkMode);
        EXPECT_EQ(texts[i].text, expected[i].text);
    }
}

TEST(CanvasRecording, AnswersWhatAModuleMayAsk) {
    sim::Canvas canvas;
    canvas.BeginFrame();
    Pad* skp = &canvas;
    // One DWORD carries both sizes: the height in the low 16 bits, the width in the high 16.
    const DWORD cell = skp->GetCharSize();
    EXPECT_EQ(cell & 0xFFFF, static_cast<DWORD>(sim::Canvas::kCharHeight));
    EXPECT_EQ(cell >> 16, static_cast<DWORD>(sim::Canvas::kCharWidth));
    EXPECT_EQ(skp->GetTextWidth("four"), 4u * sim::Canvas::kCharWidth) << "0: the whole text";
    EXPECT_EQ(skp->GetTextWidth("four", 2), 2u * sim::Canvas::kCharWidth);
    // A count beyond the terminator is cut to the text's length, 2 characters and not 9.
    EXPECT_EQ(skp->GetTextWidth("ab", 9), 2u * sim::Canvas::kCharWidth);
    EXPECT_EQ(skp->SetBackgroundColor(0x123456), 0u);
    EXPECT_EQ(skp->SetBackgroundColor(0), 0x123456u);
    // The canvas's address only stands in as a non-null font pointer to compare when SetFont hands
    // it back.
    auto* font = reinterpret_cast<oapi::Font*>(&canvas);
    EXPECT_EQ(skp->SetFont(font), nullptr);
    EXPECT_EQ(skp->SetFont(nullptr), font);
    int x = -1, y = -1;
    skp->SetOrigin(7, 8);
    skp->GetOrigin(&x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_TRUE(canvas.Texts().empty()) << "asking draws nothing";
}

TEST(CanvasRecording, EachFrameStartsAfresh) {
    sim::Canvas canvas;
    canvas.BeginFrame();
    Pad* skp = &canvas;
    skp->SetTextColor(0x030201);
    skp->SetTextAlign(Pad::CENTER);
    skp->SetBackgroundMode(Pad::BK_TRANSPARENT);
    skp->SetOrigin(50, 50);
    skp->Text(0, 0, "old", 3);

    // BeginFrame alone must clear the texts and reset the state; no EndFrame comes between. An
    // origin left over from the first frame would put the new text at 55, 56.
    canvas.BeginFrame();
    skp->Text(5, 6, "new", 3);
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].text, "new");
    EXPECT_EQ(canvas.Texts()[0].x, 5);
    EXPECT_EQ(canvas.Texts()[0].y, 6);
    EXPECT_EQ(canvas.Texts()[0].colour, sim::Canvas::kDefaultColour);
    EXPECT_EQ(canvas.Texts()[0].align, static_cast<unsigned>(Pad::LEFT));
    EXPECT_EQ(canvas.Texts()[0].bkMode, Pad::BK_OPAQUE);

    // A frame nobody drew on records nothing.
    canvas.BeginFrame();
    EXPECT_TRUE(canvas.Texts().empty());
}

} // namespace
