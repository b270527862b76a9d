#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Engine {
class Camera;
class Image;
class RawImage;
class Rig;
}  // namespace Engine

namespace Purrlane {

class CustomerManager;
class HintsManager;
class LocalizationManager;
class ModalDialogueManager;
class ResourceManager;
class StatisticsManager;
class WorldManager;
struct CustomerInstance;
struct VIPCustomerInstance;

/// The bio of one customer: a live portrait of them as they stand in the café, their name and age, occupation and the
/// trait they wish for. As a VIP's bio (`IsVIPPanel`) it shows the paragraphs the player has discovered, a pass of
/// four preference fields, a prompt while there is more to find out and a ribbon once all is known.
class CustomerBioPanel : public ModalDialoguePanel {
public:
    static constexpr int PortraitSize = 256;
    static constexpr int FieldCount = 4;
    /// Shown in a preference field that is still to be discovered.
    static constexpr const char* UnknownField = "? ? ?";
    /// The prompt sits this far below the paragraphs shown.
    static constexpr float UnlockPromptGap = 25;
    /// How long the paragraphs' layout takes to settle.
    static constexpr float UnlockPromptDelay = 0.2f;
    /// The portrait breathes and blinks as the customer does in the café.
    static constexpr const char* PortraitAnimation = "Idle";

    void Fields(Archive& archive) override;
    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;
    Routine AnimateIn() override;
    Routine AnimateOut(Ref<ModalDialogueController> modalDialogueController) override;

    /// Fades in the preference field and paragraph at `fieldIndex`, which the VIP has just discovered; the last one
    /// drops the ribbon in as well.
    void FadeInFields(int fieldIndex);
    void ShowCatTrait(int i);
    void SetCustomerSkin();
    void SetupRenderTexture();
    void ReleaseRenderTexture();
    Routine WaitUpdateUnlockPrompt();

    bool IsVIPPanel = false;
    /// Half of the height the portrait shows, in the panel's units; the customer's double stands 225 tall.
    float PortraitHalfHeight = 85;
    std::shared_ptr<CustomerInstance> CustomerInstance;

    // What the panel shows, for those who check it.
    const TexturePtr& PortraitTarget() const { return _rt; }
    bool IsVIPMaxed() const { return _vipIsMaxed; }

private:
    void Start() override;
    std::shared_ptr<VIPCustomerInstance> VIPCustomer() const;
    void FillVIPFields(const class CustomerBioBase& request, VIPCustomerInstance& vip);
    void SetRibbonAlpha(float alpha);

    // The dialogue layer also shows where there is no café (the login, the rooms for developers); there the panel
    // is never asked for a bio and has no customers to ask about.
    Inject<LocalizationManager> _localizationManager{IfBound};
    Inject<StatisticsManager> _statisticsManager{IfBound};
    Inject<ResourceManager> _resourceManager{IfBound};
    Inject<CustomerManager> _customerManager{IfBound};
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<HintsManager> _hintsManager{IfBound};
    Inject<WorldManager> _worldManager{IfBound};

    Ref<Node> _window;
    Ref<Node> _body;
    Ref<Text> _nameText;
    Ref<Text> _occupationText;
    Ref<Engine::Camera> _portraitCamera;
    Ref<Engine::RawImage> _portraitImage;
    Ref<Engine::Rig> _portraitSkeleton;
    // The ordinary bio.
    Ref<Text> _traitText;
    Ref<LocalizedText> _traitLocalizedText;
    Ref<Engine::Image> _traitImage;
    // The VIP's bio.
    Ref<Node> _largeDescription;
    Ref<Node> _paragraphs;
    std::vector<Ref<Engine::Image>> _bulletPoints;
    std::vector<Ref<Text>> _paragraphTexts;
    std::vector<Ref<LocalizedText>> _paragraphLocalizedTexts;
    std::vector<Ref<Text>> _fieldTexts;
    std::vector<Ref<LocalizedText>> _fieldLocalizedTexts;
    std::vector<Ref<Engine::Image>> _fieldImages;
    Ref<Node> _unlockPrompt;
    Ref<Text> _aboutText;
    Ref<Engine::Image> _ribbon;

    bool _vipIsMaxed = false;
    TexturePtr _rt;
};

}  // namespace Purrlane
