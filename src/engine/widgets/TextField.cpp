/*
 * Edits UTF-8 text at its end, with one focused field at a time shared through _focused. Typing
 * and erasing work on whole characters, redraw the label and then raise OnValueChanged; SetText
 * raises nothing and does not apply the limit. The caret is added only to the label, never to the
 * stored text.
 */
#include "engine/widgets/TextField.h"

#include "platform/Device.h"

namespace {

// In UTF-8, the bytes after the first of a character have the form 10xxxxxx.
bool StartsCharacter(unsigned char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

void TextField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

void TextField::Focus() {
  if (Focused() == this) return;
  // The old field must end while it still holds the focus, or its EndEdit would return at once. It
  // also turns text input off, so turning it on comes after.
  if (_focused) _focused->EndEdit();
  _focused = this;
  Device::SetTextInput(true);
  Show();
  OnFocused.Raise();
}

void TextField::EndEdit() {
  if (Focused() != this) return;
  _focused = nullptr;
  Device::SetTextInput(false);
  Show();
  // Handlers get a copy, so one that calls SetText does not change the argument under the others.
  OnEndEdit.Raise(std::string(_text));
}

void TextField::Type(std::string_view text) {
  std::size_t characters = std::ranges::count_if(_text, StartsCharacter);
  for (const unsigned char byte : text) {
    if (byte < ' ') continue;
    // Stops before the first byte of a character that does not fit, so none is cut in half. With a
    // limit of 3 and "ab" in the field, typing "cé" adds only the c.
    if (StartsCharacter(byte) && ++characters > _maxCharacters) break;
    _text += byte;
  }
  Show();
  OnValueChanged.Raise(std::string(_text));
}

void TextField::EraseLast() {
  while (!_text.empty() && !StartsCharacter(_text.back())) _text.pop_back();
  // Removes the first byte of the character, once the loop has dropped those that follow it.
  if (!_text.empty()) _text.pop_back();
  Show();
  OnValueChanged.Raise(std::string(_text));
}

// The caret does not blink, so that an open field costs no frames.
void TextField::Show() { _label->SetText(Focused() == this ? _text + "|" : _text); }
