#include "filing_engine/calendar/codice_ore_evento.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace tc = pds::tabco;

// Contract table: kind '1' records, keyed by contract code and level.
constexpr int CODICE_TABELLA_CONTRATTI = '1';
constexpr int GIORNI_SETTIMANA = 6;
constexpr int GIORNI_SETTIMANA_CORTA = 5;

}  // namespace

void sbCodiceOrePeriodoEvento(const char* /*parametri*/, const char* recordAzienda,
                              const char* dipendente, const char* busta, int settimane,
                              int* codiceOre) {
    *codiceOre = 0;
    if (settimane == 0) return;
    if (!pds::inizia(busta, bu::BU_PART_TIME, "P") &&
        !pds::inizia(dipendente, pds::dip::DIP_ORE_DICHIARATE, "S"))
        return;
    std::vector<char> contratto(tc::tracciato.lunghezza, ' ');
    *pds::posto(contratto.data(), tc::TC_TIPO) = CODICE_TABELLA_CONTRATTI;
    static_assert(tc::TC_CONTRATTO.lunghezza == bu::BU_CONTRATTO.lunghezza &&
                  tc::TC_LIVELLO.lunghezza == bu::BU_LIVELLO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO), pds::posto(busta, bu::BU_LIVELLO),
                tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return;
    const core::Dec oreContratto = pds::dec(contratto.data(), tc::TC_ORE_SETTIMANALI);
    // A contract without weekly hours has no share to give.
    if (oreContratto.zero()) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool settimanaCorta =
        fnIsGiornoFestivoCalendario(
            recordAzienda, fnCodiceOrarioDipendente(recordAzienda, dipendente, busta, anno, mese),
            anno, mese, pds::intero(busta, bu::BU_DIPENDENTE)) == 1;
    const core::Dec giorni = core::Dec::daIntero(
        settimane * (settimanaCorta ? GIORNI_SETTIMANA_CORTA : GIORNI_SETTIMANA));
    const core::Dec valore =
        core::Dec::dividi(giorni * pds::dec(busta, bu::BU_ORE_GIORNALIERE), oreContratto) *
        core::Dec::daIntero(100);
    *codiceOre = static_cast<int>(valore.parteIntera());
}

}  // namespace kal::filing
