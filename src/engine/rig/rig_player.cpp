/*
 * Keeps time for the entries on the tracks and lays their clips over a pose, so that a later track
 * overrides an earlier one. The last entry in `Playing` is the current one, and those before it
 * are fading out. `Advance` moves time, reports finished runs and starts at most one queued entry
 * on a track; `Apply` only reads that state.
 */
#include "engine/rig/rig_player.h"

namespace Engine {
namespace {

// Thirty frames of 1/30 s must make a second, whatever the rounding.
constexpr float Tolerance = 1e-4f;

int RunsCompleted(const RigPlayer::Entry& entry) {
    // A clip of 0.5 s at 1.2 s has completed 2 runs when it loops, and 1 otherwise.
    const int runs = Math::FloorToInt((entry.Time + Tolerance) / entry.Clip->Duration());
    return entry.Loops ? runs : std::min(runs, 1);
}

void ApplyEntry(const RigPlayer::Entry& entry, RigPose& pose) {
    const float runs = entry.Time / entry.Clip->Duration();
    entry.Clip->Apply(pose, entry.Loops ? runs - std::floor(runs) : std::min(runs, 1.0f), entry.Clip->Duration());
}

}  // namespace

void RigPlayer::Set(int track, Entry entry) {
    _tracks.at(track).Queued.clear();
    Begin(track, std::move(entry));
}

void RigPlayer::Queue(int track, Entry entry) {
    const Entry* last = _tracks.at(track).Queued.empty() ? Current(track) : &_tracks[track].Queued.back();
    if (!last) return Begin(track, std::move(entry));
    if (entry.Delay <= 0) {
        // Waits for the run in progress: a 0.5 s loop at 1.2 s gives a delay of 1.5. A negative
        // delay counts back from there, and an entry that has already ended is followed at the
        // next `Advance`.
        const float runs = last->Loops ? static_cast<float>(RunsCompleted(*last) + 1) : 1;
        entry.Delay += std::max(last->Clip->Duration() * runs, last->Time);
    }
    _tracks[track].Queued.push_back(std::move(entry));
}

void RigPlayer::Begin(int track, Entry entry) {
    std::vector<Entry>& playing = _tracks[track].Playing;
    // An entry that was never seen has nothing to fade from.
    if (!playing.empty() && playing.back().Time == 0) playing.pop_back();
    // Only track 0 fades; a higher track changes at once.
    if (track > 0 || MixSeconds <= 0) playing.clear();
    playing.push_back(std::move(entry));
}

const RigPlayer::Entry* RigPlayer::Current(int track) const {
    const std::vector<Entry>& playing = _tracks.at(track).Playing;
    return playing.empty() ? nullptr : &playing.back();
}

std::vector<RigPlayer::Completion> RigPlayer::Advance(float seconds) {
    std::vector<Completion> completions;
    for (int index = 0; index < TrackCount; ++index) {
        auto& [playing, queued] = _tracks[index];
        if (playing.empty()) continue;
        // Only the current entry reports its runs, not one that is fading out.
        const int runsBefore = RunsCompleted(playing.back());
        for (Entry& entry : playing) entry.Time += seconds;
        if (RunsCompleted(playing.back()) > runsBefore) completions.push_back({index, playing.back().Clip});

        if (!queued.empty() && playing.back().Time + Tolerance >= queued.front().Delay) {
            Entry next = std::move(queued.front());
            queued.pop_front();
            // The time past the start carries over: with a delay of 1 and a time of 1.02, it
            // begins at 0.02.
            next.Time = Math::Clamp(playing.back().Time - next.Delay, 0.0f, seconds);
            // It has had its turn: fade from its last frame, not from the start of another run.
            if (std::abs(std::remainder(next.Delay, playing.back().Clip->Duration())) < Tolerance)
                playing.back().Loops = false;
            Begin(index, std::move(next));
        }
        while (playing.size() > 1 && playing[1].Time >= MixSeconds) playing.erase(playing.begin());
    }
    return completions;
}

void RigPlayer::Apply(RigPose& pose) const {
    for (const Track& track : _tracks) {
        if (track.Playing.empty()) continue;
        // Both sides of a fade start from the pose below the track, so the outgoing clip does not
        // leak into what the new one leaves alone.
        const RigPose below = track.Playing.size() > 1 ? pose : RigPose();
        ApplyEntry(track.Playing.front(), pose);
        for (std::size_t i = 1; i < track.Playing.size(); ++i) {
            RigPose next = below;
            ApplyEntry(track.Playing[i], next);
            pose.BlendTo(next, Evaluate(Ease::InOutSine, track.Playing[i].Time / MixSeconds), true);
        }
    }
}

}  // namespace Engine
