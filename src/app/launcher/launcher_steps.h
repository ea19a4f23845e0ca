// The launcher chain: localisation, UI root, hot-fix step, version check, and the hand-over to the game logic.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/launcher/init_state.h"
#include "engine/scene/routine.h"

namespace emberwick::app {

// Finds the game logic module and calls its entry. It stays current for good.
class InitLoaderFinished : public InitState {
 public:
  void Update(InitStatesData& data) override;
  void Release(InitStatesData& data) override;

 private:
  bool m_handedOver = false;
};

class InitCheckVersion : public InitStep<InitLoaderFinished> {
 public:
  struct VersionJsonData {
    // Nothing for a text that is not such a record.
    static std::optional<VersionJsonData> Parse(std::string_view text);

    int32_t VersionCode = 0;
    std::string Content;
    int32_t ForceUpdate = 0;
  };

  // The application's own version, as the version file counts.
  static constexpr std::string_view kAppVersion = "1";

  void Enter(InitStatesData& data) override;

 private:
  GameTask<> Request();
  void OfferUpdate(const VersionJsonData& version);
};

// Brings the asset catalogue up to date. The desktop chain leaves it out, as its content is built with the program.
class InitRes : public InitStep<InitLoaderFinished> {
 public:
  void Enter(InitStatesData& data) override;

 private:
  GameTask<> UpdateCatalogues();
};

class InitHotFixed : public InitState {
 public:
  void Enter(InitStatesData& data) override;
  void Update(InitStatesData& data) override;
};

class InitUIRoot : public InitStep<InitHotFixed> {
 public:
  void Enter(InitStatesData& data) override;

 private:
  engine::Routine Run(InitStatesData* data);
};

class InitLocalization : public InitStep<InitUIRoot> {
 public:
  void Enter(InitStatesData& data) override;

 private:
  engine::Routine Run();
  GameTask<> Load();
  void OnLoadLanguageComplate();

  bool m_loaded = false;
};

}  // namespace emberwick::app
