#pragma once
// The product the agent updates in one run: its settings application and name from the product
// code, the folders it works in (read from the suite's per-user settings of the product, section
// "General"), the update-service configuration "tvpc/vok.cfg" and, after `Load`, its installed
// modules.

#include "update_agent/informazioni_prodotto.hpp"
#include "update_agent/servizio_aggiornamenti.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kal::update {

struct VokConfig {
    std::string ServerName;
    std::int32_t ServerPort = 0;
    std::string ProductCode, ClientCode, ProductNumber, VokProductCode;
    std::int16_t VokMode = 0;
    std::string LineCode, Extension;
    std::int16_t IsTestEnv = 0;
    std::string Brand;  // from the product-code table

    std::string ZoShareProductFolder() const;
};

// Reads "vok.cfg"; none when the file is missing or a value cannot be read (logged).
std::optional<VokConfig> LeggiVokConfig(const std::string& percorso);

class Product {
  public:
    // False only when the command line gave no product code.
    bool Init(const std::string& codiceProdotto);
    // Empty when the installed-module description was read, else the failure text.
    std::string Load();
    bool IsVok() const { return vok_ && vok_->VokMode == 1; }
    bool IsVokTestEnv() const { return vok_ && vok_->IsTestEnv != 0; }

    std::string PathServer(const std::string& relativo = {}) const;
    std::string PathServerStudio(const std::string& relativo = {}) const;
    std::string PathCache(const std::string& relativo = {}) const;
    std::string PathStorage(const std::string& relativo = {}) const;
    std::string PathRtools(const std::string& relativo = {}) const;
    std::string PathUpgrade(const std::string& relativo = {}) const;
    std::string PathPacked() const { return PathUpgrade("Packed"); }
    std::string GetCustomPathStorage() const;
    std::string KalGetSetting(const std::string& sSection, const std::string& sKey,
                              const std::string& sDefault) const;
    // The module table; raises when "tvpc/modules.cfg" cannot be read.
    ModuleTable GetModules();

    const std::string& ProductCode() const { return codice_; }
    const std::string& ProductName() const { return nome_; }
    const std::string& ApplicazioneImpostazioni() const { return applicazione_; }
    const VokConfig* Config() const { return vok_ ? &*vok_ : nullptr; }
    ProductInformation* Information() const { return informazioni_.get(); }

  private:
    std::string codice_, applicazione_, nome_, brand_;
    std::string programma_, server_, studio_, cache_, storage_, upgrade_;
    std::optional<VokConfig> vok_;
    std::unique_ptr<ProductInformation> informazioni_;
};

// `cartella` joined with `relativo` (the folder itself when `relativo` is empty).
std::string Unisci(const std::string& cartella, const std::string& relativo);

}  // namespace kal::update
