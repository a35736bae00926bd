#include "filing_engine/cig/voci_cig_solidarieta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/cig/voci_fondo_solidarieta_anticipato.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;

namespace cb = pds::cbuste;
namespace dt = pds::ditte;
namespace ec = pds::evcig;
namespace te = pds::tabe;

constexpr int LUNGHEZZA_RECORD = 2048;

// Event table, record 1.
constexpr int CODICE_TABELLA_CIG = 54;

bool pieno(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}
// Column `colonna` of item `riga` of the payslip's pay-item record; zero without the record.
Dec voce(const char* vociBusta, const pds::Campo& colonna, int riga) {
    return vociBusta == nullptr ? Dec{} : pds::dec(vociBusta, colonna, riga);
}

}  // namespace

int fnVociCigSolidarieta(const char* parametri, const char* mtele, const char* azienda,
                         const char* dipendente, const char* busta, const char* nuovoConguaglio,
                         const char* tabellaFondo, const char* vociBusta, int riga,
                         const char* evento) {
    // A payslip other than the month's own base payslip declares nothing of the event.
    if (fnIsBustaSenzaVociEventoCig(busta, pds::intero(azienda, dt::DT_DITTA)) == 1) return 1;

    const bool daMarzo2017 = fnIsPeriodoDaMarzo2017(parametri) == 1;
    const bool nuovoSistema = daMarzo2017 && pds::inizia(evento, ec::EC_SISTEMA_MARZO_2017, "X");
    // 'S' at 10: the event is paid directly.
    const bool diretto = pds::inizia(evento, ec::EC_CHIUSO, "S");
    if (!pieno(pds::posto(evento, ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza)) return 0;
    if (!(diretto || nuovoSistema)) return 0;
    // The month the benefit is paid in.
    if (pds::intero(evento, ec::EC_ANNO_2) != annoParametri(parametri) ||
        pds::intero(evento, ec::EC_MESE_2) != meseParametri(parametri))
        return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_CIG, "/usr/pag/base/tabe",
                                            tabe.data(), 1) != 1)
        return 0;

    const bool autorizzato = pds::inizia(evento, ec::EC_264, "S");
    const bool alternativa391 = pds::inizia(evento, ec::EC_CODICI_ALTERNATIVI, "S");
    const bool alternativaL046 = pds::inizia(evento, ec::EC_ALTERNATIVA_L046, "S");
    const bool alternative =
        alternativa391 || pds::inizia(evento, ec::EC_799, "S") || alternativaL046;
    const char* t = tabe.data();
    VociEventoCig voci{parametri, mtele, qualifica.data(), evento, '2', 0};

    // The credit of the benefit.
    const char* codice = nullptr;
    if (!daMarzo2017)
        codice = pds::posto(tabellaFondo, te::TE_CODICE_SOLIDARIETA);
    else if (diretto && nuovoSistema)
        codice = "L040";
    else if (autorizzato)
        codice = alternativaL046  ? "L046"
                 : alternativa391 ? pds::posto(t, te::TE_STRAORDINARIA_2017_798)
                                  : pds::posto(t, te::TE_STRAORDINARIA_2017_AUTORIZZATA);
    else
        codice = pds::posto(t, te::TE_STRAORDINARIA_2017);

    // The amount: the item's own amount, unless the item was paid at one of the fund's reduced
    // rates, in which case the benefit is the pay lost at the reduction of the rate.
    Dec importo;
    bool conRetribuzione = false;
    if (!nuovoSistema) {
        const Dec r3 = pds::dec(tabellaFondo, te::TE_ALIQUOTA_SOLIDARIETA);
        const Dec r106 = pds::dec(tabellaFondo, te::TE_ALIQUOTA_RIDOTTA);
        const Dec quotaResidua =
            Dec::daIntero(1) -
            Dec::dividi(pds::dec(tabellaFondo, te::TE_PERCENTUALE_RIDUZIONE), Dec::daIntero(100));
        const Dec aliquotaA = r3 * quotaResidua;
        const Dec aliquotaB = r106 + (r3 - r106) * quotaResidua;
        const Dec aliquotaRiga = voce(vociBusta, cb::CB_PERCENTUALE, riga);
        if (vociBusta == nullptr || (aliquotaRiga != aliquotaA && aliquotaRiga != aliquotaB)) {
            importo = voce(vociBusta, cb::CB_IMPORTO, riga);
        } else {
            const Dec retribuzione =
                voce(vociBusta, cb::CB_TARIFFA, riga) * voce(vociBusta, cb::CB_QUANTITA, riga);
            importo = arrotondatoValuta(
                Dec::dividi(retribuzione * ((r3 - r106) * quotaResidua), Dec::daIntero(100)));
            conRetribuzione = true;
        }
    } else if (!alternative || !diretto) {
        // With the alternative codes an event paid directly declares its amount under the
        // alternative code below; an advanced one already took it as its credit code.
        importo = voce(vociBusta, cb::CB_IMPORTO, riga);
    }
    fnPostaVoceEventoCig(voci, codice, importo, true, false, &voci.collegamento);

    if (diretto && nuovoSistema && alternative) {
        const Dec secondo = voce(vociBusta, cb::CB_IMPORTO, riga);
        const char* alternativo = alternativaL046  ? "L046"
                                  : alternativa391 ? pds::posto(t, te::TE_ALTERNATIVA_391)
                                                   : pds::posto(t, te::TE_ALTERNATIVA_403);
        fnPostaVoceEventoCig(voci, alternativo, secondo, false, true);
        importo = secondo;
    }
    sbPostaSospensioneEventoCig(voci, azienda, busta, importo, '-');
    if (conRetribuzione) fnPostaVoceEventoCig(voci, "G911", importo, false, false);

    // The worker's own contribution to the fund.
    sbPostaContributoFondoDipendente(voci, azienda, dipendente, busta);
    return 1;
}

}  // namespace kal::filing
