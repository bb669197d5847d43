// One HUD frame of each of the four pages through the Sketchpad, on the host's recording
// canvas, against a floor that draws the same texts, already formatted, on the same
// canvas: one Text call per text, with a colour or alignment change only where the text's
// differs from the one before it. Both call the canvas through its table, as a module does.
#include "BenchWorld.h"
#include "Cases.h"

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
        sketchpad_ = canvas_;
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
        station_->clbkDrawHUD(HUD_SURFACE, &hps_, sketchpad_);
    }

    void Floor() {
        canvas_->BeginFrame();
        oapi::Sketchpad* skp = sketchpad_;
        skp->SetBackgroundMode(oapi::Sketchpad::BK_TRANSPARENT);
        DWORD colour = sim::Canvas::kDefaultColour;
        unsigned align = oapi::Sketchpad::LEFT;
        for (const sim::HudText& t : texts_) {
            if (t.colour != colour) skp->SetTextColor(colour = t.colour);
            if (t.align != align)
                skp->SetTextAlign(static_cast<oapi::Sketchpad::TAlign_horizontal>(align = t.align));
            skp->Text(t.x, t.y, t.text.c_str(), static_cast<int>(t.text.size()));
        }
    }

  private:
    ShuttlePB* station_;
    sim::Canvas* canvas_;
    oapi::Sketchpad* sketchpad_; // the canvas as the module sees it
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
