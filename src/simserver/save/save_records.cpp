#include "simserver/save/save_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "simserver/save/record_json.h"

namespace emberwick::simserver {

RECORD_FIELDS(DBAccount, AccountName, Password, AccuontID, CreateTime, LastLoginTime, Type, RoleIds)
// The role's own fields. Its sections follow them in the file.
RECORD_FIELDS(DBPlayer, AccountId, RoleId, RoleName, RoleLevel, CreateTime, RealMoney, GoldMoney, ServerId, RoleExp,
              HeroExp, SceneGuide)

namespace {

using record_json::Json;

constexpr std::string_view kLiveKey = "Live";

// The text of one key and its value in a compact object, as a compact dump writes it.
std::string KeyText(std::string_view key, std::string_view value) {
  return fmt::format("{}:{}", record_json::Dump(Json(key)), value);
}

std::string UnclaimedText(const std::vector<std::pair<std::string, std::string>>& keys) {
  std::string text;
  for (const auto& [key, value] : keys) text += ',' + KeyText(key, value);
  return text;
}

// Where the sections of the live part begin among all sections.
size_t FirstLiveSection() {
  const auto& all = SaveSections::All();
  return std::ranges::find(all, SavePart::Live, [](const SaveSection* section) { return section->Place().part; }) -
         all.begin();
}

// The text of the whole file from the texts of its parts: the role's own keys and its sections, in order.
std::string JoinParts(const std::vector<std::string>& parts, size_t ownKeys, const DBPlayer& record) {
  const size_t liveFrom = ownKeys + FirstLiveSection();
  std::string text = "{";
  for (size_t part = 0; part < liveFrom; ++part) {
    if (part > 0) text += ',';
    text += parts[part];
  }
  text += UnclaimedText(record.UnclaimedRole);
  text += fmt::format(",\"{}\":{{", kLiveKey);
  for (size_t part = liveFrom; part < parts.size(); ++part) {
    if (part > liveFrom) text += ',';
    text += parts[part];
  }
  std::string unclaimedLive = UnclaimedText(record.UnclaimedLive);
  if (liveFrom == parts.size() && !unclaimedLive.empty()) unclaimedLive.erase(0, 1);
  text += unclaimedLive;
  text += "}}";
  return text;
}

std::string SectionText(const SaveSection& section, const DBPlayer& record) {
  return KeyText(section.Place().key, section.Write(record.Sections[section.Index()]));
}

}  // namespace

DBPlayer::DBPlayer() {
  for (const SaveSection* section : SaveSections::All()) Sections.push_back(section->NewRecord());
}

bool RoleFileText::Update(const DBPlayer& record) {
  const bool isFirst = m_sections.empty();
  size_t part = 0;
  bool changed = isFirst;
  ForEachFieldOf(record, m_last, [&](const char* key, const auto& value, auto& last) {
    if (isFirst) {
      m_sections.emplace_back();
    } else if (record_json::Same(value, last)) {
      ++part;
      return;
    }
    last = value;
    m_sections[part++] = KeyText(key, record_json::ToText(value));
    changed = true;
  });
  for (const SaveSection* section : SaveSections::All()) {
    std::any& last = m_last.Sections[section->Index()];
    if (isFirst) {
      m_sections.emplace_back();
    } else if (section->Same(record.Sections[section->Index()], last)) {
      ++part;
      continue;
    }
    last = record.Sections[section->Index()];
    m_sections[part++] = SectionText(*section, record);
    changed = true;
  }
  if (record.UnclaimedRole != m_last.UnclaimedRole || record.UnclaimedLive != m_last.UnclaimedLive) {
    m_last.UnclaimedRole = record.UnclaimedRole;
    m_last.UnclaimedLive = record.UnclaimedLive;
    changed = true;
  }
  if (changed) {
    m_isWritten = false;
    Join();
  }
  return !m_isWritten;
}

void RoleFileText::Join() { m_text = JoinParts(m_sections, m_sections.size() - SaveSections::All().size(), m_last); }

std::string ToJson(const DBAccount& record) { return record_json::ToText(record); }

std::string ToJson(const DBPlayer& record) {
  std::vector<std::string> parts;
  ForEachField(record,
               [&](const char* key, const auto& value) { parts.push_back(KeyText(key, record_json::ToText(value))); });
  const size_t ownKeys = parts.size();
  for (const SaveSection* section : SaveSections::All()) parts.push_back(SectionText(*section, record));
  return JoinParts(parts, ownKeys, record);
}

void FromJson(std::string_view text, DBAccount& record) { record_json::FromText(text, "the account", record); }

void FromJson(std::string_view text, DBPlayer& record) {
  const Json json = Json::parse(text);
  record_json::Read(json, "the role", record);
  const Json* live = nullptr;
  if (const auto found = json.find(kLiveKey); found != json.end() && !found->is_null()) {
    if (!found->is_object()) throw std::runtime_error(fmt::format("{} has a value of the wrong kind", kLiveKey));
    live = &*found;
  }
  std::vector<std::string> claimed;
  ForEachField(record, [&](const char* key, const auto&) { claimed.emplace_back(key); });
  claimed.emplace_back(kLiveKey);
  std::vector<std::string> claimedLive;
  for (const SaveSection* section : SaveSections::All()) {
    const SectionPlace& place = section->Place();
    const Json* from = place.part == SavePart::Role ? &json : live;
    (place.part == SavePart::Role ? claimed : claimedLive).emplace_back(place.key);
    std::any& kept = record.Sections[section->Index()];
    kept = section->NewRecord();
    if (!from) continue;
    const auto found = from->find(place.key);
    if (found != from->end() && !found->is_null()) kept = section->Read(*found);
  }
  const auto keepUnclaimed = [](const Json& object, const std::vector<std::string>& known, auto& unclaimed) {
    unclaimed.clear();
    for (const auto& [key, value] : object.items()) {
      if (std::ranges::count(known, key) == 0) unclaimed.emplace_back(key, record_json::Dump(value));
    }
  };
  keepUnclaimed(json, claimed, record.UnclaimedRole);
  if (live) {
    keepUnclaimed(*live, claimedLive, record.UnclaimedLive);
  } else {
    record.UnclaimedLive.clear();
  }
}

}  // namespace emberwick::simserver
