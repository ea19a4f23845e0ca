#include "combat/formula/expression.h"

#include <muParser.h>

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include "framework/core/log/klog.h"
#include "framework/core/random_helper.h"

namespace emberwick::combat {
namespace {

struct Function {
  const char* name;
  double (*call)(double);
};

// The parser brings sqrt, abs, ln, the trigonometric functions, min, max and sign.
constexpr Function kFunctions[] = {
    {"floor", [](double x) { return std::floor(x); }},
    {"ceiling", [](double x) { return std::ceil(x); }},
    {"round", [](double x) { return std::round(x); }},
};

constexpr const char* kRandomFunction = "rnd";

// rnd(high) or rnd(low, high).
double RandomBetween(const double* bounds, int count) {
  constexpr int kSteps = 1 << 30;
  const double low = count > 1 ? bounds[0] : 0;
  const double high = bounds[count - 1];
  return low + (high - low) * framework::RandomHelper::RandomNumber(0, kSteps) / kSteps;
}

// Names may be Chinese, so every byte of a multi-byte character is admitted.
std::string NameCharacters() {
  std::string characters = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int byte = 128; byte < 256; ++byte) characters += static_cast<char>(byte);
  return characters;
}

}  // namespace

struct Expression::Program {
  mu::Parser parser;
  // The parser keeps pointers to these values.
  std::map<std::string, double, std::less<>> parameters;
};

Expression::Expression(const std::string& text) : m_program(std::make_unique<Program>()) {
  mu::Parser& parser = m_program->parser;
  try {
    parser.DefineNameChars(NameCharacters().c_str());
    // The optimiser regroups constants, which changes the last bits of a result.
    parser.EnableOptimizer(false);
    parser.ClearConst();
    parser.DefineConst("PI", std::numbers::pi);
    parser.DefineConst("e", std::numbers::e);
    for (const Function& function : kFunctions) parser.DefineFun(function.name, function.call);
    parser.DefineFun(kRandomFunction, RandomBetween, false);
    parser.SetExpr(text);
    // Listing the names parses the text without running it, so that no random number is drawn.
    for (const auto& used : parser.GetUsedVar()) m_program->parameters[used.first] = 0;
    if (parser.GetNumResults() != 1) throw std::invalid_argument("a comma outside a function's arguments");
    for (auto& [name, value] : m_program->parameters) parser.DefineVar(name, &value);
    // Any text with the function's name in it is taken to draw, a parameter's name that holds it too.
    m_mayDraw = text.find(kRandomFunction) != std::string::npos;
  } catch (const mu::ParserError& error) {
    throw std::invalid_argument(error.GetMsg());
  }
}

Expression::~Expression() = default;

double Expression::Evaluate(std::initializer_list<Argument> arguments) const {
  for (auto& [name, value] : m_program->parameters) {
    value = 0;
    for (const Argument& argument : arguments) {
      if (argument.name == name) value = argument.value;
    }
  }
  return m_program->parser.Eval();
}

std::vector<std::string> Expression::ParameterNames() const {
  std::vector<std::string> names;
  for (const auto& parameter : m_program->parameters) names.push_back(parameter.first);
  return names;
}

namespace {

std::unordered_map<std::string, Expression>& Parsed() {
  static std::unordered_map<std::string, Expression> parsed;
  return parsed;
}

}  // namespace

const Expression* ExpressionHelper::TryEvaluate(const std::string& text) {
  try {
    return &Parsed().try_emplace(text, text).first->second;
  } catch (const std::invalid_argument& error) {
    framework::KLog::Error(text);
    framework::KLog::Error(error.what());
    return nullptr;
  }
}

const Expression* ExpressionHelper::Prepare(const std::string& text) {
  try {
    return &Parsed().try_emplace(text, text).first->second;
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
}

}  // namespace emberwick::combat
