/*
 * Holds UTF-8 text that is edited from SDL keyboard events while the field is focused. OnSelect
 * adds the input listener, which feeds HandleEvent; Append and Backspace both go through SetText,
 * which trims, stores, refreshes the view and notifies. Return on a single line, Escape and
 * disabling all lead to OnDeselect, which removes the listener and runs the end-edit listeners.
 */
#include "engine/ui/input_field.h"

#include <SDL2/SDL.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CodePoints(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// The first `count` code points of s.
std::string Prefix(std::string_view s, int count) {
    std::size_t i = 0;
    int seen = 0;
    while (i < s.size()) {
        if (!IsContinuation(s[i])) {
            // Stops at the start of the next code point, so the last one kept has all its bytes:
            // 'a', a two-byte character and 'b' with count 2 give 3 bytes.
            if (seen == count) break;
            ++seen;
        }
        ++i;
    }
    return std::string(s.substr(0, i));
}

}  // namespace

InputField::~InputField() {
    if (listener_ != 0) Input::RemoveEventListener(listener_);
}

void InputField::SetText(std::string text) {
    if (!multiLine_) std::erase(text, '\n');
    if (limit_ > 0 && CodePoints(text) > limit_) text = Prefix(text, limit_);
    // Typing at the limit ends here: the cut text equals the old one, so no listener runs.
    if (text == text_) {
        Refresh();
        return;
    }
    text_ = std::move(text);
    Refresh();
    Notify(valueListeners_);
}

void InputField::OnSelect() {
    if (focused_) return;
    focused_ = true;
    caretOn_ = true;
    caretTime_ = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
    Ref<InputField> self(this);
    listener_ = Input::AddEventListener([self](const SDL_Event& e) {
        if (InputField* f = self.Get()) f->HandleEvent(e);
    });
    Refresh();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    if (listener_ != 0) Input::RemoveEventListener(listener_);
    listener_ = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
    Refresh();
    Notify(endListeners_);
}

void InputField::OnDisable() {
    // Clearing the selection calls OnDeselect, so the call below then returns at once; it matters
    // for a field focused without being the selection.
    if (EventSystem::Selected() == this) EventSystem::SetSelected(nullptr);
    OnDeselect();
}

void InputField::HandleEvent(const SDL_Event& e) {
    if (!focused_) return;
    if (e.type == SDL_TEXTINPUT) {
        Append(e.text.text);
    } else if (e.type == SDL_KEYDOWN) {
        switch (e.key.keysym.sym) {
            case SDLK_BACKSPACE: Backspace(); break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                if (multiLine_) Append("\n");
                else EndEdit();
                break;
            case SDLK_ESCAPE: EndEdit(); break;
            default: break;
        }
    }
}

void InputField::Append(std::string_view utf8) {
    std::string next = text_;
    next.append(utf8);
    SetText(std::move(next));
    caretOn_ = true;
    caretTime_ = 0;
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) --end;
    SetText(text_.substr(0, end));
}

void InputField::EndEdit() {
    if (EventSystem::Selected() == this)
        EventSystem::SetSelected(nullptr);  // calls OnDeselect
    else
        OnDeselect();
}

void InputField::Update(float dt) {
    if (!focused_) return;
    caretTime_ += dt;
    if (caretTime_ >= kCaretBlinkSeconds) {
        // Keeps the remainder so the blink does not drift: 0.49 + 0.03 leaves 0.02.
        caretTime_ -= kCaretBlinkSeconds;
        caretOn_ = !caretOn_;
        Refresh();
    }
}

void InputField::Refresh() {
    if (UiText* view = textView_.Get()) view->SetText(focused_ && caretOn_ ? text_ + "|" : text_);
    if (Object* p = placeholder_.Get()) p->SetActive(text_.empty() && !focused_);
}

void InputField::Notify(const std::vector<std::function<void(const std::string&)>>& listeners) {
    // A listener may destroy the field or add listeners: the Ref ends the loop in the first case,
    // the copy keeps the iteration valid in the second.
    Ref<InputField> self(this);
    auto copy = listeners;
    for (const auto& l : copy) {
        if (!self) return;
        if (l) l(text_);
    }
}

}  // namespace Engine
