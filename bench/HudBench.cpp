// One HUD frame of each of the four pages on the host's recording canvas, against a
// floor that draws the same texts, already formatted, on the same canvas: one call per
// text, with a colour or alignment change only where the text's differs from the one
// before it.
#include "BenchWorld.h"
#include "Cases.h"

#include "platform/Gdi.h"
#include "sim/Host.h"

#include <vector>

namespace bench {

namespace {

constexpr int kHudWidth = 1024;
constexpr int kHudHeight = 768;

class HudFrame {
  public:
    explicit HudFrame(HudPage page) {
        BenchWorld& world = BenchWorld::Get();
        station_ = world.Use({});
        // A one-second step, so the remaining times read as a running station's do.
        world.StepOnce(1.0);
        station_->SetPage(page);
        canvas_ = &world.Host().HudCanvas();
        hps_.W = kHudWidth;
        hps_.H = kHudHeight;
        hps_.CX = kHudWidth / 2;
        hps_.CY = kHudHeight / 2;
        hps_.Scale = kHudHeight / 2.0;
        hps_.Markersize = kHudHeight / 40;

        Module();
        texts_ = canvas_->Texts();
        if (texts_.empty()) Fail("the HUD page drew nothing");
    }

    void Module() {
        canvas_->BeginFrame();
        station_->clbkDrawHUD(HUD_SURFACE, &hps_, canvas_);
    }

    void Floor() {
        canvas_->BeginFrame();
        HDC dc = canvas_;
        SetBkMode(dc, TRANSPARENT);
        COLORREF colour = sim::Canvas::kDefaultColour;
        unsigned align = TA_LEFT;
        for (const sim::HudText& t : texts_) {
            if (t.colour != colour) SetTextColor(dc, colour = t.colour);
            if (t.align != align) SetTextAlign(dc, align = t.align);
            TextOutA(dc, t.x, t.y, t.text.c_str(), static_cast<int>(t.text.size()));
        }
    }

  private:
    ShuttlePB* station_;
    sim::Canvas* canvas_;
    HUDPAINTSPEC hps_{};
    std::vector<sim::HudText> texts_; // the page's frame, drawn by the floor
};

} // namespace

void RegisterHudCases() {
    const Target target = {.maxRatio = 2.0, .maxNs = 5000, .instructions = true};
    RegisterPair<HudFrame>("DrawHUD/help", target, HudPage::Help);
    RegisterPair<HudFrame>("DrawHUD/crew", target, HudPage::Crew);
    RegisterPair<HudFrame>("DrawHUD/consumables", target, HudPage::Consumables);
    RegisterPair<HudFrame>("DrawHUD/config", target, HudPage::Config);
}

} // namespace bench
