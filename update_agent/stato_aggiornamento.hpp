#pragma once
// The run's state file "upgsw_response.json" in the product's cache folder: what the agent learnt
// of the update service and how far the run came, rewritten whole at every change of state (a
// temporary file renamed over the old one, so a reader never finds half a file).

#include <cstdint>
#include <string>

namespace kal::update {

struct VokState {
    std::string ServiceAddress;
    std::int32_t CustomerCode = 0;
    std::string ProductCode, NumProduct;
    bool IsTestEnv = false;
    bool IsVokConsoleInstalled = false, IsDownloadInProgress = false, IsGlobalErrorState = false;
    std::int16_t ZoShareState = 0;
    std::string ConnectionError, GlobalStateDescription, ZoshareFolder;
};

class UpgSwResponse {
  public:
    VokState Vok;
    std::int32_t UpgradeState = 0;
    std::int16_t found = -1;
    std::int16_t Imported = -1;
    std::string LastError;
    std::int16_t PublishResult = -1;

    std::string UpgradeStateDescription() const;
    std::string ToJson() const;
};

// The text of an update state; empty outside the table.
std::string DescrizioneStato(std::int32_t stato);

// Sets the state and rewrites the file; raises when it cannot be written.
void SaveResponse(UpgSwResponse& risposta, std::int32_t stato, const std::string& percorso);

// Bits of the shared folder: 1 "tvnet.ok", 2 "rep.log", 4 and 8 some "*.zip" (names without
// regard to case).
std::int16_t GetZoShareState(const std::string& cartella);

}  // namespace kal::update
