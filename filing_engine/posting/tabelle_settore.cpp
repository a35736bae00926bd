/*
 * Turns the contributions of a payslip's sector and rate records into DM10 items. One path walks
 * the sector's bodies; the other starts from a rate record and posts either for the payslip alone
 * or for the payslips of a whole period. Both fill an item, register its code to decide whether
 * the worker is counted, and then post it. Sector tables and the further payslip data are parallel
 * lists, so one index selects the code, base and amounts that belong together. Unreadable records
 * and blank codes are passed over without an error.
 */
#include "filing_engine/posting/tabelle_settore.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/cig_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/fondi_integrativi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sezione_142.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tb = pds::tabae;
namespace ts = pds::tcosol;

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int NUMERO_ALIQUOTE_SETTORE = 8;

// The sector's record of its rate records.
constexpr int CODICE_TABELLA_SETTORE_ALIQUOTE = 66;
constexpr int CODICE_TABELLA_ALIQUOTE = 65;

constexpr int NUMERO_ENTI_SETTORE = 10;
constexpr int SEZIONE_DIFFERENZA = 142;

// Zero bytes count as blanks because record buffers start zero-filled and a field may never have
// been written.
bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A zero key means no rate and is refused without a read. On false the buffer may still hold an
// earlier record, so callers must not use it.
bool leggiAliquota(int chiave, char* tcosol) {
    return chiave != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(chiave, 0, CODICE_TABELLA_ALIQUOTE,
                                               "/usr/pag/base/tcosol", tcosol, 1) == 1;
}
bool leggiSettore(const char* busta, char* tabae) {
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    return settore != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(settore, 0, CODICE_TABELLA_SETTORE_ALIQUOTE,
                                               "/usr/pag/base/tabae", tabae, 1) == 1;
}

// Common end of the rate postings. The code must have at least four readable bytes. It is
// registered before the item is posted, and the worker is counted only when the registration
// returns 0.
void posta(const char* parametri, const char* mtele, const char* busta, const char* qualifica,
           const char* codice, Dec base, Dec importo) {
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    base.salva(voce.Imponibile, LUNGHEZZA_DECIMALE);
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
    sbImpostaGiorniImportoVoce(&voce, busta);
    if (fnRegistraCodicePostato(codice) == 0) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
    // A suspended worker's contribution is also posted under the position's code.
    sbPostaContributoSospensioneCovid(parametri, mtele, busta, voce, false);
}

}  // namespace

// Posts one item for each sector body that has a code. The base and the amount are found in one of
// three ways, depending on the section of the body's code and on the company's setting.
void sbPostaEntiTabae(const char* parametri, const char* mtele, const char* azienda,
                      const char* dipendente, const char* busta, const char* vociBusta,
                      const char* qualifica) {
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return;
    std::vector<char> tabae;
    if (!fnLeggiTabellaSettore(settore, tabae)) return;
    std::vector<char> altriDati(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        return;
    for (int k = 0; k < NUMERO_ENTI_SETTORE; ++k) {
        const char* codice = pds::posto(tabae.data(), tb::TB_CODICE_ENTE, k);
        if (bianco(codice, 4)) continue;
        VoceDM10 voce;
        sbInizializzaVoceDM10(&voce, parametri, mtele);
        voce.RecordQualifica = qualifica;
        std::memcpy(voce.Codice, codice, 4);
        // The lookup receives the item itself, so the code must already be copied into it. A code
        // that isn't found gets section 0 and is treated as an ordinary body.
        const int sezione = fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 1
                                ? pds::intero(voce.RecordCodice, pds::codm10::CDM_SEZIONE)
                                : 0;
        const Dec secondo = pds::dec(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_2, k);
        Dec base, importo;
        bool aggiuntivo = true;
        // The contribution is computed here instead of being read: a difference base of 1000 at a
        // rate of 2 gives 1000 * 2 / 100 = 20. Since the stored amounts are not used, no
        // additional amount is set either.
        if (sezione == SEZIONE_DIFFERENZA &&
            pds::inizia(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S")) {
            char campo[LUNGHEZZA_DECIMALE];
            fnImponibileDifferenzaSezione142(azienda, dipendente, busta, altriDati.data(),
                                             vociBusta, campo);
            base = Dec::carica(campo, LUNGHEZZA_DECIMALE);
            importo = Dec::dividi(base * pds::dec(tabae.data(), tb::TB_ALIQUOTA_ENTE, k),
                                  Dec::daIntero(100));
            // Section 142 is ruled out again so that such a body, in a company without the 'S',
            // falls to the last branch and takes its stored base.
            aggiuntivo = false;
        } else if (sezione != SEZIONE_DIFFERENZA &&
                   (std::memcmp(codice, "X000", 4) == 0 || std::memcmp(codice, "XZ00", 4) == 0 ||
                    std::memcmp(codice, "S480", 4) == 0)) {
            // These three codes are declared on the payslip's whole contribution base plus the
            // AUTOTR items, while their amount is still the sum of the two stored ones.
            char autotr[LUNGHEZZA_DECIMALE];
            fnTotaleCausaliAUTOTR(busta, autotr);
            base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) +
                   Dec::carica(autotr, LUNGHEZZA_DECIMALE);
            importo = secondo + pds::dec(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_1, k);
        } else {
            base = pds::dec(altriDati.data(), ab::AB_IMPONIBILI_ENTI, k);
            importo = secondo + pds::dec(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_1, k);
        }
        // A section-142 body without a base has nothing to declare.
        if (sezione == SEZIONE_DIFFERENZA && base.zero()) continue;
        base.salva(voce.Imponibile, LUNGHEZZA_DECIMALE);
        importo.salva(voce.Importo, LUNGHEZZA_DECIMALE);
        // The second amount is shown separately but stays in the total: stored amounts of 30 and
        // 20 give an amount of 50, of which 20 is additional.
        if (aggiuntivo && fnIsCodiceDebitoConImporto(codice) == 1)
            secondo.salva(voce.ImportoAggiuntivo, LUNGHEZZA_DECIMALE);
        sbImpostaGiorniImportoVoce(&voce, busta);
        if (fnRegistraCodicePostato(codice) == 0) voce.NumeroLavoratori = 1;
        fnPostaVoceDM10(&voce);
    }
}

// Chooses between posting now and posting for a period. The rate record found here decides the
// periodicity and, for a period, its months; the functions that post read their own rate records.
void sbPostaContributiTcosol(const char* parametri, const char* mtele, const char* busta,
                             const char* qualifica) {
    std::vector<char> tcosol(LUNGHEZZA_RECORD, 0);
    // The sector is used when the qualification has no key or its record can't be read.
    if (!leggiAliquota(pds::intero(qualifica, pds::tabqu::TQ_CHIAVE_TCOSOL), tcosol.data())) {
        std::vector<char> tabae(LUNGHEZZA_RECORD, 0);
        if (!leggiSettore(busta, tabae.data())) return;
        int chiave = 0;
        // Takes the first nonzero key of the sector's eight: keys 0, 0, 12, 7 give 12, and the 7
        // is not tried even if record 12 can't be read.
        for (int k = 0; k < NUMERO_ALIQUOTE_SETTORE && chiave == 0; ++k)
            chiave = pds::intero(tabae.data(), tb::TB_ALIQUOTA_TCOSOL, k);
        if (!leggiAliquota(chiave, tcosol.data())) return;
    }
    if (pds::inizia(tcosol.data(), ts::TS_PERIODICITA, "1")) {
        sbPostaContributiTcosolAltriDati(parametri, mtele, busta, qualifica);
        sbPostaContributiTcosolImponibile(parametri, mtele, busta, qualifica);
    } else if (fnBustaPostaPeriodo(busta, aziendaParametri(parametri))) {
        sbPostaContributiTcosolPeriodo(parametri, mtele, busta, tcosol.data());
    }
}

// Posts bases and contributions as stored in the further data, without recomputing them. Position
// k of the sector table names the rate record, and so the DM10 code, for amount k.
void sbPostaContributiTcosolAltriDati(const char* parametri, const char* mtele, const char* busta,
                                      const char* qualifica) {
    std::vector<char> tabae(LUNGHEZZA_RECORD, 0);
    if (!leggiSettore(busta, tabae.data())) return;
    std::vector<char> altriDati(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        return;
    std::vector<char> tcosol(LUNGHEZZA_RECORD, 0);
    for (int k = 0; k < NUMERO_ALIQUOTE_SETTORE; ++k) {
        const Dec contributo = pds::dec(altriDati.data(), ab::AB_CONTRIBUTO_ALIQUOTA, k);
        // The zero test comes first and saves a read. The rate buffer is shared by all positions,
        // so a failed read must skip the position or the previous code would be posted with this
        // amount.
        if (contributo.zero() ||
            !leggiAliquota(pds::intero(tabae.data(), tb::TB_ALIQUOTA_TCOSOL, k), tcosol.data()))
            continue;
        posta(parametri, mtele, busta, qualifica, pds::posto(tcosol.data(), ts::TS_CODICE_DM10),
              pds::dec(altriDati.data(), ab::AB_IMPONIBILE_ALIQUOTA, k), contributo);
    }
}

// Computes contributions on the payslip's base. Only the qualification's own rate record counts:
// there is no fallback on the sector, so a payslip whose rate came from there posts nothing here.
void sbPostaContributiTcosolImponibile(const char* parametri, const char* mtele, const char* busta,
                                       const char* qualifica) {
    std::vector<char> tcosol(LUNGHEZZA_RECORD, 0);
    if (!leggiAliquota(pds::intero(qualifica, pds::tabqu::TQ_CHIAVE_TCOSOL), tcosol.data()) ||
        pds::intero(tcosol.data(), ts::TS_SU_IMPONIBILE) != 1)
        return;
    char autotr[LUNGHEZZA_DECIMALE];
    fnTotaleCausaliAUTOTR(busta, autotr);
    const Dec base =
        pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) + Dec::carica(autotr, LUNGHEZZA_DECIMALE);
    // The first field only acts as a condition and does not enter the calculation. The base posted
    // is the contribution base plus the AUTOTR items.
    if (pds::dec(busta, bu::BU_IMPONIBILE_ALIQUOTA).zero() || base.zero()) return;
    // Pairs each code with its rate so that one loop serves both contributions of the record; a
    // blank code drops only its own pair.
    const struct {
        const pds::Campo &codice, &aliquota;
    } contributi[] = {{ts::TS_CODICE_DM10, ts::TS_ALIQUOTA},
                      {ts::TS_CODICE_DM10_2, ts::TS_ALIQUOTA_2}};
    for (const auto& c : contributi) {
        const char* codice = pds::posto(tcosol.data(), c.codice);
        if (bianco(codice, 4)) continue;
        // The percentage keeps all its decimals.
        const Dec contributo =
            Dec::dividi(base * pds::dec(tcosol.data(), c.aliquota), Dec::daIntero(100));
        posta(parametri, mtele, busta, qualifica, codice, base, contributo);
    }
}

// Posts for the months from the period's first, found from the rate record, to the payslip's own.
// A result of 0 from the period lookup means there is nothing to post for this month.
void sbPostaContributiTcosolPeriodo(const char* parametri, const char* mtele, const char* busta,
                                    const char* tcosol) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    int primoMese = 0;
    if (fnPeriodoContributo(tcosol, mese, &primoMese) == 0) return;
    // Each payslip of the period is posted with the qualification handed over for it, since that
    // may differ between months. The callback calls the two posting functions directly, because
    // going through sbPostaContributiTcosol could start the period scan again.
    fnScansionaBustePeriodo(
        busta, aziendaParametri(parametri), primoMese, mese, false,
        [&](const char* bustaPeriodo, const char* /*nuovoConguaglio*/, const char* qualifica) {
            sbPostaContributiTcosolAltriDati(parametri, mtele, bustaPeriodo, qualifica);
            sbPostaContributiTcosolImponibile(parametri, mtele, bustaPeriodo, qualifica);
        });
}

}  // namespace kal::filing
