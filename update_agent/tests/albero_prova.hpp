#pragma once
// The installation of one product that an agent test runs on: the suite's settings of "Pelmara"
// pointing at a temporary tree (program, server and storage folders, the service's shared
// folder), the update-service configuration, the installed modules, the agent program copied in
// with its log marker; and zip packages made for the test.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kal::update::prova {

namespace fs = std::filesystem;

struct VoceFileZip {
    std::string nome;
    std::string contenuto;
    bool collegamento = false;  // a symbolic link whose target is `contenuto`
};
// With `password` every entry is encrypted (AES-256).
void CreaZip(const fs::path& percorso, const std::vector<VoceFileZip>& voci,
             bool senzaCompressione = false, const std::string& password = {});
// A package with the manifest of one update of module "LAV".
void CreaPacchetto(const fs::path& percorso, const std::string& codice);

void ScriviFile(const fs::path& percorso, const std::string& testo);
std::string LeggiFile(const fs::path& percorso);

struct AlberoAgente {
    // Builds the tree under a new temporary folder and points the process's settings and data
    // folders at it (the agent started by the test inherits them).
    AlberoAgente();
    ~AlberoAgente();

    fs::path radice, programma, server, archivio, condivisa, cartellaProdotto, cache, packed;
    fs::path agente;  // the copied program

    void ScriviVokCfg(const std::string& righe);
    // Runs the agent with the arguments; the exit code as the signed byte the caller reads.
    int Esegui(const std::string& argomenti) const;
    fs::path FileStato() const { return cache / "upgsw_response.json"; }
    std::string Log() const;
    std::string IndiceArchivio() const;
};

}  // namespace kal::update::prova
