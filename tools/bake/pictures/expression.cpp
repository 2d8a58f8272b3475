/*
 * Evaluates the expressions in templates and puts their values into the surrounding text. The
 * evaluator is a recursive descent parser without a syntax tree: each level asks the next tighter
 * one for its operands and combines the values at once. All levels consume the same remaining
 * text. Operands that do not count are still parsed, to get past them, but in a skipping mode that
 * looks up no names and calls no functions.
 */
#include "bake/pictures/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <vector>

#include "bake/pictures/functions.h"

namespace bake::pictures {
namespace {

// With the dot and the hash sign included, 0.5 and #8a5234 are each read as one word.
bool is_word_letter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_' || letter == '.' ||
         letter == '#';
}

// Two numbers are compared by amount, whatever their spelling; any other pair is compared as text.
bool same(const Value& a, const Value& b) {
  return a.is_number() && b.is_number() ? a.number() == b.number() : a.text() == b.text();
}

/// Evaluates while it reads, one function for each level of precedence, loosest first.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  Value whole() {
    Value value = choice();
    // Catches leftovers such as the second number in `1 2`. Trailing blanks do no harm, as take()
    // drops them even when it finds no token.
    if (!rest_.empty()) throw Mistake(fmt::format("unexpected \"{}\"", rest_));
    return value;
  }

 private:
  using Level = Value (Evaluator::*)();

  Value choice() {
    Value condition = either();
    if (!take("?")) return condition;
    // Both branches must be read to reach the end of the text, but only the chosen one is
    // evaluated. Calling choice() again lets a branch hold another choice without brackets.
    Value first = only_if(condition.truth(), &Evaluator::choice);
    expect(":");
    Value second = only_if(!condition.truth(), &Evaluator::choice);
    return condition.truth() ? first : second;
  }

  // Gives the deciding operand itself, not just true or false, so `a or 'red'` is `a` when that
  // counts as true and the text otherwise.
  Value either() {
    Value value = both();
    while (take("or")) {
      Value other = only_if(!value.truth(), &Evaluator::both);
      if (!value.truth()) value = other;
    }
    return value;
  }

  // Gives the first operand that counts as false, or else the last one.
  Value both() {
    Value value = comparison();
    while (take("and")) {
      Value other = only_if(value.truth(), &Evaluator::comparison);
      if (value.truth()) value = other;
    }
    return value;
  }

  Value comparison() {
    // Binds more loosely than the comparisons: `not a == b` means `not (a == b)`.
    if (take("not")) return Value(!comparison().truth());
    Value left = sum();
    if (take("==")) return Value(same(left, sum()));
    if (take("!=")) return Value(!same(left, sum()));
    // The two-character signs must be tried before < and >, which would match their first
    // character. Comparisons do not chain: `1 < 2 < 3` leaves `< 3` over for whole() to refuse.
    if (take("<=")) return Value(number(left) <= number(sum()));
    if (take(">=")) return Value(number(left) >= number(sum()));
    if (take("<")) return Value(number(left) < number(sum()));
    if (take(">")) return Value(number(left) > number(sum()));
    return left;
  }

  // The loop groups from the left, so `10 - 4 - 3` is 3.
  Value sum() {
    Value value = product();
    while (true) {
      if (take("+")) {
        value = Value(number(value) + number(product()));
      } else if (take("-")) {
        value = Value(number(value) - number(product()));
      } else {
        return value;
      }
    }
  }

  Value product() {
    Value value = term();
    while (true) {
      if (take("*")) {
        value = Value(number(value) * number(term()));
      } else if (take("/")) {
        value = Value(number(value) / number(term()));
      } else if (take("%")) {
        // The remainder has the divisor's sign, so that cycles run on through zero.
        const double divisor = number(term());
        // For `-1 % 4` the quotient -0.25 is floored to -1, which gives -1 + 4 = 3.
        value = Value(number(value) - divisor * std::floor(number(value) / divisor));
      } else {
        return value;
      }
    }
  }

  Value term() {
    if (take("-")) return Value(-number(term()));
    if (take("'")) return quoted();
    if (take("(")) {
      Value value = choice();
      expect(")");
      return value;
    }
    const std::string_view name = word();
    // A word that does not begin with a letter, such as a number or a hex colour, stands for
    // itself. word() never returns an empty one, so the first letter exists.
    if (std::isalpha(static_cast<unsigned char>(name[0])) == 0) return Value(std::string(name));
    if (take("(")) return call(name);
    if (skipping_) return Value(0.0);
    const Value* value = scope_.find(name);
    if (value == nullptr) throw Mistake(fmt::format("nothing is named \"{}\"", name));
    return *value;
  }

  // The opening quote is already taken. There is no escape, so a quotation cannot contain a single
  // quote.
  Value quoted() {
    const std::size_t end = rest_.find('\'');
    if (end == rest_.npos) throw Mistake("a quotation is not closed");
    Value value{std::string(rest_.substr(0, end))};
    rest_.remove_prefix(end + 1);
    return value;
  }

  Value call(std::string_view name) {
    std::vector<Value> arguments;
    // At least one argument is read, so empty brackets are a Mistake.
    do {
      arguments.push_back(choice());
    } while (take(","));
    expect(")");
    return skipping_ ? Value(0.0) : call_function(name, arguments, scope_);
  }

  std::string_view word() {
    std::size_t length = 0;
    while (length < rest_.size() && is_word_letter(rest_[length])) ++length;
    if (length == 0) throw Mistake(fmt::format("a value is missing before \"{}\"", rest_));
    const std::string_view found = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return found;
  }

  /// Reads an operand; one that is not `wanted` may use names that do not exist.
  Value only_if(bool wanted, Level level) {
    // Once skipping, nested operands stay skipped even if they are wanted where they stand. The
    // old state is put back afterwards.
    const bool before = std::exchange(skipping_, skipping_ || !wanted);
    Value value = (this->*level)();
    skipping_ = before;
    return value;
  }

  // A skipped operand may be a text with no number in it, so it is not asked for one.
  double number(const Value& value) const { return skipping_ ? 1 : value.number(); }

  bool take(std::string_view token) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    // Keeps a word such as `or` from matching the start of `orange`. Signs are not affected.
    const bool inside_word = is_word_letter(token[0]) && rest_.size() > token.size() &&
                             is_word_letter(rest_[token.size()]);
    if (!inside_word) rest_.remove_prefix(token.size());
    return !inside_word;
  }

  void expect(std::string_view token) {
    if (!take(token)) throw Mistake(fmt::format("\"{}\" is missing", token));
  }

  std::string_view rest_;
  const Scope& scope_;
  bool skipping_ = false;
};

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope) {
  try {
    Value value = Evaluator(expression, scope).whole();
    // Dividing by zero gives infinity or NaN instead of an error, and would otherwise end up in
    // the SVG as text.
    if (value.is_number() && !std::isfinite(value.number())) throw Mistake("no finite result");
    return value;
  } catch (const Mistake& mistake) {
    throw Mistake(fmt::format("{} in {{{}}}", mistake.what(), expression));
  }
}

std::string substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    // The first closing brace ends the expression, even inside a quotation.
    const std::size_t close = text.find('}', open);
    if (close == text.npos) throw Mistake(fmt::format("\"}}\" is missing in \"{}\"", text));
    result += text.substr(0, open);
    result += evaluate(text.substr(open + 1, close - open - 1), scope).text();
    // Only the text after the brace is searched next, so braces within a value are not expanded
    // again.
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace bake::pictures
