// Runs the outside programs that some steps rely on.
#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program from the PATH, with no shell between, and answers all that it printed. Throws
/// base::DataError, quoting that output, when it cannot be started or does not succeed.
std::string run_program(std::vector<std::string> command);

}  // namespace bake
