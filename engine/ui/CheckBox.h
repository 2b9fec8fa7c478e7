/*
 * Declares a two-state widget made of five images, one stored selection and one callback. Clicks
 * and press changes arrive through the protected hooks: releaseUpEvent flips the selection and
 * calls the callback, while the press-state hooks only change the face, so a box can be selected
 * or not in each face.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
namespace ui {

// A check box: a background, a cross drawn over it while selected, and optional pictures for
// the pressed background and the disabled states (without them the normal ones are greyed).
// A click toggles the selection and reports the new state. Touch is enabled from the start.
class CheckBox : public Widget {
public:
    // The state after the click, not before it.
    enum class EventType { SELECTED, UNSELECTED };
    using ccCheckBoxCallback = std::function<void(Ref* sender, EventType type)>;

    static RefPtr<CheckBox> create();
    static RefPtr<CheckBox> create(const std::string& background, const std::string& cross,
                                   TextureResType type = TextureResType::LOCAL);
    static RefPtr<CheckBox> create(const std::string& background,
                                   const std::string& backgroundSelected, const std::string& cross,
                                   const std::string& backgroundDisabled,
                                   const std::string& crossDisabled,
                                   TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Pictures can fail one by one, and this returns nothing; call the single loaders to learn
    // which did.
    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled,
                      TextureResType type = TextureResType::LOCAL);
    bool loadTextureBackGround(const std::string& file,
                               TextureResType type = TextureResType::LOCAL);
    // The background while pressed; it has nothing to do with the selection.
    bool loadTextureBackGroundSelected(const std::string& file,
                                       TextureResType type = TextureResType::LOCAL);
    bool loadTextureFrontCross(const std::string& file,
                               TextureResType type = TextureResType::LOCAL);
    bool loadTextureBackGroundDisabled(const std::string& file,
                                       TextureResType type = TextureResType::LOCAL);
    bool loadTextureFrontCrossDisabled(const std::string& file,
                                       TextureResType type = TextureResType::LOCAL);

    // Setting the state from code reports nothing.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Holds one callback: a new one replaces the old, and an empty one turns reporting off.
    void addEventListener(ccCheckBoxCallback callback) { callback_ = std::move(callback); }

    // Only the background counts, so a larger cross does not make the box larger.
    Size getVirtualRendererSize() const override { return background_.getOriginalSize(); }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    CheckBox();

    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void onDisplayedColorChanged() override;
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    // Kept apart from the selection: it picks the pictures, not whether the cross is drawn.
    enum class Face { NORMAL, PRESSED, DISABLED };
    void showFace(Face face);

    WidgetImage background_;
    WidgetImage backgroundSelected_;
    WidgetImage cross_;
    // Optional; draw uses it only if it is loaded, else the greyed background_.
    WidgetImage backgroundDisabled_;
    WidgetImage crossDisabled_;
    Face face_ = Face::NORMAL;
    bool selected_ = false;
    // May be empty; releaseUpEvent checks before calling.
    ccCheckBoxCallback callback_;
};

}  // namespace ui
}  // namespace engine
