/*
 * Keeps a line of UTF-8 text, shows it through one label and edits it while it has the text-input
 * focus. Typed text passes from insertText through allowedPart to changeText, which cuts it,
 * stores it and tells the delegate; setText filters and cuts in the same way but reports nothing.
 * Editing begins in openKeyboard and normally closes in endEditing. In between, a touch listener
 * holding a bare pointer to the box is registered, so each way out has to remove it.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/Touch.h"
#include "engine/ui/UiConstants.h"

namespace engine {
namespace ui {
namespace {

// A password shows one of these per character.
const char* const kPasswordBullet = "\xE2\x97\x8F";

// Judges one ASCII character at a time, not the text as a whole, so "1.-2" passes as DECIMAL.
// Modes without a case here take everything.
bool isAllowed(char32_t c, EditBox::InputMode mode) {
    switch (mode) {
        case EditBox::InputMode::NUMERIC:
            return c >= '0' && c <= '9';
        case EditBox::InputMode::DECIMAL:
            return (c >= '0' && c <= '9') || c == '.' || c == '-';
        case EditBox::InputMode::PHONE_NUMBER:
            return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*' || c == '#' ||
                   c == ' ' || c == '(' || c == ')';
        default:
            return true;
    }
}

}  // namespace

RefPtr<EditBox> EditBox::create(const Size& size, const std::string& background,
                                TextureResType type) {
    RefPtr<EditBox> box(new EditBox());
    if (!box->init()) {
        return nullptr;
    }
    if (!background.empty()) {
        box->setBackgroundImage(background, type);
    }
    box->setContentSize(size);
    return box;
}

EditBox::EditBox() = default;

EditBox::~EditBox() {
    // Never leave the focus pointing at a box that is gone.
    TextInput::getInstance()->release(this);
    stopListeningOutside();
}

bool EditBox::init() {
    if (!Widget::init()) {
        return false;
    }
    background_.setScale9Enabled(true);
    setTouchEnabled(true);
    makeLabel();
    return true;
}

// --- Text -------------------------------------------------------------------------------------

void EditBox::setText(const std::string& text) {
    // Filtered before it is cut, so dropped characters do not use up the limit: "a1b2c34" in
    // NUMERIC with a maximum of 3 becomes "1234", then "123".
    std::string clean = allowedPart(text);
    if (maxLength_ > 0) {
        clean = utf8::truncate(clean, static_cast<std::size_t>(maxLength_));
    }
    text_ = clean;
    showText();
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
    // Goes through setText, so the present text is also filtered again by the current input mode.
    setText(text_);
}

std::string EditBox::allowedPart(const std::string& text) const {
    const std::string clean = utf8::sanitize(text);
    std::string allowed;
    allowed.reserve(clean.size());
    for (std::size_t pos = 0; pos < clean.size();) {
        // A UTF-8 character has at most 4 bytes, so a window of 4 holds the whole of the next one;
        // truncate then keeps just that one.
        const std::string character = utf8::truncate(clean.substr(pos, 4), 1);
        const auto first = static_cast<unsigned char>(character[0]);
        // Line breaks never enter a single-line box; numeric modes take their characters only.
        const bool lineBreak = first == '\n' || first == '\r';
        // A first byte of 0x80 or more starts a multi-byte character, which the three restricted
        // modes refuse whole. In NUMERIC "é5" skips two bytes and keeps "5".
        if (!lineBreak &&
            (first >= 0x80 ? inputMode_ != InputMode::NUMERIC && inputMode_ != InputMode::DECIMAL &&
                                 inputMode_ != InputMode::PHONE_NUMBER
                           : isAllowed(first, inputMode_))) {
            allowed += character;
        }
        pos += character.size();
    }
    return allowed;
}

void EditBox::changeText(const std::string& text) {
    std::string next = text;
    if (maxLength_ > 0) {
        next = utf8::truncate(next, static_cast<std::size_t>(maxLength_));
    }
    // Typing into a full box ends here: with a maximum of 3, "abc" plus "d" is cut back to "abc",
    // and the delegate hears nothing.
    if (next == text_) {
        return;
    }
    text_ = next;
    showText();
    if (delegate_) {
        RefPtr<EditBox> hold(this);
        delegate_->editBoxTextChanged(this, text_);
    }
}

// --- Look -------------------------------------------------------------------------------------

void EditBox::setFont(const std::string& name, float size) {
    fontName_ = name;
    fontSize_ = size;
    makeLabel();
}

void EditBox::setFontColor(const Color4B& color) {
    fontColor_ = color;
    showText();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    showText();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    showText();
}

bool EditBox::setBackgroundImage(const std::string& file, TextureResType type) {
    if (!background_.load(file, type)) {
        return false;
    }
    background_.setSize(getContentSize());
    onDisplayedColorChanged();
    return true;
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    showText();
}

void EditBox::makeLabel() {
    label_ = Label::createWithTTF("", fontName_, fontSize_);
    if (!label_) {
        label_ = Label::createWithSystemFont("", fontSize_);
    }
    if (label_) {
        // The anchor is the label's left middle, so text grows to the right from the padding and
        // stays centred in height.
        label_->setAnchorPoint(Vec2(0.0f, 0.5f));
    }
    // A new label has no position, colour or text yet; these three calls supply them.
    onSizeChanged();
    onDisplayedColorChanged();
    showText();
}

void EditBox::showText() {
    if (!label_) {
        return;
    }
    // Comes before the password case, so a placeholder is readable even in a password box.
    if (text_.empty()) {
        label_->setString(placeholder_);
        label_->setTextColor(placeholderColor_);
        return;
    }
    if (inputFlag_ == InputFlag::PASSWORD) {
        std::string bullets;
        // Counts characters, not bytes: "né" is three bytes but gives two bullets.
        for (std::size_t i = utf8::length(text_); i > 0; --i) {
            bullets += kPasswordBullet;
        }
        label_->setString(bullets);
    } else {
        label_->setString(text_);
    }
    label_->setTextColor(fontColor_);
}

void EditBox::onSizeChanged() {
    const Size& size = getContentSize();
    background_.setSize(size);
    if (label_) {
        label_->setPosition(kEditBoxTextPadding, size.height / 2.0f);
    }
}

void EditBox::onDisplayedColorChanged() {
    background_.setDisplayedColor(getDisplayedOpacity(), getDisplayedColor());
    if (label_) {
        label_->setOpacity(getDisplayedOpacity());
        label_->setColor(getDisplayedColor());
    }
}

void EditBox::draw(Renderer& renderer, const AffineTransform& transform) {
    background_.draw(renderer, transform);
    if (label_) {
        // The clip takes the same transform as the label, and the push needs its pop, or the clip
        // would go on cutting what is drawn later.
        renderer.pushClipRect(transform.apply(Rect(Vec2::ZERO, getContentSize())));
        label_->visit(renderer, transform);
        renderer.popClipRect();
    }
}

// --- Editing ----------------------------------------------------------------------------------

void EditBox::releaseUpEvent() {
    RefPtr<EditBox> hold(this);
    Widget::releaseUpEvent();
    openKeyboard();
}

void EditBox::openKeyboard() {
    if (editing_) {
        return;
    }
    RefPtr<EditBox> hold(this);
    // Set before the focus is taken, so input or a second openKeyboard arriving during that call
    // finds the box already editing.
    editing_ = true;
    TextInput::getInstance()->focus(this);
    // A touch that begins anywhere else ends the editing, and goes on to what it touches.
    outsideListener_ = EventListenerTouchOneByOne::create();
    // Captures a bare this, which keeps no reference; stopListeningOutside must therefore run
    // before the box is gone.
    outsideListener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!hitTest(touch->getLocation())) {
            closeKeyboard();
        }
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        outsideListener_, kEditBoxOutsideTouchPriority);
    if (delegate_) {
        delegate_->editBoxEditingDidBegin(this);
    }
}

void EditBox::closeKeyboard() {
    if (editing_) {
        TextInput::getInstance()->release(this);
        endEditing(false);
    }
}

void EditBox::endEditing(bool byReturn) {
    RefPtr<EditBox> hold(this);
    // Cleared, and the listener removed, before the delegate is told, so that it sees a finished
    // edit.
    editing_ = false;
    stopListeningOutside();
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
    }
    // Checked again because editBoxEditingDidEnd may have cleared the delegate.
    if (byReturn && delegate_) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::stopListeningOutside() {
    if (outsideListener_) {
        if (Director* director = Director::existingInstance()) {
            director->getEventDispatcher()->removeEventListener(outsideListener_.get());
        }
        outsideListener_ = nullptr;
    }
}

void EditBox::insertText(const std::string& text) {
    if (!editing_) {
        return;
    }
    // Only the new part is filtered; the limit is applied to the joined text in changeText.
    changeText(text_ + allowedPart(text));
}

void EditBox::deleteBackward() {
    if (editing_ && !text_.empty()) {
        changeText(utf8::dropLast(text_));
    }
}

void EditBox::returnPressed() {
    if (!editing_) {
        return;
    }
    TextInput::getInstance()->release(this);
    endEditing(true);
}

void EditBox::focusLost() {
    if (editing_) {
        // The focus has already gone, so it is not released here.
        endEditing(false);
    }
}

Rect EditBox::getTextInputArea() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getContentSize()));
}

void EditBox::onExit() {
    // A box that leaves the screen takes no more typing.
    if (editing_) {
        TextInput::getInstance()->release(this);
        // Ends the editing without endEditing, so the delegate gets no call from here.
        editing_ = false;
        stopListeningOutside();
    }
    Widget::onExit();
}

// --- Copies -----------------------------------------------------------------------------------

RefPtr<Widget> EditBox::createCloneInstance() const {
    RefPtr<EditBox> box(new EditBox());
    return box->init() ? box : nullptr;
}

void EditBox::copySpecialProperties(const Widget* model) {
    const auto* box = dynamic_cast<const EditBox*>(model);
    if (!box) {
        return;
    }
    placeholder_ = box->placeholder_;
    maxLength_ = box->maxLength_;
    fontColor_ = box->fontColor_;
    placeholderColor_ = box->placeholderColor_;
    inputMode_ = box->inputMode_;
    inputFlag_ = box->inputFlag_;
    returnType_ = box->returnType_;
    background_ = box->background_;
    // Stored without setText; setFont below builds the label and shows it. The delegate and the
    // editing state are not copied.
    text_ = box->text_;
    setFont(box->fontName_, box->fontSize_);
}

}  // namespace ui
}  // namespace engine
