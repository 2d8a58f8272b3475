// The commands of tarnwick-bake.
#pragma once

#include <string>
#include <vector>

#include "bake/folders.h"
#include "bake/report.h"
#include "bake/tables.h"

namespace bake {

struct Parameter {
  const char* name;
  std::string help;
  bool required = false;
};

/// One for each parameter; empty where it was left out.
using Arguments = std::vector<std::string>;

struct Command {
  const char* name;
  const char* help;
  std::vector<Parameter> parameters;
  Tables tables;
  void (*run)(const Arguments&, const Folders&, Report&);
};

[[nodiscard]] const std::vector<Command>& commands();

}  // namespace bake
