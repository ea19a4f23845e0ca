// Waiting, checking, and the shape of a script.
#include <algorithm>
#include <cstdlib>
#include <regex>

#include "drive/commands/vocabulary.h"
#include "drive/widgets.h"

namespace emberwick::drive {
namespace {

constexpr double kDefaultPatienceSeconds = 10;

// The first number in a text such as "<b>Lv. 12</b>".
std::optional<double> NumberIn(const std::string& text) {
  // Tags go first, or "<size=30>Lv. 12</size>" would yield 30 instead of 12. Only the first number
  // counts, so "3/5" yields 3.
  static const std::regex tag("<[^>]*>"), number(R"(-?\d+(\.\d+)?)");
  const std::string plain = std::regex_replace(text, tag, "");
  std::smatch match;
  return std::regex_search(plain, match, number) ? ParseNumber<double>(match.str()) : std::nullopt;
}

// "has" looks for the right text inside the left one. The order relations compare the first number
// of each side and are false when either side has none.
bool Compare(const std::string& left, const std::string& relation, const std::string& right) {
  if (relation == "has") return left.find(right) != left.npos;
  const auto a = NumberIn(left), b = NumberIn(right);
  if (relation == "==" || relation == "!=") {
    // Numbers decide only if at least one side is a bare number: "Lv. 12" == "12" holds, while
    // "Lv. 12" == "Stage 12" compares the whole texts and does not.
    const bool byNumber = a && b && (ParseNumber<double>(left) || ParseNumber<double>(right));
    return (byNumber ? *a == *b : left == right) == (relation == "==");
  }
  const bool numbers = a && b;
  if (relation == "<") return numbers && *a < *b;
  if (relation == "<=") return numbers && *a <= *b;
  if (relation == ">") return numbers && *a > *b;
  if (relation == ">=") return numbers && *a >= *b;
  throw Failure("there is no relation " + relation);
}

// What follows a command's name: [not] PATH, or [not] VALUE RELATION VALUE.
class Condition {
 public:
  Condition(Journey& journey, const Outline& line) : m_journey(journey) {
    // Settings such as within=5 or most=3 carry a key and belong to the command, so only the plain
    // tokens after its name become terms.
    std::ranges::copy_if(line.tokens.begin() + 1, line.tokens.end(), std::back_inserter(m_terms),
                         [](const Outline::Token& token) { return token.key.empty(); });
    m_negated = !m_terms.empty() && m_terms.front().value == "not";
    if (m_negated) m_terms.erase(m_terms.begin());
    if (m_terms.size() != 1 && m_terms.size() != 3) throw Failure("expected a widget, or two values and a relation");
  }

  // Looks at the game afresh on every call, so Wait and While can ask again as it moves on.
  bool Holds() const {
    if (m_terms.size() == 1) return (FindWidget(m_terms[0].value) != nullptr) != m_negated;
    const auto left = m_journey.Evaluate(m_terms[0]), right = m_journey.Evaluate(m_terms[2]);
    // A value that is not shown makes the condition false even with "not". A shown text without a
    // number is different: "OK" < "5" is false in Compare, and "not" turns that into true.
    return left && right && Compare(*left, m_terms[1].value, *right) != m_negated;
  }

  [[noreturn]] void Fail() const {
    if (m_terms.size() == 1) throw Failure(m_terms[0].value + (m_negated ? " is still shown" : " is not shown"));
    throw Failure(fmt::format("expected {}{} {} {}", m_negated ? "not " : "", Show(m_terms[0]), m_terms[1].value,
                              Show(m_terms[2])));
  }

 private:
  std::string Show(const Outline::Token& term) const {
    const auto value = m_journey.Evaluate(term);
    // A term that evaluates to itself is printed once, in quotes; another one has its value behind
    // it, as in Hud/Gold ("250"). The value is read again for the message, so it is the one at the
    // time of failing.
    if (value == term.value) return '"' + *value + '"';
    return fmt::format("{} ({})", term.value, value ? '"' + *value + '"' : "not shown");
  }

  Journey& m_journey;
  // Copies of the line's tokens, so a Condition may outlive its line, which lets ConditionOf hand
  // one out. The journey is a reference and has to live longer.
  std::vector<Outline::Token> m_terms;
  bool m_negated = false;
};

void Wait(Journey& journey, const Outline& line) {
  // One lone number is a time to pass, as in "wait 2"; any other line is a condition, which may
  // take up to `within` seconds to come true.
  const auto seconds = line.tokens.size() == 2 ? ParseNumber<double>(line.Word(1)) : std::nullopt;
  if (seconds) return journey.Run().StepSeconds(*seconds);
  const Condition condition(journey, line);
  const double patience = line.Get("within", kDefaultPatienceSeconds);
  if (!journey.Run().StepUntil([&] { return condition.Holds(); }, patience)) condition.Fail();
}

// Looks once, at the present state, without stepping the game as Wait does.
void Expect(Journey& journey, const Outline& line) {
  const Condition condition(journey, line);
  if (!condition.Holds()) condition.Fail();
}

void HoldValue(Journey& journey, const Outline& line) {
  // With word 3 known to be there, tokens[1] below exists.
  if (line.Word(2) != "as" || line.Word(3).empty()) throw Failure("expected hold-value VALUE as NAME");
  const auto value = journey.Evaluate(line.tokens[1]);
  if (!value) throw Failure(line.tokens[1].value + " shows no text");
  journey.Hold(std::string(line.Word(3)), *value);
}

void While(Journey& journey, const Outline& line) {
  const Condition condition(journey, line);
  // The limit is checked only while the condition still holds: with most=3 the lines run three
  // times, and the fourth test must be false or the loop fails.
  for (int rounds = line.Get("most", 100); condition.Holds(); --rounds) {
    if (rounds == 0) throw Failure("the loop does not end");
    journey.RunLines(line);
  }
}

void Print(Journey& journey, const Outline& line) {
  for (auto token = line.tokens.begin() + 1; token != line.tokens.end(); ++token) {
    fmt::print("{} = {}\n", token->value, journey.Evaluate(*token).value_or("(not shown)"));
  }
}

}  // namespace

std::function<bool()> ConditionOf(Journey& journey, const Outline& line) {
  return [condition = Condition(journey, line)] { return condition.Holds(); };
}

void AddScriptCommands(Vocabulary& words) {
  auto& commands = words.commands;
  commands["wait"] = Wait;
  commands["expect"] = Expect;
  commands["hold-value"] = HoldValue;
  commands["while"] = While;
  commands["print"] = Print;
  commands["if"] = [](Journey& journey, const Outline& line) {
    if (Condition(journey, line).Holds()) journey.RunLines(line);
  };
  commands["repeat"] = [](Journey& journey, const Outline& line) {
    // A count of 0 or less runs nothing.
    for (int rounds = line.WordAs<int>(1); rounds > 0; --rounds) journey.RunLines(line);
  };
  commands["include"] = [](Journey& journey, const Outline& line) {
    journey.RunFile(Journey::Folder() / "parts" / fmt::format("{}.journey", line.Word(1)));
  };
  commands["shot"] = [](Journey& journey, const Outline& line) {
    constexpr double kPopInSeconds = 0.4;
    // Gives what has just opened the time to pop in; "now" takes the picture without that wait.
    if (!line.HasWord("now")) journey.Run().StepSeconds(kPopInSeconds);
    journey.Shoot(std::string(line.Word(1)));
  };
  commands["dump"] = [](Journey&, const Outline& line) {
    for (const engine::Node* node : FindWidgets(line.Word(1))) fmt::print("{}", DescribeTree(*node));
  };
  commands["allow-error"] = [](Journey& journey, const Outline& line) {
    if (line.Word(1).empty()) throw Failure("say which error");
    journey.Run().AllowError(std::string(line.Word(1)));
  };

  words.AddNumber("count", [](Journey&, const std::string& path) { return FindWidgets(path).size(); });
  words.AddNumber("smallest-text", [](Journey&, const std::string&) {
    const auto smallest = SmallestText();
    // Rounded to one decimal, so 17.96 reads as 18; 0 means that there is no text.
    return smallest ? std::round(smallest->size * 10) / 10 : 0;
  });
  words.probes["smallest-text-path"] = [](Journey&, const std::string&) {
    const auto smallest = SmallestText();
    return smallest ? smallest->node->Path() : std::string();
  };
  words.AddNumber("draw-calls", [](Journey& journey, const std::string&) { return journey.DrawCalls(); });
  words.AddNumber("errors", [](Journey& journey, const std::string& text) {
    // An empty text is found in every error, so without one this counts them all. "logged" works
    // the same way.
    return std::ranges::count_if(journey.Run().Errors(), [&](auto& error) { return error.find(text) != error.npos; });
  });
  // Lines that hold a secret setting of this run, or what looks like a sign-in token: 64 hexadecimal digits in a row.
  words.AddNumber("logged-secrets", [](Journey& journey, const std::string&) {
    std::vector<std::string> secrets;
    for (const char* name : {"EMBERWICK_PUBLISHER_APP_SECRET", "EMBERWICK_SIGNIN_KEY", "EMBERWICK_ORDER_KEY",
                             "EMBERWICK_LOGIN_VERIFY_KEY", "EMBERWICK_CHANNEL_PASSWORD"}) {
      // Unset and empty settings are left out, as an empty one would be found in every line.
      if (const char* value = std::getenv(name); value && *value) secrets.emplace_back(value);
    }
    const auto holdsSecret = [&secrets](const std::string& line) {
      if (std::ranges::any_of(secrets, [&line](const std::string& secret) { return line.find(secret) != line.npos; })) {
        return true;
      }
      int run = 0;
      for (const char c : line) {
        // Any other character starts the run over, so a hyphenated id with groups of at most 12
        // digits stays far below 64. The cast keeps negative values from isxdigit, for which its
        // behaviour is undefined.
        run = std::isxdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run >= 64) return true;
      }
      return false;
    };
    return std::ranges::count_if(journey.Run().Logged(), holdsSecret);
  });
  words.AddNumber("logged", [](Journey& journey, const std::string& text) {
    return std::ranges::count_if(journey.Run().Logged(), [&](auto& line) { return line.find(text) != line.npos; });
  });
}

}  // namespace emberwick::drive
