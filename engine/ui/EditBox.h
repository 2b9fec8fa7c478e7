#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/scene/TextInputReceiver.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

class EventListenerTouchOneByOne;

namespace ui {

// A single-line text field. Tapping it starts editing: it takes the text-input focus, so what
// the player types (on the desktop through SDL's text input, input methods included; headless
// through HeadlessDriver::typeText) goes into it. Return, a touch elsewhere or another edit box
// taking the focus ends the editing. The text never holds more characters (not bytes) than the
// maximum length: longer input, typed or set, is cut to it. Line breaks are dropped, as is
// input a numeric mode does not allow. Shown: the background stretched over the box, and the
// text (or, while empty, the placeholder) from the left edge, cut at the box's edges.
class EditBox : public Widget, public TextInputReceiver {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // An empty background name leaves the box without one.
    static RefPtr<EditBox> create(const Size& size, const std::string& background,
                                  TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // --- Text -----------------------------------------------------------------------------
    // Cut to the maximum length; not reported to the delegate.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // In characters; 0 or less: no limit. A longer text is cut at once.
    void setMaxLength(int characters);
    int getMaxLength() const { return maxLength_; }

    // --- Look -----------------------------------------------------------------------------
    // "" is the system font.
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name) { setFont(name, fontSize_); }
    void setFontSize(float size) { setFont(fontName_, size); }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
    void setFontColor(const Color4B& color);
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFontColor(const Color3B& color) {
        setPlaceholderFontColor(Color4B(color, 255));
    }
    void setPlaceholderFontColor(const Color4B& color);
    bool setBackgroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);

    // --- Keyboard -------------------------------------------------------------------------
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Starts (ends) editing, as a tap on the box (return) does.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // --- Text input (the focus calls these) -----------------------------------------------
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void returnPressed() override;
    void focusLost() override;
    Rect getTextInputArea() const override;

    // The label drawing the text or the placeholder.
    Label* getTextRenderer() const { return label_.get(); }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    EditBox();
    ~EditBox() override;

    void releaseUpEvent() override;
    void onExit() override;
    void onSizeChanged() override;
    void onDisplayedColorChanged() override;
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string allowedPart(const std::string& text) const;
    void changeText(const std::string& text);
    void endEditing(bool byReturn);
    void stopListeningOutside();
    void makeLabel();
    void showText();

    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    std::string fontName_;
    float fontSize_ = 20.0f;
    Color4B fontColor_ = Color4B::WHITE;
    Color4B placeholderColor_ = Color4B(128, 128, 128, 255);
    InputMode inputMode_ = InputMode::ANY;
    InputFlag inputFlag_ = InputFlag::SENSITIVE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
    WidgetImage background_;
    RefPtr<Label> label_;
    RefPtr<EventListenerTouchOneByOne> outsideListener_;
};

}  // namespace ui
}  // namespace engine
