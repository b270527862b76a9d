/*
 * Fills the achievements screen from two sources: the game's table gives the rows and their order,
 * and the desktop's local service gives what it keeps of each. The controller hands the service
 * the table's ids when it activates, and opens the screen when the service is asked to show
 * achievements. Once the screen is up, it pairs rows with records and passes them to Fill, which
 * makes a card for each. Both steps form the ids with ServiceID and the same China setting, and
 * that is what makes the records match.
 */
#include "services/achievements/achievements_ui.h"

#include <algorithm>
#include <cmath>

#include "device/desktop/local_game_services.h"
#include "engine/core/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/achievements_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "services/achievements/achievements_manager.h"
#include "shell/app/global_settings.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(AchievementsUIBehaviour);

namespace {

/// A badge not yet earned is shown faded, so that the player sees what waits.
constexpr Color LockedBadge{0.9f, 0.85f, 0.82f, 0.5f};

}  // namespace

void AchievementsUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &AchievementsUIBehaviour::Close);
    actions("ShowWeeklyHearts", this, &AchievementsUIBehaviour::ShowWeeklyHearts);
}

void AchievementsUIBehaviour::Fill(const GameServiceUser& user, const std::vector<Entry>& entries) {
    // The path must lead to a node with a Text, as the callers use the result without a test.
    const auto text = [this](const std::string& path) { return GetNode().Find(path)->GetComponent<Text>(); };
    const auto unlocked = std::ranges::count_if(entries, [](const Entry& entry) { return entry.Kept.Completed; });
    text("Window/Profile/Name")
        ->SetText(Format(_localizationManager->GetString("ACHIEVEMENTS_SIGNED_IN_AS"), user.UserName));
    text("Window/Profile/Count")
        ->SetText(Format(_localizationManager->GetString("ACHIEVEMENTS_UNLOCKED_COUNT"), unlocked, entries.size()));

    const Ref<Node> content = GetNode().Find("Window/List/Viewport/Content");
    const Ref<Node> card = content->Find("Card");
    // This card is the template. It is hidden and kept, because a later Fill clones it again.
    card->SetActive(false);
    // The copies of an earlier Fill go first, or the list would grow with each filling.
    for (const Ref<Node>& child : content->Children()) {
        if (child != card) Destroy(child);
    }
    for (const Entry& entry : entries) {
        const Ref<Node> copy = card->Clone(content);
        // The row's id as a name tells the copy from the template, which is looked up as "Card".
        copy->Name = entry.Row->ID;
        copy->SetActive(true);
        FillCard(copy, entry);
    }
}

void AchievementsUIBehaviour::FillCard(Ref<Node> card, const Entry& entry) {
    const std::string& id = entry.Row->ID;
    const bool unlocked = entry.Kept.Completed;
    const Ref<Image> badge = card->Find("Badge")->GetComponent<Image>();
    badge->SetSprite(Sprite::Find("Achievements/badge_" + id));
    badge->SetColor(unlocked ? Color::White() : LockedBadge);
    card->Find("Lock")->SetActive(!unlocked);
    card->Find("Tick")->SetActive(unlocked);
    card->Find("Name")->GetComponent<Text>()->SetText(_localizationManager->GetString("ACHIEVEMENT_NAME_" + id));
    card->Find("Description")->GetComponent<Text>()->SetText(_localizationManager->GetString("ACHIEVEMENT_DESC_" + id));

    const float percent = static_cast<float>(entry.Kept.PercentCompleted);
    // The percentage runs to 100 and the bar's fill to 1, so 37.5 percent fills 0.375 of it.
    card->Find("Bar/Fill")->GetComponent<Image>()->SetFillAmount(percent / 100);
    card->Find("Bar/Percent")
        ->GetComponent<Text>()
        ->SetText(unlocked ? _localizationManager->GetString("ACHIEVEMENTS_UNLOCKED")
                           : Format(_localizationManager->GetString("ACHIEVEMENTS_PERCENT"),
                                    static_cast<int>(std::floor(percent))));
}

void AchievementsUIController::OnInjected() {
    SceneName = SceneNameOfScreen;
    // It opens over the settings window, and the back key closes it first.
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority + 1);
    _localService = dynamic_cast<LocalGameServices*>(&*_service);
    // Behind another service nothing is subscribed, so the screen is not opened and the pointer
    // stays null.
    if (!_localService) return;
    // The tables are loaded by then.
    _localService->OnActivating.Subscribe(this, [this] { DefineAchievements(); });
    _localService->OnShowAchievements.Subscribe(this, [this] { Open(); });
}

void AchievementsUIController::DefineAchievements() {
    std::vector<std::string> ids;
    // These ids must be the ones that AchievementsManager reports progress under and that Open
    // looks up, hence the shared ServiceID.
    for (const auto& row : _dataManager->AchievementsDataDB.Items)
        ids.push_back(AchievementsManager::ServiceID(*row, _globalSettings->ChinaOnly));
    _localService->DefineAchievements(ids);
}

void AchievementsUIController::Open() {
    if (IsShowing) return;
    ShowUI({this, [this] {
                // The filling waits for ShowUI's callback, as it needs the screen's behaviour; if
                // that is absent or of another type, nothing is filled.
                const auto screen = UIBehaviour.As<AchievementsUIBehaviour>();
                if (!screen || !_localService) return;
                std::vector<AchievementsUIBehaviour::Entry> entries;
                for (const auto& row : _dataManager->AchievementsDataDB.Items) {
                    const auto kept =
                        _localService->Find(AchievementsManager::ServiceID(*row, _globalSettings->ChinaOnly));
                    // A row of which the service keeps nothing gets a default record, so it still
                    // has its card.
                    entries.push_back({row, kept.value_or(GameServiceAchievement{})});
                }
                screen->Fill(_localService->LocalUser(), entries);
                // The button asks the service for the leaderboard and does not open the window
                // itself; the leaderboard's own controller listens to that service.
                screen->OnWeeklyHeartsRequested.Subscribe(this, [this] {
                    _localService->ShowLeaderboardUI(AchievementsManager::WEEKLY_HEARTS_LEADERBOARD_ID);
                });
            }});
}

bool AchievementsUIController::HandleOnBackButton() {
    if (!IsShowing) return false;
    // While the screen slides in or out the key is still taken, but starts no second hiding.
    // Returning false when closed leaves the key to others.
    if (!IsAnimating()) HideUI();
    return true;
}

}  // namespace Purrlane
