// The formats of the account and role files. Field names are the JSON keys, misspellings included. The records of
// the role's services are their sections, each registered and defined in the service's own folder.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simserver/save/save_sections.h"

namespace emberwick::simserver {

struct DBAccount {
  std::string AccountName;
  std::string Password;  // Salt and hash in one string, never the password.
  int64_t AccuontID = 0;
  int64_t CreateTime = 0;
  int64_t LastLoginTime = 0;
  int16_t Type = 0;
  std::vector<int64_t> RoleIds;
};

// A role's record: its own fields, and the records of the registered sections. A new record holds each section's
// record as a role has it before it ever played.
struct DBPlayer {
  DBPlayer();

  // The section's record, which must be of its type.
  template <class Record>
  Record& Section(const SaveSection& section) {
    return std::any_cast<Record&>(Sections[section.Index()]);
  }

  int64_t AccountId = 0;
  int64_t RoleId = 0;
  std::string RoleName;
  int32_t RoleLevel = 0;
  int64_t CreateTime = 0;
  int64_t RealMoney = 0;
  int64_t GoldMoney = 0;
  int32_t ServerId = 0;
  int64_t RoleExp = 0;
  int64_t HeroExp = 0;
  int32_t SceneGuide = 0;
  // By the index of their section.
  std::vector<std::any> Sections;
  // The keys of the file that no section of this program claims, with their text, so that a program that lacks a
  // service gives them back as they were. By part, in the order of the file.
  std::vector<std::pair<std::string, std::string>> UnclaimedRole;
  std::vector<std::pair<std::string, std::string>> UnclaimedLive;
};

// The text of a role's file, made again only for the parts of the record that differ from the last one given, so that
// looking for changes after a request costs what the request changed rather than the size of the role. The parts are
// the role's own keys and its sections.
class RoleFileText {
 public:
  // Whether the record has to be written: it differs from the last one given, or that one's text was never written.
  bool Update(const DBPlayer& record);
  const std::string& Text() const { return m_text; }
  void MarkWritten() { m_isWritten = true; }

 private:
  void Join();

  DBPlayer m_last;
  std::vector<std::string> m_sections;
  std::string m_text;
  bool m_isWritten = false;
};

// Compact JSON with every key: the fields in their order, then the sections in theirs, then what no section claimed.
std::string ToJson(const DBAccount& record);
std::string ToJson(const DBPlayer& record);

// Missing keys keep their defaults; anything else that is wrong throws. An account's unknown keys are ignored, and a
// role's are kept.
void FromJson(std::string_view text, DBAccount& record);
void FromJson(std::string_view text, DBPlayer& record);

}  // namespace emberwick::simserver
