#pragma once
// The two setup files of the database server: present when their size is exactly the expected
// one, otherwise fetched through the suite's downloader program, which gets the address, the
// target and the description in its environment and is then trusted only for the size of what
// it wrote.

#include "db_installer/installatore.hpp"

#include <cstdint>
#include <string>

namespace kal::dbinstaller {

bool fnScaricaSetupSqlServer(const ServiziInstallatore& servizi,
                             const PercorsiInstallatore& percorsi);
bool fnScaricaSetup(const ServiziInstallatore& servizi, const PercorsiInstallatore& percorsi,
                    const std::string& descrizione, const std::string& cartella,
                    const std::string& nomeFile, const std::string& indirizzo,
                    std::int64_t dimensione, const std::string& chiave);
// Applies the "URL.ini" text to one key's address and size. Only secure ("https://")
// addresses are taken; a size that is not a whole number from 0 to 2147483647 is ignored.
void sbLeggiUrlIni(const std::string& testo, const std::string& chiave, std::string& indirizzo,
                   std::int64_t& dimensione);
bool fnFileScaricato(const std::string& percorso, std::int64_t dimensione);
bool fnScaricaFile(const ServiziInstallatore& servizi, const std::string& indirizzo,
                   const std::string& destinazione, std::int64_t dimensione,
                   const std::string& descrizione, const std::string& cartellaBin);
void fnEseguiDownloader(const std::string& programma, const std::string& cartellaLavoro);

}  // namespace kal::dbinstaller
