#include "platform/labor/anagrafica_unica_aziende.hpp"

#include <span>
#include <string>

#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::common::companyload {

namespace au = pds::unica;

namespace {

constexpr const char* REGISTRO = "/usr/base/unica";

std::span<char> spazio(pds::Record& r) {
    return {r.dati(), static_cast<std::size_t>(r.lunghezza())};
}

// Walks the company records of the register in code order; `visita` answers false to stop.
template <typename Visita>
int percorriAziende(isam::ArchivioAperto& registro, Visita visita) {
    pds::Record r(au::tracciato);
    r.setTesto(au::AUTR, "A");
    r.setIntero(au::AUCODNO, 0);
    int esito = registro.leggiDaChiave(spazio(r));
    while (esito == 0 && r.testo(au::AUTR) == "A") {
        if (!visita(r)) return 0;
        esito = registro.leggiSuccessivo(spazio(r));
    }
    return esito == 0 || esito == isam::ENOCURR || esito == isam::ENOREC ? 0 : esito;
}

}  // namespace

int WfnInizializzazioni() {
    isam::ArchivioAperto registro(REGISTRO, 'u', 'm');
    return registro ? 0 : registro.errore();
}

int WfnCercaLastUnica() {
    isam::ArchivioAperto registro(REGISTRO, 'r', 'm');
    if (!registro) return 0;
    long ultimo = 0;
    if (percorriAziende(registro, [&](const pds::Record& r) {
            ultimo = r.intero(au::AUCODNO);
            return true;
        }) != 0)
        return 0;
    return static_cast<int>(ultimo + 1);
}

int WfnRegistraImmissioneUnica(char* record, const char* modulo) {
    (void)modulo;  // every module registers its companies in the one register
    if (record == nullptr) return 1;
    pds::Record nuovo(au::tracciato, std::string_view(record, au::tracciato.lunghezza));
    const long codice = nuovo.intero(au::AUCODNO);
    if (codice <= 0 || codice > 9999) return 1;
    const std::string codiceFiscale(nuovo.testoSenzaSpazi(au::AUCODFI));
    isam::ArchivioAperto registro(REGISTRO, 'u', 'm');
    if (!registro) return registro.errore();
    bool presente = false;
    const int lettura = percorriAziende(registro, [&](const pds::Record& r) {
        presente = r.intero(au::AUCODNO) == codice ||
                   (!codiceFiscale.empty() && r.testoSenzaSpazi(au::AUCODFI) == codiceFiscale);
        return !presente;
    });
    if (lettura != 0) return lettura;
    if (presente) return 1;
    return registro.aggiungi({nuovo.dati(), static_cast<std::size_t>(nuovo.lunghezza())});
}

}  // namespace kal::common::companyload
