#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "engine/rig/rig_clip.h"

namespace Engine {

/// What plays on a rig's two tracks, what is queued and what is fading out. It keeps time; poses are made on demand.
class RigPlayer {
public:
    static constexpr int TrackCount = 2;

    struct Entry {
        std::shared_ptr<const RigClip> Clip;
        bool Loops = false;
        /// Of a queued entry: when it starts, in seconds after the one before it did. At or below 0, from that one's
        /// end.
        float Delay = 0;
        float Time = 0;
    };
    struct Completion {
        int Track;
        std::shared_ptr<const RigClip> Clip;
    };

    /// Replaces what plays and what is queued.
    void Set(int track, Entry entry);
    void Queue(int track, Entry entry);
    void Clear(int track) { _tracks.at(track) = {}; }
    /// Null when nothing plays. An entry that does not loop stays, at its last frame.
    const Entry* Current(int track) const;

    /// Gives the entries that reached their end, or the end of a loop.
    std::vector<Completion> Advance(float seconds);
    /// Changes the set-up pose into that of this moment.
    void Apply(RigPose& pose) const;

    /// How long a new entry on track 0 takes to replace the last.
    float MixSeconds = 0;

private:
    struct Track {
        /// The last is the current one, and those before it are fading out.
        std::vector<Entry> Playing;
        std::deque<Entry> Queued;
    };

    void Begin(int track, Entry entry);

    std::array<Track, TrackCount> _tracks;
};

}  // namespace Engine
