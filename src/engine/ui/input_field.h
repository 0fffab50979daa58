#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class InputContentType {
    Standard,
    DigitsOnly,  // only 0-9 are kept
};

// A one-line text the player types. Its text shows in a plain (not rich)
// text element and its placeholder while it is empty. A tap while
// interactable gives it the keyboard; a press anywhere else takes it away.
class InputField final : public Selectable, public PointerHandler {
public:
    const std::string& text() const { return text_; }
    // Filtered by the content type and cut at the character limit, as typing would be.
    void SetText(std::string_view text);
    void Clear() { SetText({}); }
    // In characters; 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    InputContentType contentType() const { return contentType_; }
    void SetContentType(InputContentType type);

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const;
    void ActivateInputField();
    // Ends editing (onEndEdit) when it had the keyboard.
    void DeactivateInputField();
    // The field that has the keyboard, or null.
    static InputField* focused();
    static void ResetFocus();

    // Keyboard input, applied to the focused field.
    void TypeText(std::string_view utf8);
    void DeleteBackward();

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    std::string Filtered(std::string_view text) const;
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
