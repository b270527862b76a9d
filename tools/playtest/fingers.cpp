// The commands of a finger and the keys: taps, drags and scrolls, the monkey's random ones, and the way home.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_rect.h"
#include "playtest.h"
#include "script_words.h"
#include "targets.h"

namespace Purrlane {
namespace {

using namespace PlaytestWords;

constexpr double HomePatience = 120;
constexpr double SwipeSeconds = 0.3;
constexpr double PanSeconds = 0.5;

// The café, or the lounge, with nothing over it: its floor, somewhere on the screen, and the HUD's settings button can
// both be touched.
bool IsPlainCafe() {
    if (!Targets::IsTouchableSomewhere("MainCamera/CameraPanner")) return false;
    try {
        Targets::TouchPointOf("HUDUI/SettingsButton");
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// Words in the names of buttons that close a screen, then of those that take it on to its end; last, the login
// screen's new café, for a player who has logged out.
constexpr std::string_view WaysOut[] = {"Close",    "Back",    "Cancel", "Later", "Skip",  "Exit",   "Leave",
                                        "Continue", "Collect", "Claim",  "Done",  "Ok",    "OK",     "Confirm",
                                        "Accept",   "Submit",  "Finish", "Next",  "Start", "NewGame"};

// "Close", "CloseButton" and "FakeCloseButton" are named for closing; "Backdrop" is not named for going back.
bool IsNamedFor(std::string_view name, std::string_view word) {
    return name.ends_with(word) || Strings::Contains(name, std::string(word) + "Button");
}

}  // namespace

void Playtest::Tap(const Words& words) {
    const Vec2 point = Targets::TouchPointOf(words[0]);
    Stroke(point, point, TapSeconds);
}

// For what comes when it will, such as a note left on a table: a tap when it is there and on the screen, uncovered.
void Playtest::TapIfThere(const Words& words) {
    if (Targets::Matching(words[0]).empty()) return;
    Vec2 point;
    try {
        point = Targets::TouchPointOf(words[0]);
    } catch (const std::runtime_error&) {
        return;
    }
    Stroke(point, point, TapSeconds);
}

// For a guest who lets a tap pass while she is busy for a moment (finding her new place in line, listening to a playful
// cat): a tap, and another each second that the answer has not come, as a player taps again, for at most S.
void Playtest::TapUntil(const Words& words) {
    const double patience = SecondsIn(words, 2, DefaultPatience);
    const int framesBetweenTaps = Runtime::FramesPerSecond;
    // Looked for right after each tap, as `until` would: a tap taken at once plays as `tap` and `until` do.
    for (int frame = 0;; ++frame) {
        if (frame % framesBetweenTaps == 0) Tap(words);
        if (!Targets::Matching(words[1]).empty()) return;
        if (frame >= patience * Runtime::FramesPerSecond) throw std::runtime_error(words[1] + " never came");
        Frames(1);
    }
}

// Taps the target until it has gone, for a dialogue that takes no answer while it comes in or a panel that is still
// sliding; nothing when it is not there. Fails when it stays.
void Playtest::Dismiss(const Words& words) {
    constexpr int Tries = 6;
    constexpr float Pause = 0.5f;
    for (int tries = 0; !Targets::Matching(words[0]).empty(); ++tries) {
        if (tries == Tries) throw std::runtime_error("it stayed");
        TapIfThere(words);
        Frames(static_cast<int>(Pause * Runtime::FramesPerSecond));
    }
}

void Playtest::Drag(const Words& words) {
    Stroke(Targets::TouchPointOf(words[0]), Targets::PointOf(words[1]), SecondsIn(words, 2, DefaultDragSeconds));
}

// A drag that stops short of its release, so that what it carries can be looked at on the way.
void Playtest::Hold(const Words& words) {
    const Vec2 from = Targets::TouchPointOf(words[0]);
    const Vec2 to = Targets::PointOf(words[1]);
    Input::FeedPress(from);
    Frames(1);
    MoveFinger(from, to, SecondsIn(words, 2, DefaultDragSeconds));
    _heldAt = to;
}

void Playtest::Carry(const Words& words) {
    if (!_heldAt) throw std::runtime_error("no finger is held down");
    const Vec2 to = Targets::PointOf(words[0]);
    MoveFinger(*_heldAt, to, SecondsIn(words, 1, DefaultDragSeconds));
    _heldAt = to;
}

void Playtest::Release(const Words&) {
    if (!_heldAt) throw std::runtime_error("no finger is held down");
    const Vec2 at = *_heldAt;
    _heldAt.reset();
    Input::FeedRelease(at);
    Frames(1);
}

void Playtest::Back(const Words&) {
    Input::FeedKey(Key::Back);
    Frames(1);
}

void Playtest::Type(const Words& words) {
    Input::FeedText(Strings::Join(words, " "));
    Frames(1);
}

// The monkey's finger never comes down on a node named after "sparing": a button that ends the run on purpose, such as
// one that logs an error, is left alone, wherever the random inputs fall.
void Playtest::Monkey(const Words& words) {
    if (words.size() > 1 && words[1] != "sparing") throw std::runtime_error("monkey N [sparing NAME...]");
    const Words spared(words.begin() + std::min<std::ptrdiff_t>(std::ssize(words), 2), words.end());
    const auto isSpared = [&](Vec2 point) {
        const auto hits = Input::NodesAt(point);
        if (hits.empty()) return false;
        return std::ranges::any_of(spared, [&](const std::string& name) {
            return std::ranges::any_of(Targets::Matching(name),
                                       [&](const Ref<Node>& node) { return node && hits.front()->IsInside(*node); });
        });
    };
    const auto anywhere = [this] { return Screen::Size() * Vec2{_monkey.Value(), _monkey.Value()}; };
    for (int left = Math::TruncateToInt(SecondsIn(words, 0)); left > 0; --left) {
        const auto points = Targets::TouchPoints();
        const bool aims = !points.empty() && _monkey.Value() < 0.75f;
        const Vec2 point = aims ? points[_monkey.Range(0, static_cast<int>(points.size()))] : anywhere();
        const int percent = _monkey.Range(0, 100);
        if (percent < 90 && isSpared(point)) {
            Frames(1);
        } else if (percent < 65) {
            Stroke(point, point, TapSeconds);
        } else if (percent < 90) {
            const Vec2 to = anywhere();
            Stroke(point, to, _monkey.Range(0.05f, 0.6f));
        } else if (percent < 97) {
            Back({});
        } else {
            PauseFor(_monkey.Range(1, 600));
        }
        // A few frames, at times none, before the next input: most land while the last one's answer still moves.
        Frames(_monkey.Range(0, 4));
    }
}

// Every scroll view around the target moves no further than is needed to show it, innermost first.
void Playtest::Reveal(const Words& words) {
    const Ref<Node> target = &Targets::Only(words[0]);
    Ref<Node> within = target;
    while (within) {
        const Ref<ScrollRect> view = within->GetComponentInParent<ScrollRect>(Include::Active);
        if (!view) break;
        view->Reveal(target);
        within = view->GetNode().Parent();
    }
    Frames(2);
}

namespace {

bool IsReachable(const std::string& target) {
    try {
        Targets::TouchPointOf(target);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

// Within a finger's reach: something of the café near or beyond the edge of the view is brought well inside it by a
// drag along the floor, and then, S at most, until nothing else covers it, as a cat that wanders behind another or
// under a button walks on.
void Playtest::Reach(const Words& words) {
    constexpr int Pans = 4;
    for (int pan = 0; pan < Pans && PanTowards(Targets::Only(words[0])); ++pan) {
    }
    WaitUntilReachable(words[0], SecondsIn(words, 1, DefaultPatience), true);
}

void Playtest::WaitUntilReachable(const std::string& target, double patience, bool pans) {
    for (int frame = 0; !IsReachable(target); ++frame) {
        if (frame >= patience * Runtime::FramesPerSecond) Targets::TouchPointOf(target);  // throws, saying why
        if (pans && frame % Runtime::FramesPerSecond == 0 && PanTowards(Targets::Only(target))) continue;
        Frames(1);
    }
}

// A cat lifted off the floor and set down nearer a target more than a screen away, as a player carries it: the view is
// brought to the target; while the cat is beside the view there, the view goes to the cat, which is carried to the
// edge of the screen on the target's side and let go, and the view goes back. Then, with both on the screen, it waits
// until nothing covers the cat. The cat is left where it last landed.
void Playtest::Bring(const Words& words) {
    constexpr int Legs = 4;
    constexpr float Edge = 0.08f;  // of the screen's width, where the cat is set down
    const float width = Screen::Size().x;
    for (int leg = 0;; ++leg) {
        // The target is brought well inside the view, not only within reach: the cat is dropped on its middle.
        for (int pan = 0; pan < Legs && PanTowards(Targets::Only(words[1])); ++pan) {
        }
        WaitUntilReachable(words[1], DefaultPatience, true);
        const float catX = Targets::PointOf(Targets::Only(words[0])).x;
        if ((catX >= 0 && catX <= width) || leg == Legs) break;
        const bool targetIsLeft = Targets::PointOf(Targets::Only(words[1])).x < catX;
        WaitUntilReachable(words[0], DefaultPatience, true);
        const Vec2 from = Targets::TouchPointOf(words[0]);
        const Vec2 to{targetIsLeft ? width * Edge : width * (1 - Edge), from.y};
        Input::FeedPress(from);
        Frames(1);
        MoveFinger(from, to, DefaultDragSeconds);
        Input::FeedRelease(to);
        RunFor(1);
    }
    WaitUntilReachable(words[0], DefaultPatience, false);
}

// A drag along the floor that brings the node's middle just inside the screen's middle two thirds, no further, so that
// what stands on the other side stays in view; false when it is there already, or no floor shows to drag on.
bool Playtest::PanTowards(Node& node) {
    const Vec2 size = Screen::Size();
    const float fromMiddle = Targets::PointOf(node).x - size.x / 2;
    if (std::abs(fromMiddle) < size.x / 3) return false;
    constexpr float Landing = 0.3f;  // of the screen's width from its middle
    const float dx = fromMiddle - std::copysign(size.x * Landing, fromMiddle);
    constexpr int Columns = 8, Rows = 12;
    // The finger sets down on the side it moves away from, so that the whole drag fits on the screen.
    for (int row = 0; row < Rows; ++row) {
        for (int step = 0; step < Columns; ++step) {
            const int column = dx > 0 ? Columns - 1 - step : step;
            const Vec2 from = size * Vec2{(column + 0.5f) / Columns, (row + 0.5f) / Rows};
            const auto hits = Input::NodesAt(from);
            if (hits.empty() || hits.front()->Name != "CameraPanner") continue;
            // The finger rests before it lets go, so that the view does not glide on past the drag.
            const Vec2 to{std::clamp(from.x - dx, 0.0f, size.x - 1), from.y};
            Input::FeedPress(from);
            Frames(1);
            MoveFinger(from, to, PanSeconds);
            RunFor(PanSeconds);
            Input::FeedRelease(to);
            Frames(1);
            return true;
        }
    }
    return false;
}

// Back to the plain café as a player would get there: the back key, then a tap on a way out, and otherwise a tap or a
// swipe in the middle of the screen, for a game or a reveal that ends by being played. Fails with the screen as it is
// when that takes longer than S.
void Playtest::GoHome(const Words& words) {
    const double patience = SecondsIn(words, 0, HomePatience);
    for (int attempt = 0; !IsPlainCafe(); ++attempt) {
        if (attempt >= patience) {
            throw std::runtime_error("the plain café cannot be reached; the screen:\n" + Targets::DescribeScreen());
        }
        if (attempt % 3 == 0) {
            Back({});
        } else {
            TapAWayOut(attempt);
        }
        RunFor(1);
    }
}

void Playtest::TapAWayOut(int attempt) {
    const std::vector<Targets::Visible> seen = Targets::VisibleNodes();
    for (const std::string_view word : WaysOut) {
        for (const Targets::Visible& visible : seen) {
            if (!visible.TakesTouches || !visible.Node || !IsNamedFor(visible.Node->Name, word)) continue;
            try {
                const Vec2 point = Targets::TouchPointOf(*visible.Node, visible.Path);
                return Stroke(point, point, TapSeconds);
            } catch (const std::runtime_error&) {
                continue;  // covered or off the screen: the next way out, then
            }
        }
    }
    // A reveal opens to a swipe up from low on the screen.
    const Vec2 size = Screen::Size();
    const Vec2 middle = size * 0.5f, low = size * Vec2{0.5f, 0.22f};
    if (attempt % 2 == 0) return Stroke(middle, middle, TapSeconds);
    Stroke(low, middle, SwipeSeconds);
}

}  // namespace Purrlane
