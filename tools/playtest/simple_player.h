#pragma once

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "targets.h"

namespace Purrlane {

class Playtest;

/// A plain, sensible player who plays a visit by what the screen shows, with real taps and drags only: follows the
/// tutorial card, answers what comes up, serves whoever waits with a cat, picks up notes, sends for baskets and opens
/// them, collects the day's goals, adopts and levels cats, buys and places furniture with tokens, shops for what its
/// coins, tokens and earned gems pay for, and looks after the lounge once its stairs are open. It never buys with real
/// money.
class SimplePlayer {
public:
    explicit SimplePlayer(Playtest& playtest) : _playtest(playtest) {}

    /// Plays for so many seconds of the game's clock. Throws when nothing on the screen could be done the whole visit,
    /// naming the screen.
    void Visit(double seconds);
    /// A line with the café's figures, which fails when neither a cat, a level nor a piece of furniture has come since
    /// the last day's line.
    std::string Day(int day);

private:
    using Visible = Targets::Visible;

    // Texts.
    /// What a tutorial card asks, by the words of its description, and the chore that does it.
    enum class Ask { None, Cats, Serve, Hearts, Baskets, Wall, Seat, Lounge };
    static Ask AskOf(std::string_view description);
    /// The first whole number in a text such as "1,005" or "3/10"; -1 when it has none.
    static int NumberIn(std::string_view text);

    // What the screen shows.
    void Look();
    const Visible* Find(std::string_view tail, bool touchable = true) const;
    std::string TextOf(std::string_view tail) const;
    /// The first that takes touches and whose path holds the part.
    const Visible* FindHolding(std::string_view part) const;
    /// Whether anything on the screen has a path that holds the part.
    bool Shows(std::string_view part) const;
    int Level() const;
    int Coins() const;
    int Tokens() const;
    int Gems() const;
    std::string TopScreen() const;
    /// What the tutorial card asks for; empty when no card shows.
    std::string CardText() const { return TextOf("TutorialCard/Card/Description"); }

    // Fingers.
    void Trace(const std::string& what) const;
    bool TapNode(const Visible& visible);
    bool TapFound(std::string_view tail);
    void TapAt(float x, float y);
    bool DragNode(const Visible& from, Vec2 to, double seconds);
    bool DragOnto(const Visible& from, const Visible& onto);
    void Wait(double seconds);
    /// Looks again and taps the button that closes the screen, then waits for it to go.
    void Leave(std::string_view closeButton, double seconds);
    /// Waits, at most so long, for something whose path holds the part.
    bool WaitFor(std::string_view part, double seconds);
    double Played() const;

    // Chores, each true when it did something.
    bool Answer();
    bool FollowTutorial();
    bool PickUp();
    bool Serve();
    bool Baskets();
    bool Goals();
    bool Cats();
    bool Decorate(std::string_view tab);
    bool Lounge();
    bool Shop();
    bool CloseWhatCovers();
    bool LookAround();
    bool Due(const std::string& chore, double every);
    bool Later(const std::string& chore);

    Playtest& _playtest;
    std::vector<Visible> _seen;
    /// When each chore last ran, in seconds played.
    std::map<std::string, double> _lastRun;
    /// Customers who could not be served, until the time they may be tried again.
    std::map<std::string, double> _skipUntil;
    /// The figures of the last day's line: level, cats, furniture.
    std::optional<std::tuple<int, int, int>> _lastDay;
    /// Pieces of furniture that found no room in the last view they were tried in.
    std::set<std::string> _noRoom;
    /// For each tab of the decor strip, whether its last look found a piece that the tokens buy.
    std::map<std::string, bool> _stripAffords;
    /// Whether a piece of furniture has been bought in this visit.
    bool _boughtInVisit = false;
    /// How many views of the café have had no room for a piece, which picks the next view to try.
    int _decorViews = 0;
    /// How often the view has been moved to look for guests, which picks the way it moves next.
    int _lookArounds = 0;
};

}  // namespace Purrlane
