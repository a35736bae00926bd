#include "filing_engine/calendar/ricaduta_sette_giorni.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace as = pds::assenza;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_CHIAVE = 10;
// Payslip: the mark of its sickness statements and the key they are searched from.
// Sickness statement (kinds 'M' and 'N' of buste): the ties to the payslip, the absence and the
// relapse mark.
// Pay-item record: the percentage the item pays.

// A relapse joins the sickness it continues when it begins within this many days of its end, and
// counts as a sickness of its own from a week.
constexpr int GIORNI_RICADUTA = 30;
constexpr int GIORNI_SETTIMANA = 7;
// Kind of a sickness day.
constexpr uint32_t TIPO_EVENTO_MALATTIA = 1u << 14;

// The first sickness statement tied to the payslip, copied into `denuncia`.
bool leggiDenuncia(const char* busta, std::vector<char>& denuncia) {
    if (*pds::posto(busta, bu::BU_MALATTIA) != 'S') return false;
    isam::ArchivioAperto a("buste", 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), "buste");
        return false;
    }
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()), LUNGHEZZA_RECORD), 0);
    std::memcpy(r.data(), pds::posto(busta, bu::BU_CHIAVE_BUSTE_M), LUNGHEZZA_CHIAVE);
    pds::setLettera(r, bu::BU_GENERE, 'M');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    if (a.leggiDaChiave(r) != 0) return false;
    const char genere = pds::lettera(r, bu::BU_GENERE);
    if (pds::lettera(r, bu::BU_TIPO) != 'B' ||
        pds::intero(r.data(), bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
        pds::intero(r.data(), bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
        pds::intero(r.data(), bu::BU_MESE) != pds::intero(busta, bu::BU_MESE) ||
        (genere != 'M' && genere != 'N'))
        return false;
    if (pds::intero(r.data(), as::AS_LEGAME_1) != pds::intero(busta, bu::BU_CENTRO_COSTO) ||
        pds::intero(r.data(), as::AS_LEGAME_2) != pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO) ||
        std::memcmp(pds::posto(r.data(), as::AS_CHIAVE_COLLEGATA), busta, LUNGHEZZA_CHIAVE) != 0)
        return false;
    denuncia = std::move(r);
    return true;
}

}  // namespace

int fnRicadutaSetteGiorni(const char* /*azienda*/, const char* /*dipendente*/,
                          const char* /*parametri*/, const char* busta, int giorni,
                          const char* causali, int indice) {
    const int32_t dal = pds::data(causali, cb::CB_DATA_INIZIO, indice);
    const int32_t al = pds::data(causali, cb::CB_DATA_FINE, indice);
    if (dal <= 0 || al < dal) return 0;
    std::vector<char> denuncia;
    if (!leggiDenuncia(busta, denuncia) || *pds::posto(denuncia.data(), as::AS_RICADUTA) != 'R')
        return 0;
    const int32_t inizioAssenza = pds::data(denuncia.data(), as::AS_INIZIO_EVENTO);
    const int32_t fineAssenza = pds::data(denuncia.data(), as::AS_FINE_EVENTO);
    if (fineAssenza <= 0 || al - fineAssenza > GIORNI_RICADUTA) return 0;
    const int durataVoce = al - dal + 1;
    const int durataDenuncia = inizioAssenza > 0 ? fineAssenza - inizioAssenza + 1 : 0;
    return durataVoce + durataDenuncia + giorni >= GIORNI_SETTIMANA ? 1 : 0;
}

int fnPeriodoCarenzaRicaduta(const char* azienda, const char* dipendente, const char* parametri,
                             const char* busta, const char* causali, int indice, const char* causa,
                             PeriodoEventoSettimanale* periodo) {
    const Dec quantita = pds::dec(causali, cb::CB_QUANTITA, indice);
    const Dec percentuale = pds::dec(causali, pds::cbuste::CB_PERCENTUALE, indice);
    const Dec cento = Dec::daIntero(100);
    if (quantita.zero() || percentuale.segno() <= 0 || percentuale == cento) return 0;
    if (pds::data(causali, cb::CB_DATA_INIZIO, indice) <= 0 ||
        pds::data(causali, cb::CB_DATA_FINE, indice) <= 0)
        return 0;
    if (fnRicadutaSetteGiorni(azienda, dipendente, parametri, busta, 0, causali, indice) != 1)
        return 0;

    Dec importo = pds::dec(causali, cb::CB_IMPORTO, indice);
    if (importo.segno() < 0) importo = -importo;
    // The item pays `percentuale` of the pay: the rest of the rebuilt rate is the lost pay.
    const Dec perso =
        Dec::dividi(Dec::dividi(importo, quantita) * (cento - percentuale), percentuale);
    PeriodoEventoSettimanale p;
    p.dataInizio = pds::data(causali, cb::CB_DATA_INIZIO, indice);
    p.dataFine = pds::data(causali, cb::CB_DATA_FINE, indice);
    p.causali = causali;
    p.rigaCausale = indice;
    if (pds::lettera(causa, pds::causa::CA_UNITA) == 'H') {
        p.importoOrario = perso;
        p.esposizione = 'H';
    } else {
        p.importo = perso;
        p.esposizione = 'G';
    }
    p.ore = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    p.tipiBassi = TIPO_EVENTO_MALATTIA;
    *periodo = p;
    return 1;
}

}  // namespace kal::filing
