/*
 * Finds the pictures that a source file describes, expands each into SVG for one language, and
 * renders the result. Two walkers share the template machinery: PictureFinder handles what stands
 * outside <picture> and records each picture with the context it was found in, and SvgWriter later
 * resumes from that context to write the contents. Errors in rendering gain the picture's place in
 * the source. Pictures refer to the loaded documents, so the Library must outlive them.
 */
#include "bake/pictures/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/pictures/caption.h"
#include "bake/pictures/colour.h"
#include "bake/pictures/expression.h"

namespace bake::pictures {
namespace {

constexpr int kLongestSide = 8192;

bool is_among(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

/// Elements that draw nothing themselves, and so take no placement.
bool is_definition(std::string_view kind) {
  // The prefix covers the filter primitives, such as feOffset and feGaussianBlur.
  return kind.starts_with("fe") || is_among(kind, {"defs", "clipPath", "mask", "filter", "pattern",
                                                   "linearGradient", "radialGradient", "stop"});
}

bool is_drawing(std::string_view kind) {
  return is_among(kind, {"g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
                         "use", "text", "tspan"});
}

// After the names are followed, only a hex colour, a url() reference or "none" may remain. A
// misspelt name therefore fails here and does not reach the SVG.
std::string paint(const std::string& name, const Context& context) {
  std::string colour = resolve_colour(name, *context.scope);
  if (!colour.starts_with('#') && !colour.starts_with("url(") && colour != "none") {
    throw Mistake(fmt::format("\"{}\" is not in the palette", colour));
  }
  return colour;
}

/// Walks what stands around the <picture> elements.
class PictureFinder final : public TemplateWalker {
 public:
  std::vector<Picture> find(const Source& source) {
    Context context;
    context.origin = &source;
    // The name `side` must exist before anything is evaluated, as reading an unknown name is a
    // Mistake.
    context = context.with("side", Value(1));
    // Gathers the names of the other visible files, each of which can use those gathered before
    // it. The walk below goes on with the context.source that the last turn leaves, so it relies
    // on this file standing last in `visible`.
    for (const Source* file : source.visible) {
      context.source = file;
      if (file != &source) context = with_names_of(*file, context);
    }
    walk_children(source.document.document_element(), context);
    // Empties the finder, so each one serves for a single search.
    return std::move(pictures_);
  }

 private:
  // Takes only the <let> elements directly under the root. An error is given the place of the
  // <let> in its own file, not of the file that imports it.
  static Context with_names_of(const Source& file, Context context) {
    for (const pugi::xml_node node : file.document.document_element().children("let")) {
      try {
        context = let(node, context);
      } catch (const Mistake& mistake) {
        throw SourceError(fmt::format("{}: {}", Element{&file, node}.place(), mistake.what()));
      }
    }
    return context;
  }

  static int side_length(pugi::xml_node node, const char* attribute, const Context& context) {
    const Value length(context.text(node, attribute));
    // Tested before rounding, so 0.6 is refused although it would round to 1.
    if (!length.is_number() || length.number() < 1 || length.number() > kLongestSide) {
      throw Mistake(fmt::format("the {} must be from 1 to {}", attribute, kLongestSide));
    }
    return static_cast<int>(std::lround(length.number()));
  }

  void produce(pugi::xml_node node, const Context& context) override {
    if (std::string_view(node.name()) != "picture") {
      throw Mistake(fmt::format("<{}> is no part, and stands outside a <picture>", node.name()));
    }
    Picture picture{.name = context.text(node, "name"),
                    .width = side_length(node, "width", context),
                    .height = side_length(node, "height", context),
                    .element = {context.source, node},
                    .context = context};
    if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg")) {
      throw Mistake(fmt::format("the name \"{}\" must end in .png or .jpg", picture.name));
    }
    // Adds the rounded size to the scope for everything inside the picture; a caption's default
    // width depends on it. The picture's own name and size are read before this and cannot use
    // these values.
    picture.context =
        context.with("width", Value(picture.width)).with("height", Value(picture.height));
    pictures_.push_back(std::move(picture));
  }

  std::vector<Picture> pictures_;
};

/// Walks the inside of one <picture>.
class SvgWriter final : public TemplateWalker {
 public:
  explicit SvgWriter(std::string language) : language_(std::move(language)) {}

  // `translated_` is not reset here, so each picture needs a new writer, as expand() provides.
  Expansion write(const Picture& picture) {
    svg_ = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round" font-family="{}" )"
                       R"(font-weight="bold" xml:space="preserve">)",
                       picture.width, picture.height, kTypeface);
    // Starts from the context saved by PictureFinder, so names set around the picture still hold
    // inside it.
    walk_children(picture.element.node, picture.context);
    return {svg_ + "</svg>", translated_};
  }

 private:
  void produce(pugi::xml_node node, const Context& context) override {
    const std::string_view kind = node.name();
    if (node.type() != pugi::node_element) {
      // The values are put in before escaping, so that signs inside a value are escaped as well.
      svg_ += escaped(substitute(node.value(), *context.scope));
    } else if (kind == "caption") {
      write_caption(node, context);
    } else if (kind == "copy") {
      write_copy(context.text(node, "of"), context);
    } else if (kind == "language") {
      // Set even when the language does not match. outputs_of() expands Japanese first and stops
      // if nothing is translated, so a part meant only for English must be noticed in that first
      // pass.
      translated_ = true;
      if (context.text(node, "is") == language_) walk_children(node, context);
    } else if (is_drawing(kind) || is_definition(kind)) {
      write_element(node, context);
    } else {
      throw Mistake(fmt::format("<{}> is neither a part nor SVG", kind));
    }
  }

  // The context is taken by value, because the transform is cleared for the children.
  void write_element(pugi::xml_node node, Context context) {
    svg_ += fmt::format("<{}", node.name());
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      // Placement is not copied as attributes; it reaches the SVG through the transform below.
      if (is_placement(name)) continue;
      std::string value = substitute(attribute.value(), *context.scope);
      // Only these attributes hold colours, so only they are looked up in the palette.
      if (is_among(name, {"fill", "stroke", "stop-color", "flood-color"})) {
        value = paint(value, context);
      }
      svg_ += fmt::format(R"( {}="{}")", name, escaped(value));
    }
    if (!context.transform.empty() && is_drawing(node.name())) {
      svg_ += fmt::format(R"( transform="{}")", context.transform);
    }
    svg_ += '>';
    // The element now carries the transform, and SVG applies it to the children too. If it were
    // passed on, a shift of 10 would move them by 20.
    context.transform.clear();
    walk_children(node, std::move(context));
    svg_ += fmt::format("</{}>", node.name());
  }

  /// Only imported pictures can be copied, so no picture can come to hold itself.
  void write_copy(const std::string& name, const Context& context) {
    for (const Source* source : context.source->visible) {
      // The file's own pictures are passed over, which is what the rule above rests on.
      if (source == context.source) continue;
      for (Picture& picture : pictures_of(*source)) {
        if (picture.name != name) continue;
        // SVG applies the rightmost transform first. A picture of 200 by 100 is shifted by -100
        // and -50, which puts its middle at the origin, and only then placed like the <copy>.
        picture.context.transform =
            context.transform +
            fmt::format("translate({} {}) ", -picture.width / 2, -picture.height / 2);
        // The side comes from where the copy stands, and must be set both in the context and as a
        // name in its scope. All other names keep the values from the picture's own file.
        picture.context.side = context.side;
        return walk_children(picture.element.node,
                             picture.context.with("side", Value(context.side)));
      }
    }
    throw Mistake(fmt::format("no imported file draws \"{}\"", name));
  }

  void write_caption(pugi::xml_node node, const Context& context) {
    // Defaults are given as template text, so `{width}` stands for the width of the picture being
    // walked.
    const auto number = [&](const char* attribute, const char* otherwise) {
      return Value(context.text(node, attribute, otherwise)).number();
    };
    // The attribute named after the language holds the words.
    Caption caption{.text = context.text(node, language_.c_str()),
                    .x = number("x", "0"),
                    .y = number("y", "0"),
                    .anchor = context.text(node, "anchor", "middle"),
                    .size = number("size", "28"),
                    .pitch = number("pitch", "1.2"),
                    .width = number("width", "{width}"),
                    .fill = paint(context.text(node, "fill", "ink"), context),
                    .outline = context.text(node, "outline")};
    // This comes before the early return, so a caption with words in only one language still
    // counts as translated. A caption that has just `text` lacks both attributes, which makes them
    // equal, and one file serves both languages.
    translated_ = translated_ || context.text(node, "ja") != context.text(node, "en");
    // `text` also fills in for a single language that is missing.
    if (caption.text.empty()) caption.text = context.text(node, "text");
    if (caption.text.empty()) return;
    // Left empty if there is no outline, since paint() would refuse an empty name.
    if (!caption.outline.empty()) caption.outline = paint(caption.outline, context);
    // caption_svg() knows only the caption's own x and y, so the placement is added by a group
    // around it.
    svg_ += fmt::format(R"(<g transform="{}">{}</g>)", context.transform, caption_svg(caption));
  }

  std::string language_;
  std::string svg_;
  bool translated_ = false;
};

}  // namespace

// The pictures keep pointers to the source and handles into its document, which must stay loaded
// as long as they are used.
std::vector<Picture> pictures_of(const Source& source) { return PictureFinder().find(source); }

Expansion expand(const Picture& picture, const std::string& language) {
  return SvgWriter(language).write(picture);
}

// The error from the renderer says nothing of the template, so the place of the <picture> is put
// in front.
Surface render(const Picture& picture, const std::string& svg) {
  try {
    return render_svg(svg, picture.width, picture.height);
  } catch (const std::runtime_error& error) {
    throw SourceError(fmt::format("{}: {}", picture.element.place(), error.what()));
  }
}

// Draws one picture by name, always with its Japanese words, and writes no file.
Surface render_picture(const std::filesystem::path& project, const std::filesystem::path& file,
                       const std::string& name) {
  // Must live until the drawing is done, as the pictures point into the sources it loads.
  Library library(project);
  const Source& source = library.load(file);
  for (const Picture& picture : pictures_of(source)) {
    if (picture.name == name) return render(picture, expand(picture, "ja").svg);
  }
  // No element is to blame for a missing name, so the message points to the first line of the
  // file.
  throw SourceError(fmt::format("{}:1: no picture \"{}\"", source.name, name));
}

}  // namespace bake::pictures
