// A list of records as a file. Loading an empty list gives nothing.
#pragma once

#include "core/storage/FileCRUD.h"

template <class T>
class IFileSaver {
 public:
  using List = std::vector<T>;

  void SaveArray(const List& array, std::string_view destinationFilePath) const {
    FileCRUD::SaveToFile(JsonHelper::ToJson(array), destinationFilePath);
  }
  std::optional<List> LoadArray(std::string_view destinationFilePath) const {
    auto items = FileCRUD::LoadItems<T>(destinationFilePath);
    if (items && items->empty()) items.reset();
    return items;
  }

  // An empty list leaves the earlier file.
  void SaveList(const List& list, std::string_view destinationFilePath) const {
    if (!list.empty()) SaveArray(list, destinationFilePath);
  }
  std::optional<List> LoadList(std::string_view destinationFilePath) const {
    return LoadArray(destinationFilePath);
  }

 protected:
  IFileSaver() = default;
};

template <class T>
class FileAccessorElement : public IFileSaver<T> {};
