/*
 * Files the allowance items of a payslip for declarations from July 2021, in three passes: the two
 * allowance pay items, the pay-item definitions with an allowance code, and the arrears records.
 * They share one item buffer, which is prepared, given an identifier, possibly reduced by the
 * wage-supplement share and then filed under the worker's mtele record. A failed filing ends its
 * own pass in the first two, but the passes after it still run. The result returned is that of the
 * last filing, or 0 when nothing was filed.
 */
#include "filing_engine/allowances/voci_anf_dl79.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/allowances/arretrati_bus_anfp.hpp"
#include "filing_engine/allowances/identificativo_anf.hpp"
#include "filing_engine/allowances/quota_anf_cig.hpp"
#include "filing_engine/allowances/voce_anf.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int PERIODO_DL79 = 2021 * 12 + 7;
constexpr int VOCE_ANF = 10445;
constexpr int VOCE_ANF_CIG = 10446;
constexpr int LUNGHEZZA_CAUSA = 2048;

namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;

int codiceVoce(const char* causali, int i) {
    return pds::intero(causali, cb::CB_CODICE, i);
}

Dec importoVoce(const char* causali, int i) {
    return pds::dec(causali, cb::CB_IMPORTO, i);
}

Dec positivo(Dec d) {
    return d.segno() < 0 ? -d : d;
}

bool vuoto(const char* testo, int n) {
    for (int k = 0; k < n; ++k)
        if (testo[k] != ' ' && testo[k] != '\0') return false;
    return true;
}

}  // namespace

int fnPostaVociANF_DL79(const char* parametri, const char* recordAzienda, const char* supplementari,
                        const char* busta, const char* causali, const char* mtele) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr ||
        causali == nullptr || mtele == nullptr)
        return 0;
    if (annoParametri(parametri) * 12 + meseParametri(parametri) < PERIODO_DL79) return 0;
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    // Points into the mtele record and is used wherever an item belongs to the worker and not to
    // the applicant.
    const char* codiceLavoratore = pds::posto(mtele, pds::mtele::MT_LAVORATORE);
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    char* v = voce.data();
    int esito = 0;

    // The allowance of the pay items: the part reduced for wage-supplement days (10446) is the
    // applicant's, the rest of 10445 the worker's own.
    bool conCig = false;
    Dec ridotta;
    // A pass of its own, because 10445 may come before 10446 in the list and its amount cannot be
    // worked out until the reduced part is known. The first 10446 found is the one used.
    for (int i = 0; i < cb::CB_CODICE.ripetizioni && codiceVoce(causali, i) != 0; ++i)
        if (codiceVoce(causali, i) == VOCE_ANF_CIG) {
            conCig = true;
            ridotta = positivo(importoVoce(causali, i));
            break;
        }
    for (int i = 0; i < cb::CB_CODICE.ripetizioni && codiceVoce(causali, i) != 0; ++i) {
        const int codice = codiceVoce(causali, i);
        if (codice != VOCE_ANF && codice != VOCE_ANF_CIG) continue;
        if (importoVoce(causali, i).zero()) continue;
        Dec importo = positivo(importoVoce(causali, i));
        // With 10445 at 500 and 10446 at 180, 320 goes under the worker code and 180 under the
        // applicant. Without a 10446 entry `ridotta` is zero, and the whole 10445 goes to the
        // applicant.
        if (codice == VOCE_ANF) importo -= ridotta;
        if (fnPreparaVoceANF(v, "0036", meseBusta, annoBusta, importo) == 0) continue;
        if (codice == VOCE_ANF && conCig)
            sbImpostaIdentificativoVoceANF(v, codiceLavoratore);
        else
            sbImpostaIdentificativoANF_DL79(supplementari, mtele, v);
        // When 10446 covers all of 10445 nothing is left for the worker, and no item is filed.
        if (importo.zero()) continue;
        // The part of the allowance of the wage-supplement days goes to the fund's code.
        if (fnNuovaEsposizioneANF_DaLuglio2020(annoParametri(parametri), meseParametri(parametri),
                                               nullptr) == 1) {
            // The call reads the amount from this field and leaves the remainder in it. The item
            // was prepared with the full amount, so the remainder has to be written back before
            // filing.
            char campo[LD];
            importo.salva(campo, LD);
            sbQuotaANFCigFondoBusta(parametri, recordAzienda, busta, causali, mtele, annoBusta,
                                    meseBusta, campo);
            importo = Dec::carica(campo, LD);
            sbImpostaImportoVoceANF(v, importo);
            if (importo.zero()) continue;
        }
        esito = fnRegistraVoceANF(parametri, v, mtele, RiconciliazioneANF::DL79);
        // Leaves this loop only; the result can still be replaced by a filing of the passes below.
        if (esito < 1) break;
    }

    // The allowance items of the pay-item definitions.
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni && codiceVoce(causali, i) != 0; ++i) {
        // A pay item without a readable definition is passed over, and the list is read on.
        if (fnLeggiCausa(codiceVoce(causali, i), causa.data()) != 1) continue;
        const Dec importo = importoVoce(causali, i);
        const int meseRif = pds::intero(causa.data(), ca::CA_MESE_RIFERIMENTO);
        const int annoRif = pds::intero(causa.data(), ca::CA_ANNO_RIFERIMENTO);
        const char* codice = pds::posto(causa.data(), ca::CA_CODICE_DM10);
        if (importo.zero() || meseRif == 0 || annoRif == 0 || fnIsCodiceANF_DL79(codice) != 1)
            continue;
        const bool l035 = std::memcmp(codice, "L035", 4) == 0;
        // L035 keeps the month and year of its definition, as it refers to an earlier period; the
        // other codes are declared under the payslip's own month.
        if (fnPreparaVoceANF(v, codice, l035 ? meseRif : meseBusta, l035 ? annoRif : annoBusta,
                             positivo(importo)) == 0)
            continue;
        const char* richiedente = pds::posto(supplementari, pds::dipa::DA_CODICE_FISCALE_VOCI);
        // The applicant code of the supplementary record is used when filled; if its 16 characters
        // are blank the worker is taken as the applicant.
        sbImpostaIdentificativoVoceANF(
            v, vuoto(richiedente, LUNGHEZZA_IDENTIFICATIVO_ANF) ? codiceLavoratore : richiedente);
        esito = fnRegistraVoceANF(parametri, v, mtele, RiconciliazioneANF::DL79);
        if (esito < 1) break;
    }

    // The arrears of earlier months settled by the payslip.
    std::vector<std::string> arretrati;
    // The pass runs only when the read returns 0; with any other result the payslip has no arrears
    // items.
    if (fnLeggiBusAnfpBusta(aziendaParametri(parametri), busta, arretrati) == 0)
        for (const std::string& r : arretrati) {
            const Dec importo = pds::dec(r.data(), ba::BA_IMPORTO_RECUPERATO);
            if (*pds::posto(r.data(), ba::BA_FLAG_72) == 'S' || importo.zero()) continue;
            // The sign picks the code and the amount is then declared positive: -60 becomes F111
            // with 60, 60 becomes L035 with 60.
            const char* codice = importo.segno() < 0 ? "F111" : "L035";
            const int meseRif = pds::intero(r.data(), ba::BA_MESE_PERIODO);
            const int annoRif = pds::intero(r.data(), ba::BA_ANNO_PERIODO);
            Dec netto = positivo(importo);
            if (fnPreparaVoceANF(v, codice, meseRif, annoRif, netto) == 0) continue;
            sbImpostaIdentificativoANF_DL79(supplementari, mtele, v);
            const Dec secondo = positivo(pds::dec(r.data(), ba::BA_SECONDO_IMPORTO));
            // A second amount below the net one splits the item: with 200 and 80, 80 is filed
            // under the applicant and 120 is left for the worker. If it is equal or higher, the
            // item stays whole under the applicant.
            if (!secondo.zero() && netto > secondo) {
                sbImpostaImportoVoceANF(v, secondo);
                esito = fnRegistraVoceANF(parametri, v, mtele, RiconciliazioneANF::DL79);
                netto -= secondo;
                // The buffer still holds code, month and year from the first filing, so changing
                // amount and identifier is enough for the second item.
                sbImpostaImportoVoceANF(v, netto);
                sbImpostaIdentificativoVoceANF(v, codiceLavoratore);
            }
            // Recoveries (F111) and months of reference before 2021 keep their full amount. After
            // a split, just the worker's part is reduced here.
            if (importo.segno() > 0 && annoRif > 2020) {
                char campo[LD];
                netto.salva(campo, LD);
                sbQuotaANFCigMese(parametri, recordAzienda, mtele,
                                  pds::intero(busta, bu::BU_DIPENDENTE), annoRif, meseRif, campo);
                sbImpostaImportoVoceANF(v, Dec::carica(campo, LD));
                // A remainder of zero is not filed; if the item was split, the first part has
                // already gone out and its result stands.
                if (fnImportoVoceANF(v).zero()) continue;
            }
            // This pass goes on to the next record whatever the result, so the last filing decides
            // what is returned.
            esito = fnRegistraVoceANF(parametri, v, mtele, RiconciliazioneANF::DL79);
        }
    return esito;
}

}  // namespace kal::filing
