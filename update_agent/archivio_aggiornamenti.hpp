#pragma once
// The product's update storage: a folder of our own described by "storage.config" (lines
// "name=value"; "root=" names the folder of the resources, by default "risorse" beside the
// file). A pending resource gets a new identifier and the target path <root>/<identifier>/<file
// name>; publishing checks that the file at its target is whole (the size recorded) and appends
// the resource, with the file's SHA-256, to the index "indice.json" of the root, rewritten
// through a temporary file and a rename so that a reader never sees half an index.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kal::update {

struct ModuloProdotto {
    std::string Name, Description, Terzo, Version;
};
struct LineaProdotto {
    std::string Name, Description;
    std::vector<ModuloProdotto> Modules;
};
struct DescrizioneProdotto {
    std::string ProductName, Description;
    std::vector<LineaProdotto> ProductLines;
    // The line entry of that name, or none.
    LineaProdotto* TrovaLinea(const std::string& nome);
};

struct RisorsaInAttesa {
    std::string Identificativo;  // read
    std::string Codice, NomeFile, Descrizione, CodiceVok, CodiceRilascio, RisorsaCollegata;
    bool Flag = false;
    std::string Data;       // "dd/mm/yyyy hh:mm:ss"
    std::int32_t Tipo = 0;  // 1 package, 2 other file
    std::int32_t Dimensione = 0;
    std::string PercorsoDestinazione;  // read: where the file must be put before publishing
    DescrizioneProdotto Contenuto;
};

class ArchivioAggiornamenti {
  public:
    // True when the storage is ready.
    bool Carica(const std::string& fileConfigurazione);
    // A new pending resource, or none when the storage is not loaded.
    std::unique_ptr<RisorsaInAttesa> CreaRisorsaInAttesa();
    // Records the resource; raises when its file is missing or not of the size recorded, or the
    // index cannot be written. `numero` receives the resource's position in the index.
    void PubblicaRisorsaInAttesa(const RisorsaInAttesa& risorsa, std::int32_t& numero);

    const std::string& Radice() const { return radice_; }
    std::string FileIndice() const;

  private:
    std::string radice_;
};

// The SHA-256 of the file in lower-case hexadecimal; empty when it cannot be read.
std::string Sha256File(const std::string& percorso);

}  // namespace kal::update
