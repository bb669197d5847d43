// The sounds of one station: its identifier with the sound engine, the stock sounds and
// engine options it registers once connected, and the message sound that every posted
// message plays.
#pragma once

#include "simapi/SimulatorInterface.h"

#include <cstdint>

// The folder of the station's sound files, below the simulator's working folder. A macro
// as well, so that the stock sound table can join it to its file names as literals.
#define STATION_SOUND_FOLDER "Sound\\ZAZUROZ\\"
constexpr const char* kSoundFolder = STATION_SOUND_FOLDER;
constexpr const char* kMessageWave = "ding.wav";

class StationSound {
  public:
    // Binds the sound engine for the station's vessel and, when it answers an identifier,
    // registers the station's stock sounds and engine options.
    void Connect(OBJHANDLE vessel);
    // Plays a wave of the sound folder in the next of the message slots; nothing without
    // an engine.
    void Play(const char* fileName);
    void PlayMessageSound() { Play(kMessageWave); }

    // The engine's identifier for this station; negative when there is no engine.
    int Id() const { return id_; }

  private:
    void RegisterStockSounds();

    int32_t id_ = -1;
    int32_t slotCounter_ = 0;
};
