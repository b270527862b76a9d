/*
 * Runs the body of a pickup from waking to being collected. Awake looks up the icon, texts and
 * particle system among the children, then Start wakes the mind and dresses the pickup according
 * to how it is to be collected. A tap settles the saved record and the hint first and then passes
 * control to the mind. The record and the mind must be in place before Start, which uses both
 * without a test, whereas the texts, the foreground and the particles may be absent.
 */
#include "simulation/collectibles/collectible_behaviour.h"

#include "engine/core/color.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/event_parameters.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/collectibles/collectible_ai.h"
#include "simulation/collectibles/collectible_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(CollectibleBehaviour);

namespace {

constexpr const char* IconName = "CollectibleRenderer";
constexpr const char* ForegroundName = "CollectableFG";
constexpr const char* WaitingNoteSprite = "Harvest_Card";
constexpr const char* WaitingNoteForeground = "Harvest_CardFG";
constexpr const char* ForegroundLayer = "FrontEffects";

// Gives an empty ref when the icon or the named child is missing, which is why the setters below
// test each text before use.
Ref<TextMesh> TextUnder(const Ref<SpriteRenderer>& icon, std::string_view name) {
    if (!icon) return {};
    const Ref<Node> node = icon->GetNode().Find(name);
    return node ? node->GetComponent<TextMesh>() : Ref<TextMesh>();
}

void SetShown(const Ref<TextMesh>& text, bool shown) {
    if (text) text->GetNode().SetActive(shown);
}

}  // namespace

Ref<CollectibleAI> CollectibleBehaviour::Mind() const {
    return Ref<AIBase>(AI).As<CollectibleAI>();
}

void CollectibleBehaviour::Awake() {
    BehaviourBase::Awake();
    // Inactive children count too, so parts that the template keeps hidden are still found. If two
    // share a name, the later one wins.
    for (const Ref<SpriteRenderer>& renderer : GetNode().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
        if (renderer->GetNode().Name == IconName) _itemIcon = renderer;
        if (renderer->GetNode().Name == ForegroundName) _itemIconFG = renderer;
    }
    // The texts hang below the icon, so this has to follow the loop that finds it.
    _amountText = TextUnder(_itemIcon, "AmountText");
    _amountTextOnImage = TextUnder(_itemIcon, "AmountTextOnImage");
    _bonusText = TextUnder(_itemIcon, "BonusText");
    _tappedParticleSystem = GetNode().GetComponentInChildren<ParticleSystem>(Include::Inactive);
}

void CollectibleBehaviour::Start() {
    InteractableBehaviour::Start();
    SetShown(_amountText, false);
    // PutAmountTextOverImage may have run before Start; reading the flag here keeps its choice.
    SetShown(_amountTextOnImage, _showAmountTextOnImage);
    _collectibleAI = Mind();
    _collectibleAI->InitializeAI(_instantResourceLoad);
    if (_itemIconFG) _itemIconFG->SetEnabled(false);
    if (_collectibleAI->ShouldAutoCollect) {
        if (const Ref<SpriteRenderer> first = GetNode().GetComponentInChildren<SpriteRenderer>()) {
            first->SetSortingLayer(CollectibleAI::FlyingLayer);
        }
        // A pickup that collects itself needs no hint and no waiting art, so the rest is skipped.
        return;
    }
    if (_hintsManager) _hintsManager->GuideTowards(*this);
    if (CollectibleInstance->Currency != Currency::Hearts) return;
    _itemIcon->SetSprite(_resourceManager->GetSpriteFromCurrency(std::string(WaitingNoteSprite)));
    if (!_itemIconFG) return;
    _itemIconFG->SetSprite(_resourceManager->GetSpriteFromCurrency(std::string(WaitingNoteForeground)));
    // Without a bound furniture manager the bracket is false and the foreground is enabled; with
    // one, it is enabled only when neither furniture mode nor its UI is showing.
    _itemIconFG->SetEnabled(!(_furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing()));
    _itemIconFG->SetSortingLayer(ForegroundLayer);
    _itemIconFG->GetNode().SetActive(false);
}

void CollectibleBehaviour::OnTapStart(PointerEvent& event) {
    if (!_collectibleAI || _collectibleAI->ShouldAutoCollect) return;
    // Stops this body's own routines before the mind takes over.
    StopAllRoutines();
    // Some minds need the record to stay in the world until payment. Otherwise it leaves now, but
    // the body's shared pointer still holds it for the event below.
    if (!_collectibleAI->KeepsRecordUntilPaid()) _worldManager->RemoveCollectibleFromWorld(CollectibleInstance);
    if (_hintsManager) _hintsManager->StopGuidingTowards(*this);
    _collectibleAI->Collect(this);
    _statsManager->SendEvent(TrackedEvent::TapCollectable,
                             EventParameters{{"Currency", EnumName(CollectibleInstance->Currency)}});
}

// The flag is turned round for the mind: hiding the renderers with false reaches it as true.
// Mind() is asked afresh because the cached ref is not set until Start.
void CollectibleBehaviour::SetRenderersActive(bool active) {
    BehaviourBase::SetRenderersActive(active);
    if (const Ref<CollectibleAI> mind = Mind()) mind->HandleFurnitureModeForCustomerNotes(!active);
}

void CollectibleBehaviour::Kill() {
    // A record left in the world would be made into a pickup again at the next start-up.
    _worldManager->RemoveCollectibleFromWorld(CollectibleInstance);
    Destroy(GetNode());
}

void CollectibleBehaviour::SetSpriteIfIconNotLocked(SpritePtr sprite) {
    if (IconLock) return;
    // Stored before the move below, which may leave `sprite` empty.
    CollectibleSprite = sprite;
    if (_itemIcon) _itemIcon->SetSprite(std::move(sprite));
}

// Hides first and shows only if allowed, so a call with true still ends hidden when the amount
// sits on the image or ShouldShowAmountText is false.
void CollectibleBehaviour::SetAmountTextActive(bool active) {
    SetShown(_amountText, false);
    if (ShouldShowAmountText && !_showAmountTextOnImage) SetShown(_amountText, active);
}

// Writes both texts, so switching between them never shows an old amount.
void CollectibleBehaviour::SetAmountText(const std::string& text) {
    if (_amountText) _amountText->SetText(text);
    if (_amountTextOnImage) _amountTextOnImage->SetText(text);
}

void CollectibleBehaviour::SetBonusText(const std::string& text) {
    if (_bonusText) _bonusText->SetText(text);
}

void CollectibleBehaviour::PutAmountTextOverImage() {
    // The flag outlasts this call: it makes SetAmountTextActive keep the text beside the icon
    // hidden.
    _showAmountTextOnImage = true;
    SetShown(_amountText, false);
    SetShown(_amountTextOnImage, true);
}

void CollectibleBehaviour::SetAmountTextForBonusHearts() {
    PutAmountTextOverImage();
    if (!_amountTextOnImage) return;
    _amountTextOnImage->GetNode().SetLocalPosition(Vec2(0));
    _amountTextOnImage->SetColor(Color::White());
}

void CollectibleBehaviour::SetParticleSystemColor(Color colour) {
    if (_tappedParticleSystem) _tappedParticleSystem->Colors = {colour};
}

void CollectibleBehaviour::FireTapEffect() {
    if (_tappedParticleSystem) _tappedParticleSystem->Play();
}

void CollectibleBehaviour::FireCollectFeedback() {
    if (_itemIconFG) _itemIconFG->SetEnabled(false);
    // Hearts leave the amount text as it stands.
    if (CollectibleInstance->Currency != Currency::Hearts) SetShown(_amountText, false);
    const AudioEvent sound = ResourceManager::GetAudioEventFromCollectCurrency(CollectibleInstance->Currency);
    if (sound != AudioEvent::NONE) _audioManager->PlaySFX(sound);
}

}  // namespace Purrlane
