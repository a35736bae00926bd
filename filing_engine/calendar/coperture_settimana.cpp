#include "filing_engine/calendar/coperture_settimana.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace pr = pds::pres;
namespace ev = pds::eventi;
using core::Dec;

constexpr int SLOT_PRESENZA = 5;

// Reads the employee's attendance of day `giorno` into `r`; true when it exists.
bool leggiPresenza(isam::ArchivioAperto& presenze, std::vector<char>& r, int dipendente,
                   int32_t giorno) {
    std::fill(r.begin(), r.end(), 0);
    const core::DataCivile d = core::dataDaNumero(giorno);
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
    pds::setIntero(r.data(), pr::PR_MESE, d.mese);
    pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
    return presenze.leggiEsatto(r) == 0;
}

}  // namespace

int fnIsSettimanaSenzaPresenze(int settimana, int anno, int mese, int dipendente) {
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", presenze.errore(), "pres");
        return -1;
    }
    char d1[4], d2[4];
    sbDateSettimana(settimana, anno, d1, d2);
    int32_t dal = core::caricaInt32(d1), al = core::caricaInt32(d2);
    // Only the week's days of the month; a week begun in December stays whole for January.
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = primo + core::giorniNelMese(anno, mese) - 1;
    const core::DataCivile inizio = core::dataDaNumero(dal);
    if (dal < primo && !(inizio.mese == 12 && mese == 1)) dal = primo;
    al = std::min(al, ultimo);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    Dec ore;
    for (int32_t g = dal; g <= al; ++g) {
        if (!leggiPresenza(presenze, r, dipendente, g)) continue;
        ore += pds::dec(r.data(), pr::PR_ORE);
        for (int k = 0; k < SLOT_PRESENZA; ++k)
            ore += pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
    }
    return ore.zero() ? 1 : 0;
}

int fnOreCigPresenzeGiorno(int dipendente, int32_t giorno, const char* gruppo, char* ore) {
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return 0;
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    if (!leggiPresenza(presenze, r, dipendente, giorno)) return 0;
    Dec totale = Dec::carica(ore, campi::LUNGHEZZA_DECIMALE_CAMPO);
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0);
    for (int k = 0; k < SLOT_PRESENZA; ++k) {
        const int codice = pds::intero(r.data(), pr::PR_EVENTO, k);
        if (fnLeggiEvento(codice, NESSUN_ARCHIVIO_EVENTI, evento.data()) != 1) continue;
        const char* e = evento.data();
        const bool assenza = pds::lettera(e, ev::EV_GENERE) == 'A' ||
                             (pds::lettera(e, ev::EV_122) == 'S' &&
                              std::memcmp(pds::posto(e, ev::EV_47), "T ", 2) == 0);
        if (assenza && std::memcmp(pds::posto(e, ev::EV_MARCA), gruppo, 3) == 0)
            totale += pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
    }
    totale.salva(ore, campi::LUNGHEZZA_DECIMALE_CAMPO);
    return 1;
}

char fnCoperturaZeroSenzaRetribuzione(const char* dipendente, const char* busta, char copertura) {
    if (pds::lettera(dipendente, pds::dip::DIP_TIPO_DIPENDENTE) == 'D' &&
        pds::lettera(dipendente, pds::dip::DIP_REGIME_COOPERATIVA) == 'S' &&
        pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI).zero())
        return '0';
    return copertura;
}

}  // namespace kal::filing
