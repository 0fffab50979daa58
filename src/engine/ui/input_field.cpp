/*
 * Keeps a filtered line of text and the one keyboard focus shared by all fields. Typing, deleting
 * and changes of limit or content type go through SetText, which filters, updates the shown text
 * and placeholder, and then tells the listeners.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/ui_system.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

Handle<InputField>& FocusedField() {
    static Handle<InputField> field;
    return field;
}

}  // namespace

std::string InputField::Filtered(std::string_view text) const {
    std::string out;
    std::size_t count = 0;
    std::size_t pos = 0;
    // The limit counts kept characters, not bytes or dropped ones: with limit 3 and digits only,
    // "1a234" gives "123".
    while (pos < text.size() && (characterLimit_ <= 0 || count < static_cast<std::size_t>(characterLimit_))) {
        const std::size_t start = pos;
        const char32_t codepoint = DecodeUtf8(text, pos);
        if (codepoint == '\n' || codepoint == '\r') continue;
        if (contentType_ == InputContentType::DigitsOnly && (codepoint < '0' || codepoint > '9')) continue;
        out.append(text.substr(start, pos - start));
        ++count;
    }
    return out;
}

void InputField::SetText(std::string_view text) {
    std::string value = Filtered(text);
    // Unchanged text raises no event, which also stops a listener that sets the same text again
    // from looping.
    if (value == text_) return;
    text_ = std::move(value);
    Show();
    onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    SetText(std::string(text_));
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    // Text already entered is filtered again under the new rule, and listeners hear of it if it
    // changes.
    SetText(std::string(text_));
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = HandleOf(text);
    if (text != nullptr) text->SetRichText(false);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = HandleOf(placeholder);
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent_.Get()) shown->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

bool InputField::isFocused() const { return FocusedField().Get() == this; }

InputField* InputField::focused() { return FocusedField().Get(); }

void InputField::ResetFocus() { FocusedField().Reset(); }

void InputField::ActivateInputField() {
    UISystem::EnsureRegistered();  // its reset forgets the focus
    // The previous field's onEndEdit runs before this one takes the focus.
    if (InputField* other = focused(); other != nullptr && other != this) other->DeactivateInputField();
    FocusedField() = HandleOf(this);
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the event, so listeners see the field unfocused and a nested call returns at
    // once.
    FocusedField().Reset();
    onEndEdit_.Invoke(text_);
}

void InputField::TypeText(std::string_view utf8) {
    if (isFocused() && IsInteractable()) SetText(text_ + std::string(utf8));
}

void InputField::DeleteBackward() {
    if (!isFocused() || !IsInteractable() || text_.empty()) return;
    // For "aé", bytes 61 C3 A9, last moves from A9 to C3 and the text is cut to "a".
    std::size_t last = text_.size() - 1;
    // Step back over continuation bytes to the start of the last character.
    while (last > 0 && (static_cast<unsigned char>(text_[last]) & 0xC0) == 0x80) --last;
    SetText(std::string_view(text_).substr(0, last));
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) ActivateInputField();
}

// Losing the keyboard this way is not an end of editing: the field may be
// going away with its listeners' objects.
void InputField::OnDisable() {
    if (isFocused()) FocusedField().Reset();
}

}  // namespace engine
