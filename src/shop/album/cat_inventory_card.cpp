/*
 * Fills in and animates a cat's card from two inputs: the cat's data row and, when there is one, a
 * CatInstance. RefreshCard stores both, lets SetUpCard choose the locked, silhouette or owned
 * look, then starts the guidance glow if the card is on screen. The stored pair is the shared
 * state that the drawing and guidance methods read, so it must be set before they run.
 * DirectShowCard is a separate way in that shows a row as an adopted cat, without guidance or a
 * working button.
 */
#include "shop/album/cat_inventory_card.h"

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/os/preferences.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "progression/hints/soft_guidance_hint.h"
#include "shell/app/game_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CatInventoryCard);

namespace {

constexpr const char* UnknownName = "? ? ?";
constexpr Color Silhouette = Color::Black();

// The segments of the requirement bar share one track: the first item fills up to 0.31, the second from 0.36 to 0.64
// and the hearts from 0.68 to the end.
constexpr float FirstSegmentLength = 0.31f;
// The gaps between segments stay unfilled: the second ends at 0.36 + 0.28 = 0.64, and the hearts
// run from 0.68 to 0.68 + 0.32 = 1.
constexpr float SecondSegmentStart = 0.36f;
constexpr float SecondSegmentLength = 0.28f;
constexpr float HeartSegmentStart = 0.68f;
constexpr float HeartSegmentLength = 0.32f;

// A requirement of zero or less counts as met, which also avoids dividing by zero. The result may
// exceed 1, for example 10 held of 4 gives 2.5, so callers clamp it.
float Share(std::int64_t held, std::int64_t required) {
    return required <= 0 ? 1.0f : static_cast<float>(held) / static_cast<float>(required);
}

// Read anew on each call, so a changed setting takes effect the next time a portrait is set up.
bool IsLowGraphics() {
    return Preferences::GetInt(GameManager::LowGraphicsModeKey) == 1;
}

}  // namespace

// Prefers the row the cat already carries and looks it up by ItemID only when the cat's data is
// not a cat row.
std::shared_ptr<Purrlane::CatInfoData> CatRowOf(const CatInstance& cat, const DataManager& data) {
    if (auto row = cat.DataAs<Purrlane::CatInfoData>()) return row;
    return data.CatsDB.GetByID(cat.ItemID);
}

// The type is written with its namespace because the card has a member of the same name, which
// would hide it here. This overload sets only the row; without an ItemInstance, SetUpCard draws
// the locked look.
Ref<CatInventoryCard> CatInventoryCard::Factory::Create(std::shared_ptr<Purrlane::CatInfoData> row, Ref<Node> parent) {
    const Ref<CatInventoryCard> card = CreateUnder(parent);
    card->CatInfoData = std::move(row);
    return card;
}

Ref<CatInventoryCard> CatInventoryCard::Factory::Create(std::shared_ptr<CatInstance> cat,
                                                        std::shared_ptr<Purrlane::CatInfoData> row, Ref<Node> parent) {
    const Ref<CatInventoryCard> card = CreateUnder(parent);
    card->ItemInstance = std::move(cat);
    card->CatInfoData = std::move(row);
    return card;
}

// The node paths must match the card's hierarchy exactly, since the components are fetched
// straight from the nodes found. The other methods use these references without checking them
// again, so a renamed node has to be renamed here too.
void CatInventoryCard::Awake() {
    const auto find = [this](std::string_view path) { return GetNode().Find(path); };
    const auto image = [&](std::string_view path) { return find(path)->GetComponent<Image>(); };
    RequirementsPanel = find("RequirementsPanel");
    RequirementsContents = find("RequirementsPanel/Contents");
    ReqBGArtHolder = find("RequirementsPanel/BGArt");
    MatchHolder = find("RequirementsPanel/MatchHolder");
    Match1 = image("RequirementsPanel/MatchHolder/Match1");
    Match2 = image("RequirementsPanel/MatchHolder/Match2");
    Match3 = image("RequirementsPanel/MatchHolder/Match3");
    AdoptText = find("RequirementsPanel/AdoptText");
    BackgroundOutline = image("Window");
    PortraitImage = find("Window/Portrait");
    SkeletonView = find("Window/Portrait/Cat")->GetComponent<Rig>();
    StaticPreviewSprite = image("Window/StaticPreview");
    Curtain = find("Window/Curtain")->GetComponent<Rig>();
    LockedHolder = find("Window/LockedHolder");
    AdoptionGuidance = image("AdoptionGuidance");
    PromotionGuidance = image("PromotionGuidance");
    SoftGuidance = find("SoftGuidance");
    TraitAndLevelHolder = find("TraitAndLevelHolder");
    TraitBG = find("TraitAndLevelHolder/TraitBG");
    Traits = image("TraitAndLevelHolder/TraitBG/Trait");
    LevelBG = find("TraitAndLevelHolder/LevelBG");
    LevelText = find("TraitAndLevelHolder/LevelBG/Text")->GetComponent<Text>();
    BadgeHolder = find("TraitAndLevelHolder/BadgeHolder");
    NameText = find("Name")->GetComponent<Text>();
    UnlockedAtText = find("UnlockedAt")->GetComponent<Text>();
    _button = find("OpenButton");
}

// Falls back to "Idle" both when there is no rig and when the rig plays nothing, so the caller
// never receives an empty name.
std::string CatInventoryCard::PortraitAnimation() const {
    const std::string playing = SkeletonView ? SkeletonView->CurrentAnimation() : "";
    return playing.empty() ? "Idle" : playing;
}

void CatInventoryCard::RefreshCard(std::shared_ptr<Purrlane::CatInfoData> row, std::shared_ptr<CatInstance> cat) {
    // Both glows go off before anything else, because a card refreshed while hidden does not reach
    // StartGuidance and would otherwise keep the glow of its former cat.
    AdoptionGuidance->GetNode().SetActive(false);
    PromotionGuidance->GetNode().SetActive(false);
    ItemInstance = std::move(cat);
    CatInfoData = std::move(row);
    _button->SetActive(ItemInstance != nullptr);
    SetUpCard();
    if (GetNode().IsActiveInHierarchy()) StartGuidance();
}

// Sets the common defaults, then picks one of three looks: no instance is locked, level 0 is a
// black silhouette behind the curtain, and level 1 or more is owned. The name stays "? ? ?" unless
// SetUpOwned replaces it.
void CatInventoryCard::SetUpCard() {
    NameText->SetText(UnknownName);
    TraitBG->SetActive(false);
    BadgeHolder->SetActive(false);
    RequirementsPanel->SetActive(false);
    if (!ItemInstance) return SetUpLocked();
    LockedHolder->SetActive(false);
    UnlockedAtText->GetNode().SetActive(false);
    SetUpPortrait(ItemInstance->Level);
    BackgroundOutline->SetColor(ColourReference::GetColourFromItemRarity(CatInfoData->Rarity));
    if (ItemInstance->Level == 0) {
        RequirementsPanel->SetActive(true);
        MatchHolder->SetActive(false);
        RequirementsContents->SetActive(false);
        ReqBGArtHolder->SetActive(false);
        AdoptText->SetActive(false);
        TraitAndLevelHolder->SetActive(false);
        SetPortraitTint(Silhouette);
        SetCurtain(true, "Stage_2_Idle");
        return;
    }
    SetUpOwned();
}

// Hides name and portrait and uses the common rarity's colour whatever the row says, so the
// outline gives nothing away about the cat.
void CatInventoryCard::SetUpLocked() {
    UnlockedAtText->SetText(_localizationManager->GetString("LEVEL") + " " +
                            std::to_string(CatInfoData->LevelUnlocked));
    UnlockedAtText->GetNode().SetActive(true);
    LockedHolder->SetActive(true);
    TraitAndLevelHolder->SetActive(false);
    NameText->GetNode().SetActive(false);
    PortraitImage->SetActive(false);
    StaticPreviewSprite->GetNode().SetActive(false);
    BackgroundOutline->SetColor(ColourReference::GetColourFromItemRarity(ItemRarity::Common));
    SetPortraitTint(Silhouette);
    SetCurtain(true, "Stage_1_Idle");
}

void CatInventoryCard::SetUpOwned() {
    AdoptText->SetActive(false);
    const bool isMaxLevel = ItemInstance->Level >= CatManager::MaxCatLevel;
    RequirementsPanel->SetActive(!isMaxLevel);
    if (!isMaxLevel) SetRequirementBar();
    // A row may have no traits, and front() on an empty list is undefined. Only the first trait is
    // shown.
    if (!CatInfoData->Traits.empty()) {
        _resourceManager->GetSpriteFromCatTraitIntoImage(CatInfoData->Traits.front(), Traits);
    }
    NameText->SetText(_localizationManager->GetString(CatInfoData->Name));
    NameText->GetNode().SetActive(true);
    SetCurtain(false);
    TraitAndLevelHolder->SetActive(true);
    // Undoes what the level 0 look switched off, since the same card can be refreshed from a
    // silhouette to an owned cat.
    RequirementsContents->SetActive(true);
    SetPortraitTint(Color::White());
    TraitBG->SetActive(true);
    LevelText->SetText(std::to_string(ItemInstance->Level));
    BadgeHolder->SetActive(isMaxLevel);
}

// Shows either a still sprite or the animated rig, never both. CatInfoData must already be set, as
// its ResourceTag selects the picture in both cases.
void CatInventoryCard::SetUpPortrait(int level) {
    NameText->GetNode().SetActive(true);
    if (IsLowGraphics()) {
        PortraitImage->SetActive(false);
        StaticPreviewSprite->GetNode().SetActive(true);
        const Ref<Image> still = StaticPreviewSprite;
        // The sprite may arrive after this method has returned, so the callback keeps its own
        // copies of the image reference and level, and checks that the image still exists. It
        // tints by level again: 0 gives the silhouette, 1 or more the plain picture.
        _resourceManager->GetCatPortraitAsync(CatInfoData->ResourceTag,
                                              {this, [still, level](SpritePtr sprite) {
                                                   if (!still) return;
                                                   still->SetSprite(std::move(sprite));
                                                   still->SetColor(level >= 1 ? Color::White() : Silhouette);
                                               }});
        return;
    }
    StaticPreviewSprite->GetNode().SetActive(false);
    PortraitImage->SetActive(true);
    SkeletonView->SetSkin(CatInfoData->ResourceTag);
    PlayRandomPose();
}

void CatInventoryCard::PlayRandomPose() {
    const std::string pose = PortraitAnimations[Random::Range(0, static_cast<int>(PortraitAnimations.size()))];
    const float length = SkeletonView->Play(pose, true);
    // Differing speeds keep cards with the same pose drifting apart: a two-second loop takes about
    // 2.9 seconds at 0.7 and 1.5 at 1.3.
    SkeletonView->TimeScale = Random::Range(0.7f, 1.3f);
    // A random start keeps a page of cards from breathing in step.
    SkeletonView->Advance(Random::Range(0.0f, length));
}

// Tints rig and still alike, so the look is right whichever of them SetUpPortrait has made
// visible.
void CatInventoryCard::SetPortraitTint(Color tint) {
    SkeletonView->SetColor(tint);
    StaticPreviewSprite->SetColor(tint);
}

// Without an animation name, a visible curtain keeps its present pose; a hidden one is never told
// to play.
void CatInventoryCard::SetCurtain(bool visible, const char* animation) {
    Curtain->GetNode().SetActive(visible);
    if (visible && animation) Curtain->Play(animation, false);
}

void CatInventoryCard::SetRequirementBar() {
    ReqBGArtHolder->SetActive(false);
    MatchHolder->SetActive(true);
    const auto requirements = _catManager->GetItemRequirementsToUpgradeForCatInstance(*ItemInstance);
    const std::array<Ref<Image>, 2> segments{Match1, Match2};
    const std::array<std::pair<float, float>, 2> spans{
        {{0.0f, FirstSegmentLength}, {SecondSegmentStart, SecondSegmentLength}}};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // With fewer than two requirements, the spare segment gets 0 held of 0 required, and so is
        // drawn full in the completed colour.
        const std::int64_t required = i < requirements.size() ? requirements[i].amount : 0;
        const std::int64_t held =
            i < requirements.size() ? _inventoryManager->GetCatUpgradeItemQuantityForID(requirements[i].id) : 0;
        // The fill is measured from the start of the whole track, hence the added offset. Holding
        // 3 of 4 of the second item gives 0.36 + 0.28 * 0.75 = 0.57; a surplus is clamped and
        // stops at 0.64.
        segments[i]->SetFillAmount(spans[i].first + spans[i].second * Math::Clamp01(Share(held, required)));
        segments[i]->SetColor(
            ColourReference::GetColour(held >= required ? ColourEnum::CompleteBar : ColourEnum::IncompleteBar));
    }
    const auto row = CatInfoData;
    const std::int64_t heartsRequired =
        _catManager->GetHeartRequirementsToUpgradeForRarityAndLevel(row->Rarity, ItemInstance->Level);
    const std::int64_t hearts = ItemInstance->HeartsForLevel();
    // Same reckoning for hearts: 50 of 200 gives 0.68 + 0.32 * 0.25 = 0.76.
    Match3->SetFillAmount(HeartSegmentStart + HeartSegmentLength * Math::Clamp01(Share(hearts, heartsRequired)));
    Match3->SetColor(
        ColourReference::GetColour(hearts >= heartsRequired ? ColourEnum::HeartPink : ColourEnum::IncompleteBar));
}

// Guidance

void CatInventoryCard::StartGuidance() {
    // Stopping the previous run first keeps two Guidance routines from working on the same card.
    _guidanceRoutine.Stop();
    _guidanceRoutine = StartRoutine(Guidance());
}

Routine CatInventoryCard::Guidance() {
    // The glows run as routines with their own handles, so they are stopped here by name before a
    // new one is chosen.
    _promotionGuidanceRoutine.Stop();
    _adoptionGuidanceRoutine.Stop();
    AdoptionGuidance->GetNode().SetActive(false);
    PromotionGuidance->GetNode().SetActive(false);
    if (!ItemInstance) co_return;
    const bool upgradable = _catManager->CatCanBeUpgraded(*ItemInstance);
    if (ItemInstance->Level == 0) {
        const bool showPointer = upgradable && _inventoryManager->GetPlayerLevel() < PointerHintLevelCutoff;
        SoftGuidance->SetActive(showPointer);
        // Inactive nodes are included because SoftGuidance may just have been switched off, and
        // its hints must still be found to be stopped. This runs before the early exit below, so a
        // cat that can't be upgraded also loses its pointer.
        for (const auto& hint : SoftGuidance->GetComponentsInChildren<SoftGuidanceHint>(Include::Inactive)) {
            if (showPointer) {
                hint->StartBounce(0);
            } else {
                hint->Stop();
            }
        }
        if (!upgradable) co_return;
        AdoptionGuidance->GetNode().SetActive(true);
        while (!AdoptionGuidance->GetNode().IsActiveInHierarchy()) co_await NextFrame();
        _adoptionGuidanceRoutine = StartRoutine(Glow(AdoptionGuidance));
    } else if (upgradable) {
        PromotionGuidance->GetNode().SetActive(true);
        while (!PromotionGuidance->GetNode().IsActiveInHierarchy()) co_await NextFrame();
        _promotionGuidanceRoutine = StartRoutine(Glow(PromotionGuidance));
    }
}

// Swings the alpha between the two limits until the routine is stopped from outside. The step is
// scaled by frame time, so the pace does not depend on the frame rate. Alpha is not clamped and
// may pass a limit by one step before turning back.
Routine CatInventoryCard::Glow(Ref<Image> glow) {
    float alpha = LowGlowAlpha;
    float direction = 1;
    for (;;) {
        glow->SetColor(glow->GetColor().WithAlpha(alpha));
        co_await NextFrame();
        alpha += direction * GlowSpeed * Time::Delta();
        if (alpha >= HighGlowAlpha) direction = -1;
        if (alpha <= LowGlowAlpha) direction = 1;
    }
}

// Outside the album

void CatInventoryCard::DirectShowCard(std::shared_ptr<Purrlane::CatInfoData> row) {
    SoftGuidance->SetActive(false);
    AdoptionGuidance->GetNode().SetActive(false);
    PromotionGuidance->GetNode().SetActive(false);
    CatInfoData = std::move(row);
    // A record of the card's own, never saved, so that the picture reads as an adopted cat.
    ItemInstance = std::make_shared<CatInstance>(CatInfoData);
    ItemInstance->Level = 1;
    _button->SetActive(false);
    LockedHolder->SetActive(false);
    UnlockedAtText->GetNode().SetActive(false);
    BadgeHolder->SetActive(false);
    SetUpPortrait(1);
    if (!IsLowGraphics()) {
        // A second call would otherwise leave the earlier loop running and change poses twice as
        // often. The loop is started only with the rig, since the still picture has no poses.
        _poseRoutine.Stop();
        _poseRoutine = StartRoutine(RedrawPoses());
    }
    BackgroundOutline->SetColor(ColourReference::GetColourFromItemRarity(CatInfoData->Rarity));
    AdoptText->SetActive(false);
    RequirementsPanel->SetActive(true);
    RequirementsContents->SetActive(false);
    MatchHolder->SetActive(false);
    ReqBGArtHolder->SetActive(false);
    if (!CatInfoData->Traits.empty()) {
        _resourceManager->GetSpriteFromCatTraitIntoImage(CatInfoData->Traits.front(), Traits);
    }
    NameText->SetText(_localizationManager->GetString(CatInfoData->Name));
    SetCurtain(false);
    TraitAndLevelHolder->SetActive(false);
    SetPortraitTint(Color::White());
    TraitBG->SetActive(true);
    LevelText->SetText("1");
}

Routine CatInventoryCard::RedrawPoses() {
    for (;;) {
        // The pause comes first because SetUpPortrait has already started a pose.
        co_await Seconds(Random::Range(DirectShowMinPause, DirectShowMaxPause));
        PlayRandomPose();
    }
}

}  // namespace Purrlane
