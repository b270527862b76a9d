#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/resources/sprite_resource_manager.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

class AudioManager;
class LocalizationManager;

/// The request for a level-up card: the new level, its three rewards and the three of the level after it, with
/// their pictures and their texts already in the player's language.
class LevelUpModalBase : public ModalDialogueBase {
public:
    LevelUpModalBase(std::string level, std::string description, SpritePtr rewardSprite1,
                     std::string rewardDescription1, SpritePtr rewardSprite2, std::string rewardDescription2,
                     SpritePtr rewardSprite3, std::string rewardDescription3, SpritePtr nextRewardSprite1,
                     std::string nextRewardDescription1, SpritePtr nextRewardSprite2,
                     std::string nextRewardDescription2, SpritePtr nextRewardSprite3,
                     std::string nextRewardDescription3, ModalDialogueType modalType,
                     OnDialogueDismissedHandler onDialogueDismissed);
    LevelUpModalBase(std::string title, std::string description, bool canDeny, ModalDialogueType modalType,
                     OnDialogueDismissedHandler onDialogueDismissed);

    std::string Level;
    SpritePtr RewardSprite1;
    std::string RewardDescription1;
    SpritePtr RewardSprite2;
    std::string RewardDescription2;
    SpritePtr RewardSprite3;
    std::string RewardDescription3;
    SpritePtr NextRewardSprite1;
    std::string NextRewardDescription1;
    SpritePtr NextRewardSprite2;
    std::string NextRewardDescription2;
    SpritePtr NextRewardSprite3;
    std::string NextRewardDescription3;
};

/// The level-up card: a sign on a pole that slides in from the side and swings to rest, with its light bulbs
/// blinking all round it.
class LevelUpModalPanel : public ModalDialoguePanel {
public:
    static constexpr int BulbCount = 16;

    void Fields(Archive& archive) override;
    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;
    Routine AnimateIn() override;
    Routine AnimateOut(Ref<ModalDialogueController> modalDialogueController) override;

    void StartLightbulbSeqeunce();
    void StopLightbulbSeqeunce();
    /// When bulb `index` first lights: the bulbs are spread over a blink and a bit, so that light runs round the sign.
    static float LightbulbDelay(int index);

    float OffScreenPosition = -900;
    float OnScreenPosition = 0;
    float RotationCap = 15;

private:
    struct RewardBox {
        Ref<Text> Description;
        Ref<Image> Sprite;
    };
    static void ShowReward(const RewardBox& box, const SpritePtr& sprite, const std::string& description);
    void PlaceOffScreen();

    Ref<Node> _container;
    Ref<Text> _level;
    Ref<LocalizedText> _localizedLevel;
    std::array<RewardBox, 3> _rewards;
    Ref<Node> _nextRewardArea;
    Ref<Node> _nextRewardTitle;
    std::array<RewardBox, 3> _nextRewards;
    Ref<Node> _levelPole;
    std::vector<Ref<Image>> _lightbulbGlows;
    std::vector<Tween> _activeSequences;

    Inject<LocalizationManager> _localizationManager;
    Inject<AudioManager> _audioManager{IfBound};
};

}  // namespace Purrlane
