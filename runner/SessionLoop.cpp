// The session's loop: a step every step length of real time, the terminal read in
// between, and the screen drawn after every step and key.
#include "Session.h"

#include "CurrentState.h"
#include "HudPictures.h"

#include <algorithm>
#include <cstdio>

namespace runner {

namespace {

// The longest wait for input between two looks at the clock and the signals.
constexpr int kMaxWaitMs = 100;
const char kSoundPlugin[] = "Tembrel";
const char kLastSoundSymbol[] = "TembrelLastPlayed";

} // namespace

Session::Session(sim::Host& host, EventLog& log, const Options& options,
                 const std::string& startFolder)
    : host_(host), log_(log), options_(options), script_(host, log, options, startFolder) {
    script_.SetPrintTarget(&printed_);
    script_.SetProgress([this](double done) { return OnProgress(done); });
    lastSound_ =
        reinterpret_cast<LastSoundFunc>(host_.PluginSymbol(kSoundPlugin, kLastSoundSymbol));
}

void Session::FitHudToTerminal() {
    terminal_.Size(&screen_.columns, &screen_.rows);
    // The HUD keeps its height (and so its line height) and takes the terminal's width,
    // one column per line height, as the simulator's HUD follows its window.
    const int lineHeight = StationLineHeight(options_.hudHeight);
    host_.SetHudSize(std::max(1, screen_.columns) * lineHeight, options_.hudHeight);
    hudStale_ = true;
}

int Session::Run() {
    std::string error;
    if (!terminal_.Enter(&error)) {
        std::fprintf(stderr, "station-sim: %s\n", error.c_str());
        return 2;
    }
    FitHudToTerminal();
    FollowInputBox();
    if (!host_.Description().empty()) {
        std::vector<std::string> lines = {
            "ABOUT THIS SCENARIO (" + options_.scenario + ")   any key starts it", ""};
        lines.insert(lines.end(), host_.Description().begin(), host_.Description().end());
        ShowOverlay(std::move(lines), true);
    }
    auto stepLength = [&] {
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(host_.StepLength()));
    };
    Clock::time_point nextStep = Clock::now() + stepLength();
    host_.DrawHud();
    Draw(true);

    while (!quit_ && !Terminal::QuitRequested()) {
        if (Terminal::TakeContinued() || Terminal::TakeResized()) {
            FitHudToTerminal();
            Draw(true);
        }
        Clock::time_point now = Clock::now();
        // Paused, the frames go on without time (the host ends vessels deleted then).
        const bool stepping = !overlay_.holds;
        int waitMs = kMaxWaitMs;
        if (stepping)
            waitMs = static_cast<int>(std::clamp<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(nextStep - now).count(), 0,
                kMaxWaitMs));
        if (!keys_.Empty())
            waitMs = std::min(waitMs, static_cast<int>(KeyQueue::kEscapeWait.count()));

        char buffer[256];
        const long n = terminal_.Read(buffer, sizeof buffer, waitMs);
        if (n < 0) break; // the terminal has gone: quit and save
        now = Clock::now();
        if (n > 0) keys_.Add(buffer, static_cast<size_t>(n), now);
        TakeInput(keys_.Final(now));

        // A step lasts the step length in real time; a run that falls behind (a long
        // command, a slow terminal) goes on from now instead of catching up.
        if (host_.Ended()) break; // the simulator would end here: so does the session
        if (!overlay_.holds && !quit_ && now >= nextStep) {
            host_.Step();
            log_.Catch(host_);
            hudStale_ = false; // the step drew a frame
            nextStep += stepLength();
            if (nextStep < now) nextStep = now + stepLength();
            if (holdForBox_) {
                holdForBox_ = false;
                FollowInputBox();
                TakeInput(keys_.Final(now));
            }
        } else if (overlay_.holds) {
            nextStep = now + stepLength();
        }
        FollowInputBox();
        if (hudStale_) {
            host_.DrawHud();
            hudStale_ = false;
        }
        Draw(false);
    }

    terminal_.Leave();
    log_.Catch(host_);
    if (host_.Ended()) {
        std::fprintf(stderr, "station-sim: the simulator ends here: %s\n",
                     host_.EndReason().c_str());
        return 3;
    }
    return SaveCurrentState(host_, options_);
}

// The keys waiting go to the vessel or the session, except while they wait for the box
// that the next step may open.
void Session::TakeInput(bool final) {
    while (!quit_ && !(holdForBox_ && !paused_)) {
        TerminalKey key;
        if (!keys_.Next(final, &key)) return; // none, or the rest of its sequence to come
        OnKey(key);
    }
}

void Session::Draw(bool force) {
    if (screen_.rows < 6 || screen_.columns < 10) {
        const std::string small = "\x1b[H\x1b[2J\x1b[0mterminal too small";
        if (force || small != screen_.lastFrame) terminal_.Write(small);
        screen_.lastFrame = small;
        return;
    }
    const sim::Vessel* focus = host_.FocusVessel();
    const ScreenContent content{
        .columns = screen_.columns,
        .rows = screen_.rows,
        .focus = focus ? &focus->name : nullptr,
        .simTime = host_.SimTime(),
        .mjd = host_.Mjd(),
        .warp = host_.Warp(),
        .lastSound = lastSound_ ? lastSound_() : nullptr,
        .paused = paused_,
        .hotkeyNote = hotkeyNote_,
        .debug = host_.DebugLine(),
        .overlay = overlay_.lines,
        .hud = host_.LastHud(),
        .hudHeight = options_.hudHeight,
        .prompt = prompt_.kind,
        .boxTitle = prompt_.box ? &prompt_.box->title : nullptr,
        .entry = prompt_.line.Text(),
        .running = running_.command,
        .runningDone = running_.done,
        .notice = notice_,
    };
    std::string frame =
        ComposeScreen(content, overlay_.lines.empty() ? &screen_.hudScroll : &overlay_.scroll);
    if (!force && frame == screen_.lastFrame) return;
    // The terminal has gone when it takes no more: quit and save.
    if (!terminal_.Write(force ? "\x1b[0m\x1b[2J" + frame : frame)) quit_ = true;
    screen_.lastFrame = std::move(frame);
}

} // namespace runner
