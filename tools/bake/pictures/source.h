// Picture sources as read from disk: their parts, their tables and what they import.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/data.h"

namespace bake::pictures {

/// A fault in a source. The message starts with "FILE:LINE: ".
using SourceError = base::DataError;

struct Source;

/// An element together with the file that it stands in.
struct Element {
  const Source* source = nullptr;
  pugi::xml_node node;

  /// "FILE:LINE".
  [[nodiscard]] std::string place() const;
};

struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

struct Source {
  /// Relative to the project's folder.
  std::string name;
  std::string text;
  pugi::xml_document document;
  /// The shared files, then everything imported directly or not, then this file; each once.
  std::vector<const Source*> visible;
  std::map<std::string, Element, std::less<>> parts;
  std::map<std::string, Table, std::less<>> tables;

  /// The nearest visible definition, or null.
  [[nodiscard]] const Element* find_part(std::string_view part) const;
  [[nodiscard]] const Table* find_table(std::string_view table) const;
};

/// Reads each source once and owns it. Loading is not thread-safe; using what is loaded is.
class Library {
 public:
  /// `project` is the folder that holds content/ and data/.
  explicit Library(std::filesystem::path project);

  /// `file` is absolute or relative to the project. Throws SourceError.
  const Source& load(const std::filesystem::path& file);

  /// Every source under content/pictures/, sorted.
  [[nodiscard]] std::vector<std::filesystem::path> files() const;

 private:
  void define(Source& source, pugi::xml_node node);
  void import(Source& source, const std::filesystem::path& file, const std::string& place);

  std::filesystem::path project_;
  std::vector<std::filesystem::path> shared_;
  std::map<std::filesystem::path, std::unique_ptr<Source>> sources_;
  std::vector<std::filesystem::path> loading_;
};

}  // namespace bake::pictures
