/*
 * Looks for a termination date among an employee's payslips of the declaration month. The entry
 * function starts a payslip walk with a small search state, and the visitor fills that state and
 * stops the walk at the first hit.
 */
#include "filing_engine/employees/cessazione_nel_mese.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_BUSTA = 2048;
constexpr int VISITA_AVANTI = 1;
constexpr int VISITA_FERMA = 2;

// The hit has a flag of its own because `busta` may be null when the caller wants only the answer.
struct Ricerca {
    char* busta;
    bool trovata = false;
};

int visitaBusta(char* busta, void* dati) {
    auto* r = static_cast<Ricerca*>(dati);
    if (pds::data(busta, pds::buste::BU_DATA_CESSAZIONE) == 0) return VISITA_AVANTI;
    r->trovata = true;
    // Copies the full length, so the caller's buffer must be that large; it stays unchanged when
    // no payslip matches.
    if (r->busta != nullptr) std::memcpy(r->busta, busta, LUNGHEZZA_BUSTA);
    return VISITA_FERMA;
}

}  // namespace

int fnCessazioneNelMese(const char* parametri, const char* dipendente, char* busta) {
    if (parametri == nullptr || dipendente == nullptr) return 0;
    const int mese = meseParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", aziendaParametri(parametri));
    Ricerca ricerca{busta};
    if (labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorso.c_str(), annoParametri(parametri), mese,
            pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0, mese, ' ', 0, 0, visitaBusta,
            &ricerca) < 0) {
        // The error number is global to the archive library, so it is read before another archive
        // call can replace it.
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return 0;
    }
    return ricerca.trovata ? 1 : 0;
}

}  // namespace kal::filing
