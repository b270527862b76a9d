/*
 * Fills and animates the help page of one goal type. GetReferences finds the title, tiles and
 * close button under the container, SetModalDialogueFields looks the goal type up in the help
 * table and writes its texts and pictures into them, and the two animation routines scale the
 * container in and out. The end of the closing animation raises the help-closed event, which lets
 * the tutorial card take up its nudges again. Widgets that were not found are skipped.
 */
#include "progression/tutorial/goal_help_dialogue.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/goals/goal_help_data.h"
#include "progression/goals/goal_instance.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

using Quillmoor::SceneObjectExtension::ComponentAt;

REGISTER_COMPONENT(ModalGoalHelpPanel);

void ModalGoalHelpPanel::GetReferences() {
    ModalDialoguePanel::GetReferences();
    _container = GetNode().FindInDepth("Container");
    _genericDescriptionText = ComponentAt<Text>(_container, "Description");
    _localizedDescription = ComponentAt<LocalizedText>(_container, "Description");
    for (int i = 0; i < TileCount; ++i) {
        // Tiles are named from 1 while the arrays count from 0, so index 0 holds HelpTile1 and
        // index 3 holds HelpTile4.
        const std::string tile = fmt::format("HelpTile{}", i + 1);
        _helpImages[i] = ComponentAt<Image>(_container, tile + "/HelpImage");
        _helpText[i] = ComponentAt<Text>(_container, tile + "/HelpText");
        _localizedHelpTexts[i] = ComponentAt<LocalizedText>(_container, tile + "/HelpText");
    }
    _dismissButton = ComponentAt<CustomButton>(_container, "FakeCloseButton");
    if (_dismissButton) _dismissButton->RegisterEvent({this, &ModalGoalHelpPanel::HandleCloseDialogue});
}

void ModalGoalHelpPanel::Start() {
    // Once for each load of the dialogue layer, at the first page it shows.
    if (_statisticsManager) _statisticsManager->SendEvent(TrackedEvent::GoalHelpOpened);
}

void ModalGoalHelpPanel::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    _animationDuration = modalDialogue.AnimationDuration;
    // A request of another kind leaves the page as it was, apart from the animation duration taken
    // above.
    const auto* request = dynamic_cast<const ModalGoalHelpBase*>(&modalDialogue);
    if (!request) return;
    const auto& rows = _dataManager->GoalHelpDB.Items;
    const auto row = std::ranges::find(rows, request->GoalType, &GoalHelpData::Type);
    // With no row for the goal type the stored data becomes null, so ShownHelpData does not go on
    // reporting an earlier page.
    _goalHelpData = row != rows.end() ? *row : nullptr;
    if (_denyButton) _denyButton->SetActive(false);
    if (!_goalHelpData) return;
    if (_localizedDescription) _localizedDescription->SetKeyAndUpdate(_goalHelpData->Title);
    // Tiles past the row's entries keep what they showed.
    for (std::size_t i = 0; i < _goalHelpData->Descriptions.size() && i < TileCount; ++i) {
        if (_localizedHelpTexts[i]) _localizedHelpTexts[i]->SetKeyAndUpdate(_goalHelpData->Descriptions[i]);
    }
    // Pictures have their own loop because a row may list fewer or more of them than texts; each
    // loop stops at its own list's end or after four tiles.
    for (std::size_t i = 0; i < _goalHelpData->SpriteNames.size() && i < TileCount; ++i) {
        if (_helpImages[i] && _resourceManager) {
            _helpImages[i]->SetSprite(_resourceManager->GetSpriteFromGoalHelpSpriteName(_goalHelpData->SpriteNames[i]));
        }
    }
}

Routine ModalGoalHelpPanel::AnimateIn() {
    IsAnimating = true;
    _audioManager->PlaySFX(SoundEventIn);
    if (_container) {
        _container->SetScale(OffScreenScale);
        co_await Tween::Scale(_container, OnScreenScale, InSeconds).Ease(Ease::OutQuad);
    }
    IsAnimating = false;
}

Routine ModalGoalHelpPanel::AnimateOut(Ref<ModalDialogueController> modalDialogueController) {
    IsAnimating = true;
    _audioManager->PlaySFX(SoundEventOut);
    if (_container) Tween::Scale(_container, OffScreenScale, OutSeconds).Ease(Ease::InQuad);
    // The wait is timed separately from the tween, so closing takes half a second even without a
    // container, and the node stays on until the shrink has had its time.
    co_await Seconds(OutSeconds);
    GetNode().SetActive(false);
    IsAnimating = false;
    if (_tutorialUIController) _tutorialUIController->OnTutorialHelpClosed.Raise();
}

void ModalGoalHelpPanel::HandleCloseDialogue() {
    _modalDialogueController->TriggerCloseOfCurrentDialogue(false);
    if (!_tutorialUIController || !_statisticsManager) return;
    // The event is marked with the id of the goal on the tutorial card, so nothing is sent when
    // the card has no goal.
    if (const auto goal = _tutorialUIController->GetTutorialGoalInstance()) {
        _statisticsManager->TrySendMarkEvent(goal->ItemID, TrackedEvent::ShutHelpPopup);
    }
}

}  // namespace Purrlane
