#include "filing_engine/company_items/dipendenti_sostituiti.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/dip_sost.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

namespace ds = pds::dip_sost;

constexpr const char* NOME_LISTA = "dip_sost";
constexpr int CHIAVE_LAVORATORE = 1;

std::string percorsoLista() {
    return env::KalGetEnv32("HOME") + "/" + NOME_LISTA;
}

std::vector<char> recordVuoto(int lunghezza) {
    std::vector<char> r(static_cast<std::size_t>(std::max(lunghezza, ds::tracciato.lunghezza)));
    pds::recordVuoto(ds::tracciato, r.data(), static_cast<int>(r.size()));
    return r;
}

}  // namespace

int sbCreaArchivioDipSost() {
    const FormaArchivio forma{ds::tracciato.lunghezza, pds::descrizioniChiavi(ds::tracciato)};
    return fnPreparaArchivioTemp(NOME_LISTA, forma,
                                 [&] {
                                     return isam::ais_build(
                                         percorsoLista().c_str(), forma.lunghezzaRecord, 0,
                                         forma.chiavi.data(), static_cast<int>(forma.chiavi.size()),
                                         'C');
                                 }) < 0
               ? -1
               : 0;
}

int fnAggiungiDipSost(int dipendente, const char* lavoratore) {
    isam::ArchivioAperto a(percorsoLista(), 'u', 'a');
    if (!a) return -1;
    std::vector<char> r = recordVuoto(a.lunghezzaRecord());
    pds::setIntero(r.data(), ds::DS_NUMERO, dipendente);
    if (lavoratore != nullptr)
        std::memcpy(pds::posto(r.data(), ds::DS_CODICE_LAVORATORE), lavoratore,
                    ds::DS_CODICE_LAVORATORE.lunghezza);
    return a.aggiungi({r.data(), static_cast<std::size_t>(a.lunghezzaRecord())});
}

int fnEsisteDipSost(const char* lavoratore) {
    if (lavoratore == nullptr) return 0;
    isam::ArchivioAperto a(percorsoLista(), 'r', 'm');
    if (!a || a.selezionaChiave(CHIAVE_LAVORATORE) != 0) return 0;
    std::vector<char> r = recordVuoto(a.lunghezzaRecord());
    std::memcpy(pds::posto(r.data(), ds::DS_CODICE_LAVORATORE), lavoratore,
                ds::DS_CODICE_LAVORATORE.lunghezza);
    return a.leggiEsatto({r.data(), static_cast<std::size_t>(a.lunghezzaRecord())}) == 0 ? 1 : 0;
}

void sbCancellaArchivioDipSost() {
    sbSvuotaArchivioTemp(NOME_LISTA);
}

}  // namespace kal::filing
