#pragma once
// The product's description of its product lines and modules ("ETC/install.config" below the
// server folder), each module's installed version read lazily from its version file, and the
// version format of the module table (3 + 3 + 5 zero-padded digits).

#include "update_agent/archivio_aggiornamenti.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kal::update {

class Module {
  public:
    std::string Name, Description, FileName;
    bool IsRegistry = false;
    std::string cartellaEtc;  // the server folder's "ETC", where the version file lies

    std::string FullPath() const;
    bool IsUpdated();
    const std::string& Version();

  private:
    std::string versione_;
    std::optional<std::filesystem::file_time_type> dataLetta_;
};

struct ProductLine {
    std::string Name, Description;
    std::vector<Module> Modules;  // names unique without regard to case
    Module* TrovaModulo(const std::string& nome);
};

class ProductInformation {
  public:
    explicit ProductInformation(std::string cartellaServer) : server_(std::move(cartellaServer)) {}

    std::string Name, Description, LastErrorDescription;
    std::vector<ProductLine> ProductLines;  // names unique without regard to case

    // True when at least one product line was read.
    bool Read();
    // The product as the update storage describes it: its lines, and in each the modules whose
    // version file exists.
    DescrizioneProdotto Product();

  private:
    std::string server_;
};

// "3.12.4567" gives "00301204567"; fewer than three parts give an empty text. A part that is not
// a whole number counts as 0.
std::string FormatoVersione(const std::string& versione);

}  // namespace kal::update
