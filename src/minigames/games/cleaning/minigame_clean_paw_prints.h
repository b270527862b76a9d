#pragma once

#include <string>

#include "minigames/framework/minigame_base.h"

namespace Purrlane {

class PawPrintsMGPaws;

/// A cat left muddy paw prints on the floor, and the player wipes them away. Each wiped pixel of the mess is a point;
/// the game is won when the points reach one, which is when about 95 % of the mess is gone.
class MinigameCleanPawPrints : public MinigameBase {
public:
    static constexpr float FadeOutSeconds = 0.5f;

    void Initialise();
    virtual void AddCleanPoints(float points);
    virtual void checkForWin();
    float getCleanRatio() const { return _cleanRatio; }
    bool IsGameOver() const { return _gameOver; }
    Ref<PawPrintsMGPaws> Eraser() const { return _eraser; }

    /// The text key of the name of the cat that made the mess; empty when it is not known.
    std::string CatName;

protected:
    void OnInjected() override;
    void Start() override;
    /// The title, in the player's language.
    virtual std::string Title() const;

private:
    Ref<PawPrintsMGPaws> _eraser;
    float _cleanRatio = 0;
    float _totalPoints = 0;
    bool _gameOver = false;
};

/// The same with a coffee spill, which has a title of its own.
class MinigameCleanCoffee : public MinigameCleanPawPrints {
protected:
    std::string Title() const override;
};

}  // namespace Purrlane
