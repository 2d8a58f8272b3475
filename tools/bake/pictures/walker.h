// Runs a template's control elements (let, for, if, row, parts) and passes on what they produce.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bake/pictures/source.h"
#include "bake/pictures/value.h"

namespace bake::pictures {

struct Slot;

/// Everything an element inherits from the elements around it and from the parts' callers.
struct Context {
  /// The file that holds the element, and the file that holds the picture.
  const Source* source = nullptr;
  const Source* origin = nullptr;
  std::shared_ptr<const Scope> scope;
  std::shared_ptr<const Slot> slot;
  /// Placement by control elements, which the next drawn elements take on. Parts thus need no
  /// group around them and can stand inside a <clipPath>.
  std::string transform;
  /// -1 while mirrored, so that shading can keep its light at the top left.
  int side = 1;
  int depth = 0;

  [[nodiscard]] Context with(const std::string& name, Value value) const;
  /// An attribute with its braces worked out.
  [[nodiscard]] std::string text(pugi::xml_node node, const char* attribute,
                                 const char* otherwise = "") const;
};

/// Whether the attribute is one of those that place any element or switch it off.
[[nodiscard]] bool is_placement(std::string_view attribute);

class TemplateWalker {
 public:
  virtual ~TemplateWalker() = default;

 protected:
  /// Throws SourceError.
  void walk_children(pugi::xml_node parent, Context context);
  /// Binds the names of a <let>.
  static Context let(pugi::xml_node node, const Context& context);

  /// Receives each text and each element that is neither control nor part.
  virtual void produce(pugi::xml_node node, const Context& context) = 0;

 private:
  void walk(pugi::xml_node node, const Context& context);
  void repeat(pugi::xml_node node, const Context& context);
  void look_up_row(pugi::xml_node node, const Context& context);
  void fill_slot(const Context& context);
  void call(const Element& part, pugi::xml_node node, const Context& context);

  int calls_ = 0;
};

}  // namespace bake::pictures
