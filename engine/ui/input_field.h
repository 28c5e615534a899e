#pragma once
// InputField: a text box. A press selects it (keyboard focus, SDL text input on); typed text (SDL text
// input events) is appended up to CharacterLimit characters (0: no limit; counted in UTF-8 code
// points), Backspace removes the last character, Return ends the edit (single line) or starts a new line
// (multi-line, for feedback). While selected a caret blinks after the text. The placeholder's object is
// active while the text is empty. A press elsewhere deselects it and ends the edit.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_text.h"

union SDL_Event;

namespace Engine {

class InputField : public Cloneable<InputField>, public IPointerClickHandler, public ISelectHandler {
public:
    static constexpr float kCaretBlinkSeconds = 0.5f;

    InputField() = default;
    InputField(const InputField& other)
        : Cloneable<InputField>(other), text_(other.text_), limit_(other.limit_), multiLine_(other.multiLine_) {}
    ~InputField() override;

    const std::string& Text() const { return text_; }
    // Cut to the limit; value listeners run when it changed.
    void SetText(std::string text);
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit) { limit_ = limit; SetText(text_); }
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
    void SetTextComponent(UiText* text) { textView_ = Ref<UiText>(text); Refresh(); }
    void SetPlaceholder(Object* placeholder) { placeholder_ = Ref<Object>(placeholder); Refresh(); }

    bool IsFocused() const { return focused_; }
    void AddValueListener(std::function<void(const std::string&)> l) { valueListeners_.push_back(std::move(l)); }
    void AddEndEditListener(std::function<void(const std::string&)> l) { endListeners_.push_back(std::move(l)); }

    void OnPointerClick(const PointerEvent&) override {}
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override { Refresh(); }
    void Update(float dt) override;
    void OnDisable() override;

private:
    void HandleEvent(const SDL_Event& e);
    void Append(std::string_view utf8);
    void Backspace();
    void EndEdit();
    void Refresh();
    void Notify(const std::vector<std::function<void(const std::string&)>>& listeners);

    std::string text_;
    int limit_ = 0;
    bool multiLine_ = false;
    bool focused_ = false;
    bool caretOn_ = false;
    float caretTime_ = 0;
    int listener_ = 0;
    Ref<UiText> textView_;
    Ref<Object> placeholder_;
    std::vector<std::function<void(const std::string&)>> valueListeners_, endListeners_;
};

}  // namespace Engine
