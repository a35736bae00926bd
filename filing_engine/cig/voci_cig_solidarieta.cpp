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
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;

// The CIG event.
constexpr int EV_DIRETTO = 10;  // 'S': paid directly
constexpr int EV_RIFERIMENTO = 41;
constexpr int EV_MESE_PAGAMENTO = 230;
constexpr int EV_ANNO_PAGAMENTO = 232;
constexpr int EV_AUTORIZZATO = 264;    // 'S'
constexpr int EV_NUOVO_SISTEMA = 265;  // 'X'
constexpr int EV_ALTERNATIVA_391 = 798;
constexpr int EV_ALTERNATIVA_403 = 799;
constexpr int EV_ALTERNATIVA_L046 = 848;
// Event table, record 1.
constexpr int CODICE_TABELLA_CIG = 54;
constexpr int TE_SOLIDARIETA_AUTORIZZATA = 347;
constexpr int TE_SOLIDARIETA = 351;
constexpr int TE_ALTERNATIVA_391 = 391;
constexpr int TE_SOLIDARIETA_395 = 395;
constexpr int TE_ALTERNATIVA_403 = 403;
// The fund's table record.
constexpr int TF_ALIQUOTA = 3;
constexpr int TF_PERCENTUALE_RIDUZIONE = 10;
constexpr int TF_CODICE = 102;
constexpr int TF_ALIQUOTA_RIDOTTA = 106;
// The payslip's pay-item record: quantity, rate, unit value and amount of item i.
constexpr int VB_QUANTITA = 130;
constexpr int VB_ALIQUOTA = 410;
constexpr int VB_VALORE = 690;
constexpr int VB_IMPORTO = 970;

bool pieno(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}
Dec dec(const char* campo) {
    return Dec::carica(campo, LD);
}
Dec voce(const char* vociBusta, int base, int riga) {
    return vociBusta == nullptr ? Dec{} : dec(vociBusta + base + LD * riga);
}

}  // namespace

int fnVociCigSolidarieta(const char* parametri, const char* mtele, const char* azienda,
                         const char* dipendente, const char* busta, const char* nuovoConguaglio,
                         const char* tabellaFondo, const char* vociBusta, int riga,
                         const char* evento) {
    // A payslip other than the month's own base payslip declares nothing of the event.
    if (fnIsBustaSenzaVociEventoCig(busta,
                                    core::caricaInt16(azienda + pds::ditte::DT_DITTA.offset)) == 1)
        return 1;

    const bool daMarzo2017 = fnIsPeriodoDaMarzo2017(parametri) == 1;
    const bool nuovoSistema = daMarzo2017 && evento[EV_NUOVO_SISTEMA] == 'X';
    const bool diretto = evento[EV_DIRETTO] == 'S';
    if (!pieno(evento + EV_RIFERIMENTO, 15)) return 0;
    if (!(diretto || nuovoSistema)) return 0;
    if (core::caricaInt16(evento + EV_ANNO_PAGAMENTO) != annoParametri(parametri) ||
        core::caricaInt16(evento + EV_MESE_PAGAMENTO) != meseParametri(parametri))
        return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_CIG, "/usr/pag/base/tabe",
                                            tabe.data(), 1) != 1)
        return 0;

    const bool autorizzato = evento[EV_AUTORIZZATO] == 'S';
    const bool alternative = evento[EV_ALTERNATIVA_391] == 'S' ||
                             evento[EV_ALTERNATIVA_403] == 'S' ||
                             evento[EV_ALTERNATIVA_L046] == 'S';
    VociEventoCig voci{parametri, mtele, qualifica.data(), evento, '2', 0};

    // The credit of the benefit.
    const char* codice = nullptr;
    if (!daMarzo2017)
        codice = tabellaFondo + TF_CODICE;
    else if (diretto && nuovoSistema)
        codice = "L040";
    else if (autorizzato)
        codice = evento[EV_ALTERNATIVA_L046] == 'S'  ? "L046"
                 : evento[EV_ALTERNATIVA_391] == 'S' ? tabe.data() + TE_SOLIDARIETA_395
                                                     : tabe.data() + TE_SOLIDARIETA_AUTORIZZATA;
    else
        codice = tabe.data() + TE_SOLIDARIETA;

    // The amount: the item's own amount, unless the item was paid at one of the fund's reduced
    // rates, in which case the benefit is the pay lost at the reduction of the rate.
    Dec importo;
    bool conRetribuzione = false;
    if (!nuovoSistema) {
        const Dec r3 = dec(tabellaFondo + TF_ALIQUOTA);
        const Dec r106 = dec(tabellaFondo + TF_ALIQUOTA_RIDOTTA);
        const Dec quotaResidua =
            Dec::daIntero(1) -
            Dec::dividi(dec(tabellaFondo + TF_PERCENTUALE_RIDUZIONE), Dec::daIntero(100));
        const Dec aliquotaA = r3 * quotaResidua;
        const Dec aliquotaB = r106 + (r3 - r106) * quotaResidua;
        const Dec aliquotaRiga = voce(vociBusta, VB_ALIQUOTA, riga);
        if (vociBusta == nullptr || (aliquotaRiga != aliquotaA && aliquotaRiga != aliquotaB)) {
            importo = voce(vociBusta, VB_IMPORTO, riga);
        } else {
            const Dec retribuzione =
                voce(vociBusta, VB_VALORE, riga) * voce(vociBusta, VB_QUANTITA, riga);
            importo = arrotondatoValuta(
                Dec::dividi(retribuzione * ((r3 - r106) * quotaResidua), Dec::daIntero(100)));
            conRetribuzione = true;
        }
    } else if (!alternative || !diretto) {
        // With the alternative codes an event paid directly declares its amount under the
        // alternative code below; an advanced one already took it as its credit code.
        importo = voce(vociBusta, VB_IMPORTO, riga);
    }
    fnPostaVoceEventoCig(voci, codice, importo, true, false, &voci.collegamento);

    if (diretto && nuovoSistema && alternative) {
        const Dec secondo = voce(vociBusta, VB_IMPORTO, riga);
        const char* alternativo =
            evento[EV_ALTERNATIVA_L046] == 'S'
                ? "L046"
                : tabe.data() +
                      (evento[EV_ALTERNATIVA_391] == 'S' ? TE_ALTERNATIVA_391 : TE_ALTERNATIVA_403);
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
