// The arithmetic formulas of skills and statuses.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::combat {

inline constexpr std::string_view kAttackParameter = "自身攻击力";
inline constexpr std::string_view kHpMaxParameter = "生命值上限";

// A parsed formula: numbers, + - * / ^, parentheses, PI, e, the usual functions and named parameters.
class Expression {
 public:
  struct Argument {
    std::string_view name;
    double value;
  };

  // Throws std::invalid_argument when the text is not a formula.
  explicit Expression(const std::string& text);
  ~Expression();

  // A parameter without an argument is 0.
  double Evaluate(std::initializer_list<Argument> arguments = {}) const;
  std::vector<std::string> ParameterNames() const;
  // False when the formula names no random draw: then the same arguments always give the same result.
  bool MayDrawRandomNumbers() const { return m_mayDraw; }

 private:
  struct Program;
  std::unique_ptr<Program> m_program;
  bool m_mayDraw = true;
};

class ExpressionHelper {
 public:
  // The formula of this text, parsed on first use and kept for good. Logs and returns null when it does not parse.
  static const Expression* TryEvaluate(const std::string& text);
  // Parses the formula ahead of its first use, and keeps it when it parses. Null, and nothing said, for one that does
  // not: that is reported where it is used.
  static const Expression* Prepare(const std::string& text);
};

}  // namespace emberwick::combat
