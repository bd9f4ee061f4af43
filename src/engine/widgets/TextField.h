// One line of text that the player edits at its end. A tap gives it the focus; Enter, a touch elsewhere or
// hiding it ends the edit.
#pragma once

#include "engine/draw/Label.h"
#include "engine/input/Touchable.h"

class TextField : public Touchable {
 public:
  TextField(Ref<Label> label, std::size_t maxCharacters) : _label(label), _maxCharacters(maxCharacters) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  bool IsControl() const override { return true; }

  static TextField* Focused() { return _focused.Get(); }
  void Focus();
  void EndEdit();
  void Type(std::string_view text);
  void EraseLast();

  Event<> OnFocused;
  Event<const std::string&> OnValueChanged, OnEndEdit;
  Event<const std::string&> OnSubmit;  // Enter, after the edit has ended.

 private:
  void OnPointerClick(const Pointer&) override { Focus(); }
  void OnDisable() override { EndEdit(); }
  void Show();

  static inline Ref<TextField> _focused;
  Ref<Label> _label;
  std::size_t _maxCharacters;
  std::string _text;
};
