#include "filing_engine/declarants/giorni_lavorativi_dmag.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/giorni_calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
// Day string: one character per day from position 1.
constexpr int LUNGHEZZA_GIORNI = 33;
constexpr std::size_t LUNGHEZZA_BUSTA = 2048;

// Months counted as year * 12 + month - 1, so that consecutive months differ by 1 across years.
int indiceMese(int anno, int mese) {
    return anno * 12 + mese - 1;
}

}  // namespace

int fnGiorniLavorativiMese(int anno, int32_t dal, int32_t al, int mese, int codiceOrario,
                           int dipendente, const char* azienda) {
    if (dal <= 0 || al <= 0 || mese < 1 || mese > 12) return 0;
    const core::DataCivile inizio = core::dataDaNumero(dal);
    const core::DataCivile fine = core::dataDaNumero(al);
    const int corrente = indiceMese(anno, mese);
    const int primo = indiceMese(inizio.anno, inizio.mese);
    const int ultimo = indiceMese(fine.anno, fine.mese);
    if (corrente < primo || corrente > ultimo) return 0;
    const int giornoDa = corrente == primo ? inizio.giorno : 1;
    const int giornoA = corrente == ultimo ? fine.giorno : core::giorniNelMese(anno, mese);
    if (giornoA < giornoDa) return 0;
    const int calendario = fnLeggiCodiceCalendario(pds::intero(azienda, pds::ditte::DT_DITTA),
                                                   dipendente, codiceOrario, anno, mese);
    char giorni[LUNGHEZZA_GIORNI];
    std::fill(std::begin(giorni), std::end(giorni), ' ');
    if (fnGiorniCalendarioDipendente(giorni, calendario, dipendente, mese, anno, azienda) != 1)
        return 0;
    int conta = 0;
    for (int g = giornoDa; g <= giornoA; ++g)
        if (giorni[g] == GIORNO_LAVORATIVO) ++conta;
    return conta;
}

void sbProporzionaGiorniLavorativi(const char* dipendente, char* importo, int32_t dal, int32_t al,
                                   int giorni, const char* azienda) {
    if (dal <= 0 || al < dal) return;
    const int orario = pds::intero(dipendente, pds::dip::DIP_CODICE_ORARIO);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const core::DataCivile inizio = core::dataDaNumero(dal);
    const core::DataCivile fine = core::dataDaNumero(al);
    int somma = 0;
    for (int i = indiceMese(inizio.anno, inizio.mese); i <= indiceMese(fine.anno, fine.mese); ++i)
        somma += fnGiorniLavorativiMese(i / 12, dal, al, i % 12 + 1, orario, numero, azienda);
    // A period without working days has nothing to share the amount over: it stays whole.
    if (somma == 0 || somma == giorni) return;
    const core::Dec valore = core::Dec::carica(importo, 7);
    const core::Dec quota = core::Dec::dividi(valore, core::Dec::daIntero(somma));
    (quota * core::Dec::daIntero(giorni)).salva(importo, 7);
}

int fnEsisteBustaDalMese(int azienda, int anno, int mese, int dipendente) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return -1;
    }
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), LUNGHEZZA_BUSTA),
        '\0');
    std::span<char> record(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    core::salvaInt16(pds::posto(r.data(), bu::BU_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(dipendente));
    core::salvaInt16(pds::posto(r.data(), bu::BU_MESE), static_cast<int16_t>(mese));
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        if (*pds::posto(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente)
            break;
        const char genere = *pds::posto(r.data(), bu::BU_GENERE);
        if (genere == 'A' || genere == 'B') return 1;
    }
    return 0;
}

}  // namespace kal::filing
