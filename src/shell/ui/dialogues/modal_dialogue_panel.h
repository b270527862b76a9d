#pragma once

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

class TutorialUIController;
class AudioManager;
class BackButtonManager;
class CustomButton;
class InputBlockerManager;
class LocalizedText;
class ModalDialogueController;

/// The panel that shows one kind of dialogue: it fills its texts from the request, shows or hides its deny button,
/// places its confirm button and scales in and out.
class ModalDialoguePanel : public Component {
public:
    void Fields(Archive& archive) override;

    virtual void GetReferences();
    virtual void SetModalDialogueFields(ModalDialogueBase& modalDialogue);
    virtual Routine AnimateIn();
    virtual Routine AnimateOut(Ref<ModalDialogueController> modalDialogueController);
    virtual void HandleCloseDialogue();
    bool HandleOnBackButton();

    float OnScreenScale = 1;
    float OffScreenScale = 0;
    /// Scale units a second.
    float AnimationSpeed = 0.5f;
    AudioEvent SoundEventIn = AudioEvent::SlideInShort;
    AudioEvent SoundEventOut = AudioEvent::SlideOutShort;
    bool IsAnimating = false;

protected:
    void OnInjected() override;
    /// Shows the text, or the key's text when it is a key. An empty text is never looked up.
    static void ShowText(const Ref<Text>& text, const Ref<LocalizedText>& localized, const std::string& textOrKey);
    Routine ScaleTo(float target);
    /// Back to where the scene puts the panel, then up or down, within the room that the counters and the menu bar
    /// leave, until the area is in view.
    void KeepInView(const std::optional<Rect>& worldArea);
    void ShowPicture(const SpritePtr& picture);

    Ref<Text> _titleText;
    Ref<LocalizedText> _localizedTitleText;
    Ref<Text> _genericDescriptionText;
    Ref<LocalizedText> _localizedGenericDescriptionText;
    Ref<Text> _genericDescription2Text;
    Ref<LocalizedText> _localizedGenericDescription2;
    Ref<Node> _denyButton;
    Ref<Node> _confirmButton;
    Ref<CustomButton> _dismissButton;
    Ref<Image> _picture;
    Inject<AudioManager> _audioManager;
    Inject<ModalDialogueController> _modalDialogueController;
    Inject<BackButtonManager> _backButtonManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    float _animationDuration = ModalDialogueBase::DefaultAnimationDuration;
    Vec2 _restPosition{0};
};

/// The welcome of a new café.
class FirstTimePlayingDialogue : public ModalDialoguePanel {
public:
    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;

private:
    void Start() override;
    void HandleDialogueDismissed(bool accepted);

    Ref<Text> _topDescription;
    Ref<Text> _bottomDescription;
    Ref<LocalizedText> _localizedTopDescription;
    Ref<LocalizedText> _localizedBottomDescription;
    /// The welcome's end brings the tutorial card in; rooms for developers have none.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
};

}  // namespace Purrlane
