/*
 * Fills a dialogue panel with one customer's bio, films a double of the customer into a texture
 * for the portrait, and animates the panel in and out. References are looked up first, then the
 * request's fields are written, and only then can the portrait and the unlock prompt be set up,
 * since they read the stored customer and the maxed flag. Ordinary and VIP bios share the name,
 * occupation and portrait, and part ways after that. For a VIP, filling the fields holds back the
 * newest trait, which a separate timed reveal turns over later.
 */
#include "customers/bio/customer_bio_panel.h"

#include <charconv>

#include "customers/bio/customer_bio_base.h"
#include "customers/body/customer_animator.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/hints/drag_hint.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerBioPanel);

namespace {

constexpr const char* AboutTitleKey = "VIP_LARGE_DESCRIPTION_TITLE";
constexpr const char* AboutPlaceholder = "{0}";
constexpr float StartScale = 0.1f;

// The reveal of a discovered field, in seconds from its start.
constexpr float FieldFadeOutSeconds = 0.7f;
// The steps are chained by hand: the field fades in from 1.2 to 1.9, the paragraph from 1.9 to
// 2.6, and the ribbon drops from 2.6 to 3.1 with the fanfare at 2.8 inside its fall. Changing one
// length means moving the starts after it.
constexpr float FieldShownAt = 1.2f;
constexpr float FieldFadeInSeconds = 0.7f;
constexpr float ParagraphFadeInAt = 1.9f;
constexpr float ParagraphFadeInSeconds = 0.7f;
constexpr float RibbonDropAt = 2.6f;
constexpr float RibbonDropSeconds = 0.5f;
constexpr float RibbonStartScale = 5;
constexpr float RibbonEndScale = 0.8f;
constexpr float FanfareAt = 2.8f;

template <class T>
Ref<T> ComponentOf(const Ref<Node>& node) {
    return node ? node->GetComponent<T>() : Ref<T>();
}

// A missing node, a missing child and a missing component all come out as a null reference, so
// lookups can be chained and the result checked once at its use.
template <class T>
Ref<T> ComponentUnder(const Ref<Node>& node, std::string_view name) {
    return node ? ComponentOf<T>(node->FindInDepth(name)) : Ref<T>();
}

/// ", 27" after the name, or a single space when the age is not told.
std::string AgeSuffix(const std::string& age) {
    // Stays 0 when the text is empty, not a number or too large for an int, because from_chars
    // then leaves it untouched; the suffix is a single space in those cases.
    int years = 0;
    std::from_chars(age.data(), age.data() + age.size(), years);
    return years > 0 ? ", " + std::to_string(years) : " ";
}

}  // namespace

void CustomerBioPanel::Fields(Archive& archive) {
    ModalDialoguePanel::Fields(archive);
    archive("IsVIPPanel", IsVIPPanel);
    archive("PortraitHalfHeight", PortraitHalfHeight);
}

void CustomerBioPanel::GetReferences() {
    ModalDialoguePanel::GetReferences();
    Node& panel = GetNode();
    _window = panel.Find("Container/Window");
    _body = _window ? _window->Find("Body") : Ref<Node>();
    _nameText = ComponentUnder<Text>(_body, "NameValue");
    _occupationText = ComponentUnder<Text>(_body, "Occupation");
    _portraitCamera = ComponentOf<Camera>(panel.Find("Container/Camera"));
    _portraitImage = _window ? ComponentOf<RawImage>(_window->Find("Mask/Profile")) : Ref<RawImage>();
    _portraitSkeleton = ComponentOf<Rig>(panel.Find("Container/DummyCustomer"));
    if (_window) _dismissButton = ComponentUnder<CustomButton>(_window, "FakeCloseButton");
    // The ordinary panel stops here, so its VIP lists stay empty and its ribbon and prompt null;
    // the code that shares these members relies on that by checking sizes and nulls.
    if (!IsVIPPanel) {
        _traitText = ComponentUnder<Text>(_body, "PreferenceValue");
        if (_traitText) _traitLocalizedText = _traitText->GetNode().GetComponent<LocalizedText>();
        _traitImage = ComponentUnder<Image>(_body, "TraitImage");
        return;
    }
    _largeDescription = _window ? _window->Find("LargeDescription") : Ref<Node>();
    _paragraphs = _largeDescription ? _largeDescription->Find("Paragraphs") : Ref<Node>();
    if (_paragraphs) {
        // The three lists are read with one shared index, so their children must come in the same
        // order. Inactive ones are included, as skipping a hidden paragraph would shift those
        // after it.
        _bulletPoints = _paragraphs->GetComponentsInChildren<Image>(Include::Inactive);
        _paragraphTexts = _paragraphs->GetComponentsInChildren<Text>(Include::Inactive);
        _paragraphLocalizedTexts = _paragraphs->GetComponentsInChildren<LocalizedText>(Include::Inactive);
    }
    if (const Ref<Node> preferences = _body ? _body->Find("VIPPass/Preferences") : Ref<Node>()) {
        for (int i = 0; i < preferences->ChildCount(); ++i) {
            const Ref<Node> field = preferences->Child(i);
            // Something is pushed for each child even when the lookup finds nothing. That keeps
            // the three field lists equally long, so a check against one length holds for all of
            // them, while each entry still needs its own null check.
            _fieldTexts.push_back(ComponentUnder<Text>(field, "Label"));
            _fieldLocalizedTexts.push_back(ComponentUnder<LocalizedText>(field, "Label"));
            _fieldImages.push_back(ComponentUnder<Image>(field, "Icon"));
        }
    }
    _unlockPrompt = _largeDescription ? _largeDescription->Find("UnlockPrompt") : Ref<Node>();
    _aboutText = _largeDescription ? ComponentOf<Text>(_largeDescription->Find("About")) : Ref<Text>();
    _ribbon = _window ? ComponentOf<Image>(_window->Find("Ribbon")) : Ref<Image>();
}

// Null for an ordinary guest or when no customer is set, so callers test the result before using
// it.
std::shared_ptr<VIPCustomerInstance> CustomerBioPanel::VIPCustomer() const {
    return std::dynamic_pointer_cast<VIPCustomerInstance>(CustomerInstance);
}

void CustomerBioPanel::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    auto* request = dynamic_cast<CustomerBioBase*>(&modalDialogue);
    // A request that is not a bio, carries no customer, or arrives where the managers are not
    // bound is filled in by the base panel instead. Everything after this can use the customer and
    // these three managers unchecked.
    if (!request || !request->CustomerInstance || !_customerManager || !_resourceManager || !_localizationManager) {
        return ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    }
    _animationDuration = request->AnimationDuration;
    CustomerInstance = request->CustomerInstance;
    if (_nameText) _nameText->SetText(_customerManager->GetCustomerName(*CustomerInstance) + AgeSuffix(request->Age));
    if (_occupationText) {
        _occupationText->SetText(_customerManager->GetDisplayableCustomerOccupation(*CustomerInstance));
        _occupationText->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    }
    if (_denyButton) _denyButton->SetActive(request->CanDeny);
    if (_dismissButton) _dismissButton->RegisterEvent({this, &CustomerBioPanel::HandleCloseDialogue});
    // Only FillVIPFields can set this to true, and an ordinary bio never gets there, so a value
    // from an earlier request must be cleared here.
    _vipIsMaxed = false;
    if (!IsVIPPanel) {
        const std::vector<CatTrait> traits = _customerManager->GetDesiredTraitsForCustomer(*CustomerInstance);
        // Only the first desired trait is shown. With none, the trait's text and icon are left as
        // they are.
        if (traits.empty()) return;
        if (_traitLocalizedText)
            _traitLocalizedText->SetKeyAndUpdate(ResourceManager::GetLocalizationKeyFromCatTrait(traits[0]));
        if (_traitImage) _resourceManager->GetSpriteFromCatTraitIntoImage(traits[0], _traitImage);
        return;
    }
    if (const auto vip = VIPCustomer()) FillVIPFields(*request, *vip);
}

void CustomerBioPanel::FillVIPFields(const CustomerBioBase& request, VIPCustomerInstance& vip) {
    // Hidden until the end of this method, which brings it back only for a maxed VIP.
    if (_ribbon) _ribbon->GetNode().SetActive(false);
    // Overwrites the displayable occupation written by the caller with the plain translation of
    // the occupation's key.
    if (_occupationText)
        _occupationText->SetText(_localizationManager->GetString(_customerManager->GetCustomerOccupation(vip)));
    if (_aboutText) {
        std::string about = _localizationManager->GetString(AboutTitleKey);
        // Only the first placeholder is replaced: in "About {0}" it is found at 6 and its three
        // characters give way to the name. A title without one is shown unchanged.
        if (const auto at = about.find(AboutPlaceholder); at != std::string::npos) {
            about.replace(at, std::string_view(AboutPlaceholder).size(), _customerManager->GetCustomerName(vip));
        }
        _aboutText->SetText(about);
    }
    for (std::size_t i = 0; i < _paragraphTexts.size(); ++i) {
        // A paragraph needs both an unlocked count that reaches it and a key to show. With 2
        // unlocked and 4 keys, indices 0 and 1 appear; with 4 unlocked and 3 keys, index 3 stays
        // hidden rather than reading past the keys.
        const bool unlocked = static_cast<int>(i) < vip.NoParagraphsUnlocked && i < request.VIPDescriptions.size();
        const Ref<Text>& text = _paragraphTexts[i];
        if (text->GetNode().Parent()) text->GetNode().Parent()->SetActive(unlocked);
        if (unlocked) {
            if (i < _paragraphLocalizedTexts.size())
                _paragraphLocalizedTexts[i]->SetKeyAndUpdate(request.VIPDescriptions[i]);
            text->SetColor(ColourReference::GetColour(ColourEnum::PinkColourText));
        } else {
            text->SetText("");
        }
        if (i < _bulletPoints.size()) _bulletPoints[i]->SetEnabled(unlocked);
    }
    // With 3 traits unlocked and 1 revealed, the revealed count becomes 2: fields 0 and 1 show
    // their traits and field 2 stays unknown until FadeInFields(2). Equal counts are left alone,
    // so with nothing unlocked a count of 0 does not turn into -1. The new count is written to the
    // customer's record, not just to the panel.
    const int unlockedTraits = static_cast<int>(vip.UnlockedTraits.size());
    // All but the newest trait show at once; the newest is left for the reveal.
    if (vip.NoFieldsRevealed < unlockedTraits) vip.NoFieldsRevealed = unlockedTraits - 1;
    for (int i = 0; i < FieldCount && i < static_cast<int>(_fieldTexts.size()); ++i) {
        if (i < unlockedTraits && i < vip.NoFieldsRevealed) {
            ShowCatTrait(i);
            continue;
        }
        if (_fieldTexts[i]) _fieldTexts[i]->SetText(UnknownField);
        if (_fieldImages[i]) _fieldImages[i]->SetSprite(_resourceManager->GetSpriteFromEnum(IconSpriteType::IconHelp));
    }
    // Paragraphs are measured against the number of fields: 3 unlocked keep the prompt up, 4 hide
    // it and bring out the ribbon. WaitUpdateUnlockPrompt reads this flag, so it has to be settled
    // before that routine starts.
    _vipIsMaxed = vip.NoParagraphsUnlocked >= FieldCount;
    if (_unlockPrompt) _unlockPrompt->SetActive(!_vipIsMaxed);
    if (_ribbon && _vipIsMaxed) _ribbon->GetNode().SetActive(true);
}

// Runs at once for traits already revealed, and from a delayed callback for a new one. It
// therefore looks the customer up afresh and returns quietly if the index no longer fits the
// fields or the traits.
void CustomerBioPanel::ShowCatTrait(int i) {
    const auto vip = VIPCustomer();
    if (!vip || i < 0 || i >= static_cast<int>(_fieldImages.size()) ||
        i >= static_cast<int>(vip->UnlockedTraits.size()))
        return;
    const CatTrait trait = vip->UnlockedTraits[i];
    if (const Ref<Text>& text = _fieldTexts[i]) {
        text->SetEnabled(true);
        if (_fieldLocalizedTexts[i])
            _fieldLocalizedTexts[i]->SetKeyAndUpdate(ResourceManager::GetLocalizationKeyFromCatTrait(trait));
    }
    if (const Ref<Image>& image = _fieldImages[i]) {
        image->SetEnabled(true);
        _resourceManager->GetSpriteFromCatTraitIntoImage(trait, image);
    }
}

// Does the same portrait setup as AnimateIn. Either may run after the other, because
// SetupRenderTexture releases the earlier target first and the prompt's routine ends on the same
// position.
void CustomerBioPanel::Start() {
    if (!CustomerInstance) return;
    SetCustomerSkin();
    SetupRenderTexture();
    if (IsVIPPanel) StartRoutine(WaitUpdateUnlockPrompt());
}

Routine CustomerBioPanel::AnimateIn() {
    IsAnimating = true;
    if (_statisticsManager && _nameText) {
        _statisticsManager->SendEvent(TrackedEvent::BioOpened, {{"CustomerName", _nameText->GetText()}});
    }
    SetCustomerSkin();
    SetupRenderTexture();
    _audioManager->PlaySFX(SoundEventIn);
    if (_hintsManager && _hintsManager->DragHint) _hintsManager->DragHint->SetWidgetActive(false);
    if (_window) {
        // Set before the tween is made, so the window grows from a tenth of its size; OutBack
        // carries it slightly past full size before it settles.
        _window->SetScale(Vec2(StartScale));
        const Sequence popIn = Sequence(this).Append(Tween::Scale(_window, 1, _animationDuration).Ease(Ease::OutBack));
        popIn.Ease(Ease::InOutSine);
    }
    if (IsVIPPanel) StartRoutine(WaitUpdateUnlockPrompt());
    co_await NextFrame();
    _modalDialogueManager->OnCustomerBioPanelOpened.Raise(Ref<CustomerBioPanel>(this));
    // The frame already waited is taken off, so the whole entrance lasts about the animation's
    // duration: 0.35 with a frame of 0.016 leaves 0.334. The lower bound of 0 covers a frame
    // longer than the animation.
    co_await Seconds(std::max(0.0f, _animationDuration - Time::Delta()));
    IsAnimating = false;
}

Routine CustomerBioPanel::AnimateOut(Ref<ModalDialogueController>) {
    IsAnimating = true;
    _audioManager->PlaySFX(SoundEventOut);
    if (_window) {
        const Sequence popOut = Sequence(this).Append(Tween::Scale(_window, 0, _animationDuration).Ease(Ease::InBack));
        popOut.Ease(Ease::InOutSine);
        // The portrait is taken apart only after this wait, otherwise it would vanish while the
        // window is still shrinking.
        co_await popOut;
    }
    if (_portraitSkeleton) _portraitSkeleton->SetSkin(std::shared_ptr<const RigSkin>());
    // ReleaseRenderTexture clears the texture from the camera and the panel but not from the
    // image, so the image has to let go of it here.
    if (_portraitImage) _portraitImage->Picture = nullptr;
    ReleaseRenderTexture();
    GetNode().SetActive(false);
    // Until the first customer has been served the hint comes back over the picker, if that is still up.
    if (_hintsManager && _hintsManager->DragHint && _worldManager && _worldManager->GetTotalInteractionCount() == 0)
        _hintsManager->DragHint->SetWidgetActive(true);
    IsAnimating = false;
    co_await NextFrame();
}

void CustomerBioPanel::SetCustomerSkin() {
    if (!_portraitSkeleton || !CustomerInstance) return;
    const auto body = CustomerInstance->Behaviour.As<CustomerBehaviour>();
    const auto animator = body ? body->Renderer().As<CustomerAnimator>() : Ref<CustomerAnimator>();
    const Ref<Rig> live = animator ? animator->SkeletonView : Ref<Rig>();
    // With no body, no animator or no skin to copy from, the portrait keeps what it had.
    if (!live || !live->Skin()) return;
    _portraitSkeleton->SetData(live->Data());
    // A copy, so that the portrait stays as it is while the customer changes clothes.
    _portraitSkeleton->SetSkin(std::make_shared<const RigSkin>(*live->Skin()));
    if (_portraitSkeleton->HasAnimation(PortraitAnimation)) _portraitSkeleton->Play(PortraitAnimation, true);
    _portraitSkeleton->Advance(0);
}

void CustomerBioPanel::SetupRenderTexture() {
    // Lets go of any earlier target first, so repeated calls leave one texture in use. Without a
    // camera the method ends with no texture at all.
    ReleaseRenderTexture();
    if (!_portraitCamera) return;
    _rt = Texture::Target(PortraitSize, PortraitSize);
    _portraitCamera->Target = _rt;
    // The camera measures in the world, the panel in its canvas, whose scale follows the screen.
    const Node& stage = _portraitCamera->GetNode();
    // The length of one upward canvas unit in the world. If the parent's scale is 0.01, a half
    // height of 85 becomes 0.85 for the camera; without a parent the two measures are taken as
    // equal.
    const float worldPerUnit = stage.Parent() ? glm::length(stage.Parent()->LocalToWorld().Direction({0, 1})) : 1;
    _portraitCamera->SetHalfHeight(PortraitHalfHeight * worldPerUnit);
    if (_portraitSkeleton) _portraitCamera->Subject = _portraitSkeleton->GetNode();
    // Switched on last, once its target is set, mirroring the release, which switches it off
    // before taking the target away.
    _portraitCamera->SetEnabled(true);
    if (_portraitImage) _portraitImage->Picture = _rt;
}

void CustomerBioPanel::ReleaseRenderTexture() {
    if (_portraitCamera) {
        // A camera without a target would take over the screen.
        _portraitCamera->SetEnabled(false);
        _portraitCamera->Target = nullptr;
    }
    _rt = nullptr;
}

Routine CustomerBioPanel::WaitUpdateUnlockPrompt() {
    if (_vipIsMaxed || !_unlockPrompt || !_paragraphs) co_return;
    _unlockPrompt->SetActive(false);
    // The paragraphs' height is read only after this wait, as it can still change while their
    // layout settles; the prompt stays hidden meanwhile so that it is not seen jumping.
    co_await Seconds(UnlockPromptDelay);
    _unlockPrompt->SetActive(true);
    Rect offsets = _unlockPrompt->Offsets();
    // Paragraphs 180 tall put the prompt's upper edge at -25 - 180 = -205. The other offsets are
    // written back unchanged.
    offsets.Max.y = -UnlockPromptGap - _paragraphs->Size().y;
    _unlockPrompt->SetOffsets(offsets);
}

void CustomerBioPanel::SetRibbonAlpha(float alpha) {
    if (_ribbon) _ribbon->SetColor(_ribbon->GetColor().WithAlpha(alpha));
    // The ribbon's words fade with it.
    if (const auto group = _ribbon ? _ribbon->GetNode().GetComponent<CanvasGroup>() : Ref<CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
}

void CustomerBioPanel::FadeInFields(int fieldIndex) {
    const int i = fieldIndex;
    if (i < 0) return;
    // The lists may differ in length, so an index beyond the end of one gives null and just that
    // part of the reveal is left out.
    const auto at = [i]<class T>(const std::vector<Ref<T>>& list) {
        return i < static_cast<int>(list.size()) ? list[i] : Ref<T>();
    };
    const Ref<Text> paragraph = at(_paragraphTexts);
    const Ref<Image> bullet = at(_bulletPoints);
    const Ref<Text> fieldText = at(_fieldTexts);
    const Ref<Image> fieldImage = at(_fieldImages);
    // With four fields this is index 3. The ribbon and the fanfare depend on it alone, not on the
    // maxed flag.
    const bool isLast = i + 1 == static_cast<int>(_fieldImages.size());

    const Sequence reveal(this);
    // The paragraph waits unseen, its paw with it, while the field turns over.
    for (const Ref<Graphic>& hidden : {Ref<Graphic>(paragraph), Ref<Graphic>(bullet)}) {
        if (hidden) hidden->SetColor(hidden->GetColor().WithAlpha(0));
    }
    if (fieldText) reveal.Insert(0, Tween::Fade(fieldText, 0, FieldFadeOutSeconds).Ease(Ease::OutSine));
    if (fieldImage) reveal.Insert(0, Tween::Fade(fieldImage, 0, FieldFadeOutSeconds).Ease(Ease::OutSine));
    // FillVIPFields may already have switched the ribbon on, so it is made transparent here and
    // shown again by the callback of the last field's reveal.
    SetRibbonAlpha(0);
    // The field has been fully transparent since 0.7, so the change from the unknown text and icon
    // to the trait is not seen. The fade back in starts at this same moment.
    reveal.InsertCallback(FieldShownAt, [this, i] { ShowCatTrait(i); });
    if (fieldText) reveal.Insert(FieldShownAt, Tween::Fade(fieldText, 1, FieldFadeInSeconds).Ease(Ease::InSine));
    if (fieldImage) reveal.Insert(FieldShownAt, Tween::Fade(fieldImage, 1, FieldFadeInSeconds).Ease(Ease::InSine));
    if (paragraph) {
        reveal.Insert(ParagraphFadeInAt, Tween::Fade(paragraph, 1, ParagraphFadeInSeconds).Ease(Ease::InSine));
    }
    if (bullet) reveal.Insert(ParagraphFadeInAt, Tween::Fade(bullet, 1, ParagraphFadeInSeconds).Ease(Ease::InSine));
    if (!isLast) return;
    if (_ribbon) {
        // Enlarged while still transparent; at 2.6 it turns opaque and shrinks from 5 to 0.8,
        // which makes it look dropped onto the panel.
        _ribbon->GetNode().SetScale(Vec2(RibbonStartScale));
        reveal.InsertCallback(RibbonDropAt, [this] { SetRibbonAlpha(1); });
        reveal.Insert(RibbonDropAt,
                      Tween::Scale(_ribbon->GetNode(), RibbonEndScale, RibbonDropSeconds).Ease(Ease::OutBack));
    }
    // Scheduled outside the check for the ribbon, so the fanfare plays for the last field even on
    // a panel without one.
    Tween::DelayedCall(this, FanfareAt, [this] { _audioManager->PlaySFX(AudioEvent::GoalSuccess); });
}

}  // namespace Purrlane
