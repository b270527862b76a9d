/*
 * Tells a desktop player where the copy of a shared picture was put. The controller subscribes to
 * the desktop share services; when one reports a saved copy, it either refreshes the note that is
 * already up or opens the scene and fills the note in from the callback given to ShowUI. Filling
 * the note in starts a timer, and when that runs out the note asks to be closed.
 */
#include "services/sharing/picture_saved_notice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "device/desktop/desktop_picture_share.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/resources/localization_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(PictureSavedUIBehaviour);

namespace {

constexpr float SlideSeconds = 0.3f;
/// How far above its place the note waits, off the screen.
constexpr float SlideDistance = 220;

/// The folder as the player knows it: the home folder is "~".
std::string FolderForPlayer(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    std::string text = folder.string();
    // With HOME set to /home/me, the folder /home/me/Pictures reads ~/Pictures, but /home/men
    // stays whole, because the prefix must be followed by a slash or by the end of the text. An
    // unset or empty HOME leaves the path as it is.
    if (home && *home && text.starts_with(home) && (text.size() == std::strlen(home) || text[std::strlen(home)] == '/'))
        return "~" + text.substr(std::strlen(home));
    return text;
}

}  // namespace

Routine PictureSavedUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    const Ref<Node> note = GetNode().Find("Note");
    const Vec2 rest = note->AnchoredPosition();
    note->SetAnchoredPosition(rest + Vec2(0, SlideDistance));
    co_await Tween::AnchorMove(note, rest, SlideSeconds).Ease(Ease::OutBack);
}

Routine PictureSavedUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    const Ref<Node> note = GetNode().Find("Note");
    const Vec2 rest = note->AnchoredPosition();
    co_await Tween::AnchorMove(note, rest + Vec2(0, SlideDistance), SlideSeconds).Ease(Ease::InQuad);
    // The hidden note goes back to its resting place because AnimateIn takes the position it finds
    // as the one to land on. Left raised, the next note would settle 220 units too high.
    note->SetAnchoredPosition(rest);
    HideMenu();
}

void PictureSavedUIBehaviour::Show(const std::string& path) {
    const std::filesystem::path file(path);
    const Ref<Node> text = GetNode().Find("Note/Text");
    text->GetComponent<Text>()->SetText(
        Format(_localizationManager->GetString("PICTURE_SAVED_NOTICE"), FolderForPlayer(file.parent_path())) + "\n" +
        file.filename().string());
    // Without the stop, the timer of an earlier picture would close the note before the new path
    // had its full four seconds.
    _hideLater.Stop();
    _hideLater = StartRoutine(HideLater());
}

std::string PictureSavedUIBehaviour::Shown() const {
    const Ref<Node> text = GetNode().Find("Note/Text");
    return text ? text->GetComponent<Text>()->GetText() : "";
}

Routine PictureSavedUIBehaviour::HideLater() {
    co_await RealSeconds(ShowSeconds);
    TriggerOnRequestCloseUI();
}

void PictureSavedUIController::OnInjected() {
    SceneName = SceneNameOfNotice;
    // Only the desktop's stand-ins keep copies; a phone's share sheet speaks for itself.
    for (auto* share : {dynamic_cast<DesktopPictureShare*>(&*_shareSheet),
                        dynamic_cast<DesktopPictureShare*>(&*_socialShareService)}) {
        if (share) share->OnCopySaved.Subscribe(this, &PictureSavedUIController::HandleCopySaved);
    }
}

void PictureSavedUIController::HandleCopySaved(const std::string& path) {
    // A note still sliding in or out is not reused; it goes through ShowUI like a closed one.
    if (IsShowing && !IsAnimating()) {
        if (const auto note = UIBehaviour.As<PictureSavedUIBehaviour>()) return note->Show(path);
    }
    ShowUI({this, [this, path] {
                if (const auto note = UIBehaviour.As<PictureSavedUIBehaviour>()) note->Show(path);
            }});
}

}  // namespace Purrlane
