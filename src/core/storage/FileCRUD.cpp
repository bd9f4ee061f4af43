/*
 * Adds the ".txt" extension to each name and passes the work on to Files, so callers must give
 * names without it. Failures are logged or handed to a callback rather than thrown from here.
 */
#include "core/storage/FileCRUD.h"

#include "core/log/PrintLog.h"

namespace FileCRUD {
namespace {

std::string WithExtension(std::string_view fileName) { return std::string(fileName) + ".txt"; }

}  // namespace

std::string GetPathOfFile(std::string_view fileName) { return Files::PathOf(WithExtension(fileName)); }

void SaveToFile(std::string data, std::string_view fileName, const std::function<void(bool)>& callback) {
  // Without a callback nobody learns the outcome, so the text can be handed over by move.
  if (!callback) return Files::Write(WithExtension(fileName), std::move(data));
  const bool saved = Files::WriteNow(WithExtension(fileName), data);
  if (!saved) PrintLog::Log("Error saving to file with name :{} ::: it could not be written", fileName);
  callback(saved);
}

std::optional<std::string> LoadFromFile(std::string_view fileName) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  auto text = Files::Read(WithExtension(fileName));
  // A file that holds only the mark gives an empty string, not a missing file.
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

void DeleteFile(std::string_view fileName) {
  const auto name = WithExtension(fileName);
  // Checked first, so that the log tells a missing file from one that could not be deleted.
  if (!Files::Exists(name)) return PrintLog::Log("File of name {} not found", Files::PathOf(name));
  if (!Files::Delete(name)) return PrintLog::Log("Exception; {} could not be deleted", Files::PathOf(name));
  PrintLog::Log("File of name {} deleted", Files::PathOf(name));
}

void MoveAside(std::string_view fileName) { Files::MoveAside(WithExtension(fileName)); }

}  // namespace FileCRUD
