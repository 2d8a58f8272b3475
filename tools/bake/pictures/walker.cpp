/*
 * Expands a template by walking its elements. walk_children is the centre: it carries out `let`,
 * `if` and `else` itself and hands other elements to walk, which loops, looks up rows, mirrors or
 * calls parts, returns to walk_children for the contents, and leaves whatever it does not know to
 * produce. State travels in a Context that is copied on change, so what one element sets does not
 * reach its siblings, except through `let`. A Mistake thrown on the way gets its file and line in
 * walk_children.
 */
#include "bake/pictures/walker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/pictures/expression.h"
#include "base/text.h"

namespace bake::pictures {

/// The elements written inside a call, which the part draws with <slot/>.
struct Slot {
  pugi::xml_node call;
  // The context of the call itself, in which names inside the slot are looked up.
  Context caller;
};

namespace {

constexpr int kDeepestCall = 64;
// As a parameter's default, it means that the caller must give a value.
constexpr std::string_view kRequired = "?";

// The side is kept twice, as a name for templates and as a field for the code, and both must
// change together.
Context turned_over(const Context& context, int side) {
  Context turned = context.with("side", Value(side));
  turned.side = side;
  return turned;
}

Context mirrored(Context context, double axis) {
  // Maps x to 2 * axis - x: with the axis at 10, 3 goes to 17.
  context.transform += fmt::format("matrix(-1 0 0 1 {} 0) ", 2 * axis);
  return turned_over(context, -context.side);
}

// The steps are appended in this fixed order, whatever the order of the attributes, and SVG
// applies the last one first. With at="5 5" and zoom="2", the point 1,1 is scaled to 2,2 and then
// moved to 7,7. The flip comes innermost.
Context placed(pugi::xml_node node, Context context) {
  constexpr std::pair<const char*, const char*> kSteps[] = {
      {"transform", ""}, {"at", "translate"}, {"turn", "rotate"}, {"zoom", "scale"}};
  for (const auto& [attribute, operation] : kSteps) {
    const std::string value = context.text(node, attribute);
    if (value.empty()) continue;
    context.transform += *operation == 0 ? value + " " : fmt::format("{}({}) ", operation, value);
  }
  return Value(context.text(node, "flip")).truth() ? mirrored(context, 0) : context;
}

bool holds(pugi::xml_attribute test, const Context& context) {
  return evaluate(test.value(), *context.scope).truth();
}

// Looks from the file of the current template first, then from the origin, which stays the same
// through all calls. So a shared part can use parts that only the origin sees.
const Element* find_part(std::string_view name, const Context& context) {
  const Element* part = context.source->find_part(name);
  return part != nullptr ? part : context.origin->find_part(name);
}

const Table& table_of(pugi::xml_node node, const Context& context) {
  const std::string name = context.text(node, "table");
  const Table* table = context.source->find_table(name);
  if (table == nullptr) table = context.origin->find_table(name);
  if (table == nullptr) throw Mistake(fmt::format("no table \"{}\"", name));
  return *table;
}

Context with_row(const Table& table, std::size_t row, Context context) {
  auto scope = std::make_shared<Scope>(context.scope);
  scope->set("index", Value(static_cast<double>(row)));
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    // Evaluated in the scope being filled, so a cell may use the row's index and the columns to
    // its left.
    scope->set(table.columns[column], Value(substitute(table.rows[row][column], *scope)));
  }
  context.scope = std::move(scope);
  return context;
}

/// "1..3 7 left" gives 1, 2, 3, 7 and left. A range that runs backwards is empty.
std::vector<Value> list_of(const std::string& text) {
  std::vector<Value> values;
  for (const std::string_view piece : base::words(text)) {
    const std::string word(piece);
    const std::size_t dots = word.find("..");
    if (dots == word.npos) {
      values.emplace_back(word);
      continue;
    }
    const double last = Value(word.substr(dots + 2)).number();
    // Counts up from the first number in steps of one, so "0.5..2" gives 0.5 and 1.5.
    for (double i = Value(word.substr(0, dots)).number(); i <= last; ++i) values.emplace_back(i);
  }
  return values;
}

}  // namespace

// These attributes are handled by walk_children and placed, so loops and calls must not take them
// for names of their own.
bool is_placement(std::string_view attribute) {
  constexpr std::string_view kNames[] = {"if", "transform", "at", "turn", "zoom", "flip"};
  return std::ranges::find(kNames, attribute) != std::end(kNames);
}

Context Context::with(const std::string& name, Value value) const {
  // Scopes are shared, so a new one is put in front instead of changing the old one.
  auto inner = std::make_shared<Scope>(scope);
  inner->set(name, std::move(value));
  Context context = *this;
  context.scope = std::move(inner);
  return context;
}

std::string Context::text(pugi::xml_node node, const char* attribute, const char* otherwise) const {
  return substitute(node.attribute(attribute).as_string(otherwise), *scope);
}

// Each attribute is evaluated in the new scope and may use those before it. `if` is a condition
// that has already been tested, not a name.
Context TemplateWalker::let(pugi::xml_node node, const Context& context) {
  auto scope = std::make_shared<Scope>(context.scope);
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (std::string_view(attribute.name()) == "if") continue;
    scope->set(attribute.name(), Value(substitute(attribute.value(), *scope)));
  }
  Context inner = context;
  inner.scope = std::move(scope);
  return inner;
}

// The context is taken by value because `let` replaces it for the siblings that follow, up to the
// end of this parent.
void TemplateWalker::walk_children(pugi::xml_node parent, Context context) {
  // True at first, so an `else` without an `if` before it draws nothing. Elements in between do
  // not reset it, nor does an `if` that its own `if` attribute skips.
  bool last_if_held = true;
  for (const pugi::xml_node node : parent.children()) {
    try {
      const std::string_view kind = node.name();
      if (const auto test = node.attribute("if"); test && !holds(test, context)) continue;
      if (kind == "let") {
        context = let(node, context);
      } else if (kind == "if") {
        last_if_held = holds(node.attribute("test"), context);
        if (last_if_held) walk_children(node, placed(node, context));
      } else if (kind == "else") {
        if (!last_if_held) walk_children(node, placed(node, context));
      } else if (kind != "part" && kind != "table" && kind != "import") {
        // Definitions are left out above because the Library has already read them.
        walk(node, placed(node, context));
      }
    } catch (const Mistake& mistake) {
      // The innermost element gives the place. Outer levels catch only Mistake, so they do not add
      // theirs.
      throw SourceError(
          fmt::format("{}: {}", Element{context.source, node}.place(), mistake.what()));
    }
  }
}

// Built-in names are tested before parts, so a part called "for" can be reached only through
// <draw>.
void TemplateWalker::walk(pugi::xml_node node, const Context& context) {
  const std::string_view kind = node.name();
  if (kind == "for") {
    repeat(node, context);
  } else if (kind == "row") {
    look_up_row(node, context);
  } else if (kind == "slot") {
    fill_slot(context);
  } else if (kind == "place") {
    // The placement is already in the context, so only the contents are left to do.
    walk_children(node, context);
  } else if (kind == "mirror") {
    // The contents are drawn twice, first as they stand and then mirrored about x, which is 0
    // unless given.
    walk_children(node, context);
    walk_children(node, mirrored(context, Value(context.text(node, "x", "0")).number()));
  } else if (kind == "draw") {
    const std::string name = context.text(node, "part");
    if (const Element* part = find_part(name, context)) return call(*part, node, context);
    // The attribute's presence is enough, whatever its value.
    if (!node.attribute("optional")) throw Mistake(fmt::format("no part \"{}\"", name));
  } else if (const Element* part = find_part(kind, context)) {
    call(*part, node, context);
  } else {
    produce(node, context);
  }
}

void TemplateWalker::repeat(pugi::xml_node node, const Context& context) {
  if (node.attribute("table")) {
    const Table& table = table_of(node, context);
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
      walk_children(node, with_row(table, row, context));
    }
    return;
  }
  // The first attribute that is not a placement names the counter: <for at="5 5" i="1..3"> counts
  // i. When the attributes run out, the null attribute's empty name ends the search.
  pugi::xml_attribute counter = node.first_attribute();
  while (is_placement(counter.name())) counter = counter.next_attribute();
  if (!counter) throw Mistake("<for> needs a name or a table");
  const char* name = counter.name();
  for (Value& value : list_of(context.text(node, name))) {
    walk_children(node, context.with(name, std::move(value)));
  }
}

void TemplateWalker::look_up_row(pugi::xml_node node, const Context& context) {
  const Table& table = table_of(node, context);
  const std::string key = context.text(node, "key");
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    // Compares the raw text of the first column, so "1" does not find "1.0". The first match wins.
    if (table.rows[row][0] == key) return walk_children(node, with_row(table, row, context));
  }
  throw Mistake(fmt::format("no row \"{}\"", key));
}

void TemplateWalker::fill_slot(const Context& context) {
  if (!context.slot) throw Mistake("<slot/> stands outside a part");
  // Names, source and outer slot come from the caller, but side and transform from where the slot
  // stands in the part. A <slot/> among the call's contents therefore means the caller's own slot
  // and does not lead back here.
  Context inner = turned_over(context.slot->caller, context.side);
  inner.transform = context.transform;
  walk_children(context.slot->call, std::move(inner));
}

void TemplateWalker::call(const Element& part, pugi::xml_node node, const Context& context) {
  const char* part_name = part.node.attribute("name").value();
  // Stops parts that call themselves without end, before the stack runs out.
  if (context.depth >= kDeepestCall) throw Mistake(fmt::format("<{}> never ends", part_name));
  const bool by_name = std::string_view(node.name()) == "draw";
  // Built on the caller's scope, so a part also sees names that were not passed to it.
  auto scope = std::make_shared<Scope>(context.scope);
  // Numbered anew for each call. It is set first, so that a parameter named id replaces it and
  // defaults can use it.
  scope->set("id", Value(fmt::format("call{}", ++calls_)));
  for (const pugi::xml_attribute given : node.attributes()) {
    const std::string_view name = given.name();
    if (is_placement(name) || (by_name && (name == "part" || name == "optional"))) continue;
    // Only a call by element name is checked. <draw> may pass names that the part does not
    // declare, and they are set all the same.
    if (!by_name && !part.node.attribute(given.name())) {
      throw Mistake(fmt::format("<{}> has no parameter \"{}\"", part_name, name));
    }
    // Evaluated in the caller's scope, so given attributes do not see each other.
    scope->set(given.name(), Value(substitute(given.value(), *context.scope)));
  }
  for (const pugi::xml_attribute parameter : part.node.attributes()) {
    if (parameter == part.node.attribute("name") || node.attribute(parameter.name())) continue;
    if (parameter.value() == kRequired) {
      throw Mistake(fmt::format("<{}> needs \"{}\"", part_name, parameter.name()));
    }
    // Defaults, in contrast, are evaluated in the new scope and may use given values and the
    // defaults before them.
    scope->set(parameter.name(), Value(substitute(parameter.value(), *scope)));
  }

  Context inner = context;
  // From here on, lookups and error places refer to the part's file.
  inner.source = part.source;
  inner.scope = std::move(scope);
  inner.slot = std::make_shared<Slot>(Slot{node, context});
  ++inner.depth;
  try {
    walk_children(part.node, std::move(inner));
  } catch (const SourceError& error) {
    // Only calls from the outermost level or from the origin file add a line. If a picture draws a
    // shared part that draws another, a fault in the inner one names its own line and the
    // picture's, but not the step in between.
    if (context.depth > 0 && context.source != context.origin) throw;
    throw SourceError(
        fmt::format("{}\n  drawn from {}", error.what(), Element{context.source, node}.place()));
  }
}

}  // namespace bake::pictures
