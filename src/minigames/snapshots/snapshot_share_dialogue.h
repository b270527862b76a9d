#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Engine {
class Image;
class LayoutElement;
}  // namespace Engine

namespace Purrlane {

class ShareIncentiveManager;
class SnapshotModeUIController;
class SnapshotShareBase;
class SnapshotUIBehaviour;

/// The prompt after a picture: the picture itself, read back from its file and shown at a size that suits its frame,
/// the share buttons, and a badge with the reward while sharing pays one.
class SnapshotShareDialogue : public ModalDialoguePanel {
public:
    /// A panorama is shown with its longer side this long.
    static constexpr float LargePhotoSide = 400;
    /// The image the file is read into before its own size is known.
    static constexpr int BlankPhotoWidth = 800;
    static constexpr int BlankPhotoHeight = 418;

    SnapshotShareDialogue();

    void Actions(ActionList& actions) override;
    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;
    void HandleCloseDialogue() override;
    void SetColours();

    // The buttons, bound in the panel's scene.
    void HandleTwitterButtonPressed();
    void HandleFacebookButtonPressed();
    void HandleDeviceButtonPressed();
    void HandleMoreButtonPressed();

    // What the panel shows, for those who check it.
    bool HasPhoto() const { return _photoTexture != nullptr; }
    Vec2 PhotoPreferredSize() const;
    bool IsIncentiveBadgeShown() const;

private:
    void HandleDialogueDismissed(bool accepted);
    /// Reads the picture back into the photo; false, with a warning, when the file is missing or is no picture.
    bool LoadPhoto(const SnapshotShareBase& request);
    void SizePhoto(const SnapshotShareBase& request);
    void FreePhoto();
    /// A prompt with no picture to offer goes again as soon as it has come in.
    void CloseOnceShown();
    /// The snapshot screen's content, which does the sharing; none once the screen has closed.
    Ref<SnapshotUIBehaviour> Content() const;

    std::shared_ptr<SnapshotShareBase> _currentRequest;
    Ref<Node> _photoHolder;
    Ref<Image> _photoImage;
    Ref<LayoutElement> _photoLayoutElement;
    Ref<Text> _shareToText;
    std::vector<Ref<Text>> _buttonLabels;
    TexturePtr _photoTexture;
    Ref<Node> _incentiveBadge;
    Ref<Text> _incentiveAmountText;

    // The dialogue layer also shows where there is no café and no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    Inject<ShareIncentiveManager> _shareIncentiveManager{IfBound};
};

}  // namespace Purrlane
