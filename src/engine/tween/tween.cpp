/*
 * Runs tweens and sequences. Make puts a TweenState into TweenSystem's list, and Step advances
 * each state once a frame through Seek, which settles the loop, makes the callbacks and lets Show
 * apply the eased value. A sequence is a TweenState with members: its Show seeks them along its
 * own time line, so they are no longer stepped by the system. Tween handles hold weak pointers,
 * and a state lives as long as the system's list or a sequence holds it.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {

// Thirty frames of 1/30 s must make a second, whatever the rounding.
constexpr double TweenTolerance = 1e-4;

struct TweenState {
    struct Member {
        double Start;
        std::shared_ptr<TweenState> State;
    };

    bool IsOver() const { return IsEnded || !Target.IsAlive(); }
    // Delay counts once, loops count in full: a delay of 0.5 and 3 loops of 2 seconds give 6.5. An
    // endless tween is infinitely long, so Seek never finds its end.
    double Length() const { return Delay + (LoopCount < 0 ? INFINITY : Duration * LoopCount); }
    void Notify(Tween::Moment moment) const { Callbacks[static_cast<int>(moment)](); }

    void Begin() {
        // Emptying Starter makes this run once. The start value read then is kept through later
        // loops, rewinds and replays.
        if (const auto begin = std::exchange(Starter, {})) Applier = begin();
    }

    /// Goes to a time on the tween's own line, forwards or backwards. Silent seeks make no calls.
    void Seek(double time, bool isSilent) {
        const bool isBefore = time + TweenTolerance < Delay;
        const bool isAtEnd = time + TweenTolerance >= Length();
        if (IsOver() || (isBefore && !HasStarted) || (isAtEnd && HasCompleted)) return;
        // Going back before the delay clears HasStarted, so the next pass forwards counts as a new
        // start.
        if (!std::exchange(HasStarted, !isBefore)) {
            if (!isSilent) Notify(Tween::Moment::Start);
            // The Start handler may have killed the tween or destroyed its target, which Begin
            // would read.
            if (IsOver()) return;
            Begin();
        }

        const double played = std::max(time - Delay, 0.0);
        // At the very end this is the last loop, not one past it: with 3 loops of 2 seconds, time
        // 6 would give 3 but must give 2. A zero duration has just loop 0 and must not be divided
        // by.
        const int loop = isAtEnd ? std::max(LoopCount - 1, 0) : Duration > 0 ? static_cast<int>(played / Duration) : 0;
        if (loop != CurrentLoop) {
            // Finishes the loop being left before the next begins, so that its last value is shown
            // and its remaining members get their end. CurrentLoop changes only afterwards,
            // because Show takes the yoyo direction from it.
            Show(loop > CurrentLoop ? 1 : 0, isSilent);
            if (!isSilent) Notify(Tween::Moment::Loop);
            // Yoyo leaves the members where they are, as the next loop plays them the other way.
            if (Looping == LoopType::Restart) Rewind();
            CurrentLoop = loop;
        }
        Show(isAtEnd ? 1 : Duration > 0 ? played / Duration - loop : 0, isSilent);
        if (isBefore) Rewind();
        HasCompleted = isAtEnd;
        if (isSilent || IsOver()) return;
        Notify(Tween::Moment::Update);
        if (!isAtEnd) return;
        // A member stays usable after completing, since its sequence may loop or turn back. Set
        // before the last two calls, so that their handlers already find a tween of its own done.
        IsEnded = !IsMember;
        Notify(Tween::Moment::Loop);
        Notify(Tween::Moment::Complete);
    }

    void Show(double fraction, bool isSilent) {
        const bool isBackwards = Looping == LoopType::Yoyo && CurrentLoop % 2 == 1;
        // The fraction is mirrored before easing, so the way back retraces the same curve.
        const float progress = Evaluate(Easing, static_cast<float>(isBackwards ? 1 - fraction : fraction), Overshoot);
        if (Applier && !IsOver()) Applier(IsFrom ? 1 - progress : progress);

        // An ease may overshoot, but the members' time stays within the sequence.
        const double time = Math::Clamp01(progress) * Duration;
        const bool goesBack = time < std::exchange(MemberTime, time);
        // Handlers called from here may add members, so the size is read anew each time and the
        // member is copied, which also keeps its state alive.
        for (std::size_t i = 0; i < Members.size() && !IsOver(); ++i) {
            // Backwards runs from last to first, so if two members move the same value, the
            // earlier one writes last and its start value stands.
            const Member member = Members[goesBack ? Members.size() - 1 - i : i];
            // Going back is silent: members undo their values, but their handlers and a sequence's
            // calls are not called.
            member.State->Seek(time - member.Start, isSilent || goesBack);
        }
    }

    void Rewind() {
        // A time of -1 lies before any delay of 0 or more, so each member that has started shows
        // its start value and counts as not started.
        for (std::size_t i = Members.size(); i-- > 0;) Members[i].State->Seek(-1, true);
        MemberTime = 0;
    }

    ObjectId Target;
    // Length of one loop in seconds, without the delay; for a sequence it grows as members are
    // added.
    double Duration = 0;
    double Delay = 0;
    Ease Easing = Ease::OutQuad;
    float Overshoot = DefaultOvershoot;
    int LoopCount = 1;
    LoopType Looping = LoopType::Restart;
    std::function<Tween::Apply()> Starter;
    Tween::Apply Applier;
    std::array<Callback<>, 4> Callbacks;
    /// Of a sequence, by start time.
    std::vector<Member> Members;
    // Where Join places its tween.
    double LastAppendTime = 0;
    // The members' time at the last Show, compared with the new one to tell the direction.
    double MemberTime = 0;

    std::int64_t BirthFrame = 0;
    double Elapsed = 0;
    int CurrentLoop = 0;
    bool IsFrom = false;
    bool IgnoresTimeScale = false;
    bool IsMember = false;
    bool IsPaused = false;
    bool HasStarted = false;
    // Unlike IsEnded, this is taken back when the tween is sought to an earlier time.
    bool HasCompleted = false;
    bool IsEnded = false;
};

namespace {

struct TweenSystem : Object {
    TweenSystem() { Runtime::On(Phase::Tweens).Subscribe(this, &TweenSystem::Step); }

    void Step() {
        // Handlers may make tweens, which are appended to Running. The count is fixed beforehand
        // so they wait for the next frame, and the index stays valid if the vector moves.
        for (std::size_t i = 0, count = Running.size(); i < count; ++i) {
            TweenState& tween = *Running[i];
            if (tween.IsMember || tween.IsPaused || tween.BirthFrame == Time::Frame()) continue;
            tween.Elapsed += tween.IgnoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
            if (!Guard([&] { tween.Seek(tween.Elapsed, false); })) tween.IsEnded = true;
        }
        // Removal waits until the loop is over, as handlers in it may end any tween. A member
        // leaves too, because its sequence now owns it.
        std::erase_if(Running, [](const auto& tween) { return tween->IsMember || tween->IsOver(); });
    }

    std::vector<std::shared_ptr<TweenState>> Running;
};

template <class Change>
Tween Changed(const Tween& tween, const std::weak_ptr<TweenState>& weak, Change change) {
    if (const auto state = weak.lock()) change(*state);
    return tween;
}

}  // namespace

Tween Tween::Make(const Object* target, float seconds, std::function<Apply()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->Target = target->Id();
    // Negative and NaN lengths become 0, which completes at the first step past the delay.
    state->Duration = seconds > 0 ? seconds : 0;
    state->Starter = std::move(begin);
    state->BirthFrame = Time::Frame();
    Runtime::Get<TweenSystem>().Running.push_back(state);
    Tween tween;
    tween._state = state;
    return tween;
}

void Tween::KillAll(Ref<Object> target, bool complete) {
    // Goes through a copy, since handlers called by Complete may add to Running.
    for (const auto& state : std::vector(Runtime::Get<TweenSystem>().Running)) {
        if (state->Target != target.Id() || state->IsMember) continue;
        Tween tween;
        tween._state = state;
        if (complete) tween.Complete();
        // Needed after Complete too, which does nothing to an endless tween.
        tween.Kill();
    }
}

bool Tween::IsTweening(Ref<Object> target) {
    return std::ranges::any_of(Runtime::Get<TweenSystem>().Running,
                               [&](const auto& state) { return state->Target == target.Id() && !state->IsOver(); });
}

Tween Tween::Ease(Engine::Ease ease, float overshoot) const {
    return Changed(*this, _state, [=](TweenState& state) {
        state.Easing = ease;
        state.Overshoot = overshoot;
    });
}

Tween Tween::Delay(float seconds) const {
    return Changed(*this, _state, [=](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Changed(*this, _state, [=](TweenState& state) {
        state.LoopCount = count == 0 ? 1 : count;
        state.Looping = type;
    });
}

Tween Tween::From() const {
    return Changed(*this, _state, [](TweenState& state) {
        state.IsFrom = true;
        // Reads the present value now, as the end to run to. With a value of 5 and a target of 0,
        // it jumps to 0 and then runs to 5.
        state.Begin();
        state.Show(0, true);
    });
}

Tween Tween::IgnoreTimeScale() const {
    return Changed(*this, _state, [](TweenState& state) { state.IgnoresTimeScale = true; });
}

Tween Tween::On(Moment moment, Callback<> callback) const {
    return Changed(*this, _state, [&](TweenState& state) { state.Callbacks[static_cast<int>(moment)] = callback; });
}

bool Tween::IsDone() const {
    const auto state = _state.lock();
    return !state || state->IsOver() || state->HasCompleted;
}

bool Tween::IsPlaying() const {
    return !IsDone() && !_state.lock()->IsPaused;
}

void Tween::SetPaused(bool isPaused) const {
    Changed(*this, _state, [=](TweenState& state) { state.IsPaused = isPaused; });
}

void Tween::Kill() const {
    Changed(*this, _state, [](TweenState& state) { state.IsEnded = true; });
}

void Tween::Complete() const {
    Changed(*this, _state, [](TweenState& state) {
        // An endless tween has no end to jump to. The seek is not silent, so a tween that has not
        // begun still reads its start value and calls Start first.
        if (state.LoopCount > 0) state.Seek(state.Length(), false);
    });
}

Sequence::Sequence(const Object* owner) : Tween(Make(owner, 0, {}).Ease(Engine::Ease::Linear)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // After a tween of 1 second, appending one of 2 puts it at 1. Joining one of 3 then also
    // starts at 1 and stretches the sequence to 4, where the next Append begins.
    Changed(*this, _state, [](TweenState& state) { state.LastAppendTime = state.Duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    Changed(*this, _state, [&](TweenState& state) { Insert(static_cast<float>(state.LastAppendTime), tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto state = _state.lock();
    const auto member = tween._state.lock();
    if (!state || !member) return *this;
    member->IsMember = true;
    // An endless member would make the sequence infinitely long, so it plays once.
    member->LoopCount = std::max(member->LoopCount, 1);
    state->Duration = std::max(state->Duration, atSeconds + member->Length());
    // The upper bound keeps members with the same start time in the order in which they were
    // added.
    const auto place = std::ranges::upper_bound(state->Members, atSeconds, {}, &TweenState::Member::Start);
    state->Members.insert(place, {atSeconds, member});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Changed(*this, _state, [=](TweenState& state) {
        // A pause is only added length and no member, but a Join after it starts together with the
        // pause.
        state.LastAppendTime = state.Duration;
        state.Duration += seconds;
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
    return Append(Call(std::move(call)));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> call) const {
    return Insert(atSeconds, Call(std::move(call)));
}

// A member only runs while its sequence does, so the call needs no owner of its own.
Tween Sequence::Call(std::function<void()> call) const {
    // An empty tween is ignored by Insert; a real one would stay in the system's list and make its
    // call by itself, though the sequence is over.
    return IsDone() ? Tween() : DelayedCall(&Runtime::Get<TweenSystem>(), 0, std::move(call));
}

}  // namespace Engine
