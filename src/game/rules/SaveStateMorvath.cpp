/*
 * Converts the saved-game record to JSON text and back; the parsed result may be absent.
 */
#include "game/rules/SaveStateMorvath.h"

#include "core/storage/Json.h"

std::string WriteSaveState(const SaveStateMorvath& state) { return Json::Write(state); }

std::optional<SaveStateMorvath> ParseSaveState(std::string_view json) {
  return Json::Parse<SaveStateMorvath>(json);
}
