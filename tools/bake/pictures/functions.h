// The functions that template expressions may call.
#pragma once

#include <string_view>
#include <vector>

#include "bake/pictures/value.h"

namespace bake::pictures {

/// Throws a Mistake for an unknown name or a wrong number of arguments.
[[nodiscard]] Value call_function(std::string_view name, const std::vector<Value>& arguments,
                                  const Scope& scope);

}  // namespace bake::pictures
