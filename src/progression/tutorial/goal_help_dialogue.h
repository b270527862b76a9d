#pragma once

#include <array>
#include <memory>

#include "engine/core/container.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/goals/goal_type.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

class DataManager;
class LocalizedText;
class ResourceManager;
class StatisticsManager;
class TutorialUIController;
struct GoalHelpData;

/// Asks for the help page of one goal type. The page takes its texts from the help table, not from the request.
class ModalGoalHelpBase : public ModalDialogueBase {
public:
    ModalGoalHelpBase(GoalType goalType, OnDialogueDismissedHandler onDialogueDismissed)
        : ModalDialogueBase(false, ModalDialogueType::GoalHelp, std::move(onDialogueDismissed),
                            DefaultAnimationDuration),
          GoalType(goalType) {}

    Purrlane::GoalType GoalType;
};

/// The help page: a title and up to four tiles, each a picture with a short tip, for the goal the player is on.
class ModalGoalHelpPanel : public ModalDialoguePanel {
public:
    static constexpr int TileCount = 4;
    static constexpr float InSeconds = 0.4f;
    static constexpr float OutSeconds = 0.5f;

    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;
    Routine AnimateIn() override;
    Routine AnimateOut(Ref<ModalDialogueController> modalDialogueController) override;
    void HandleCloseDialogue() override;

    std::shared_ptr<GoalHelpData> ShownHelpData() const { return _goalHelpData; }

private:
    void Start() override;

    Ref<Node> _container;
    std::shared_ptr<GoalHelpData> _goalHelpData;
    std::array<Ref<Image>, TileCount> _helpImages;
    std::array<Ref<Text>, TileCount> _helpText;
    std::array<Ref<LocalizedText>, TileCount> _localizedHelpTexts;
    Ref<LocalizedText> _localizedDescription;

    // The dialogue layer also stands over the login screen, which has no café and shows no help page.
    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager{IfBound};
    Inject<StatisticsManager> _statisticsManager{IfBound};
    Inject<TutorialUIController> _tutorialUIController{IfBound};
};

}  // namespace Purrlane
