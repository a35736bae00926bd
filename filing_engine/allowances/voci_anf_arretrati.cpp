/*
 * Turns the allowance data of one payslip into coded information items and, on some routes,
 * contribution postings. Four entry points cover the pay-item definitions and three ways of
 * finding arrears: two by a month mask, one by archive records. They share a state object whose
 * single item buffer is cleared, filled, given an identifier, reduced by wage-supplement shares
 * and then filed, in that order. In the three arrears routines the arrears go first and the
 * current allowance last. The value returned is the result of the last filing, or 0 if nothing was
 * filed.
 */
#include "filing_engine/allowances/voci_anf_arretrati.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/allowances/arretrati_bus_anfp.hpp"
#include "filing_engine/allowances/identificativo_anf.hpp"
#include "filing_engine/allowances/quota_anf_cig.hpp"
#include "filing_engine/allowances/quota_anf_eventi_cig.hpp"
#include "filing_engine/allowances/voce_anf.hpp"
#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;
// Periods are compared as year * 12 + month, which grows by one a month across year ends: December
// 2019 is 24240 and January 2020 is 24241.
constexpr int PERIODO_VOCI_DA_CAUSALI = 2019 * 12 + 7;
// From July 2020 the allowance's share of the wage-supplement events goes to items of its own.
constexpr int PERIODO_QUOTE_EVENTI = 2020 * 12 + 7;
constexpr int LUNGHEZZA_RECORD = 2048;

namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace sb = pds::sbuste;
namespace vv = pds::tele_rv_voce;

Dec positivo(Dec d) {
    return d.segno() < 0 ? -d : d;
}
// Blanks and zero bytes both count as empty, so a cleared record and a blank-filled one give the
// same answer. The 16 characters are read without looking for a terminator.
bool vuoto(const char* testo) {
    for (int k = 0; k < LUNGHEZZA_IDENTIFICATIVO_ANF; ++k)
        if (testo[k] != ' ' && testo[k] != '\0') return false;
    return true;
}

// The month and year of reference of bit `k` of the mask of a payslip of `mese`/`anno`: the
// allowance year starts in July.
void meseDelBit(int k, int mese, int anno, int* meseRif, int* annoRif) {
    *meseRif = (k + 6) % 12 + 1;
    // Bits 0 to 5 are July to December of the starting year, bits 6 to 11 January to June of the
    // next. For a payslip of March 2021 the start is 2020: bit 0 gives July 2020 and bit 8 gives
    // (8 + 6) % 12 + 1 = 3, March 2021.
    const int inizioAnnoAssegno = mese >= 7 ? anno : anno - 1;
    *annoRif = k <= 5 ? inizioAnnoAssegno : inizioAnnoAssegno + 1;
}

// The "ANFCON" amount of the payslip's pay items, sign dropped.
Dec importoANFCON(const char* causali) {
    // The field is set to a valid zero before the lookup, so without pay items the result is zero
    // rather than the content of an unset buffer.
    char importo[LD];
    Dec{}.salva(importo, LD);
    if (causali != nullptr) lf::fnLAVLeggiImportoCausaleW32(causali, importo, "ANFCON", 0);
    return positivo(Dec::carica(importo, LD));
}

// The state of one payslip's items: the parameters, the worker and the last filing's result.
// The contribution items go with the worker's mtele record; the coded items with his tele_r
// record, whose key (month to second progressive) is the one the UniEmens pay data read them by.
struct VociPayslip {
    // The records are borrowed, not copied: they must outlive this object, and a change made to
    // them by the caller is seen by the next item.
    const char* parametri;
    const char* supplementari;
    const char* busta;
    const char* mtele;
    const char* teleR;
    // Without the company record the event-day shares are not worked out and the amount stays
    // whole.
    const char* recordAzienda = nullptr;
    const char* causali = nullptr;
    // Stays 0 until something is filed and is then overwritten by each filing, so an earlier
    // failure is hidden by a later success unless the caller checks in between.
    int esito = 0;
    // The newest generation also moves the current allowance's share of the fund's event days.
    bool quoteEventiFondo = false;
    // One buffer serves all the items in turn. Whoever needs an item after the next prepara() has
    // to copy it first.
    std::vector<char> voce = std::vector<char>(LUNGHEZZA_VOCE_INFORMATIVA, '\0');

    const char* codiceLavoratore() const { return pds::posto(teleR, pds::tele_r::TR_LAVORATORE); }
    int annoDenuncia() const { return annoParametri(parametri); }
    int meseDenuncia() const { return meseParametri(parametri); }

    // A new item in `voce`; false when the record cannot be cleared.
    bool prepara(const char* codice, int mese, int anno, Dec importo) {
        return fnPreparaVoceANF(voce.data(), codice, mese, anno, importo) == 1;
    }
    // Call after prepara(), which blanks the identifier. The worker's tele_r record is used here,
    // the same one the item is filed under.
    void richiedente(int mese, int anno) {
        sbImpostaIdentificativoANF(mese, anno, supplementari, teleR, voce.data());
    }
    void identificativo(const char* codice) { sbImpostaIdentificativoVoceANF(voce.data(), codice); }
    Dec importo() const { return fnImportoVoceANF(voce.data()); }
    void importo(Dec valore) { sbImpostaImportoVoceANF(voce.data(), valore); }
    void registra() {
        esito = fnRegistraVoceANF(parametri, voce.data(), teleR, RiconciliazioneANF::DaLuglio2020);
    }
    // Leaves `voce` and `esito` alone, so it can be called before or between the steps of an
    // information item without disturbing it.
    void contributo(const char* codice, Dec valore) {
        sbPostaContributoANF(parametri, mtele, busta, codice, valore);
    }
    // The item split with the other applicant's part `altro`: the part first with the item's
    // identifier, then the rest with the worker code. With `quotaCig` the rest first loses the
    // wage-supplement share of the payslips of its month of reference (from 2021).
    void registraConAltroRichiedente(Dec altro, bool quotaCig = false) {
        // With an item of 100 and `altro` 30, 30 is filed under the identifier already set and 70
        // under the worker code. When `altro` is equal to or above the item there is no split, and
        // the whole amount keeps the identifier it has.
        if (!altro.zero() && importo() > altro) {
            // Kept aside because the next line overwrites the amount in the buffer, from which the
            // rest is worked out.
            const Dec totale = importo();
            importo(altro);
            registra();
            // Code, month and year are still in the buffer after the first filing, so only the
            // identifier and the amount need changing for the second part.
            identificativo(codiceLavoratore());
            importo(totale - altro);
        }
        const int annoRif = pds::intero(voce.data(), vv::RVV_ANNO_RIFERIMENTO);
        // The other applicant's part has already been filed at this point, so the share comes off
        // the rest alone.
        if (quotaCig && !importo().zero() && annoRif >= 2021) {
            char campo[LD];
            // The amount goes in and comes back through the same 7-byte field, hence the save
            // before the call and the load after it.
            importo().salva(campo, LD);
            sbQuotaANFCigMese(parametri, recordAzienda, teleR,
                              pds::intero(busta, bu::BU_DIPENDENTE), annoRif,
                              pds::intero(voce.data(), vv::RVV_MESE_RIFERIMENTO), campo);
            importo(Dec::carica(campo, LD));
        }
        // A rest fully absorbed by the share is not filed; `esito` then keeps the result of the
        // filing before it.
        if (!importo().zero()) registra();
    }
    // The wage-supplement share of the current allowance, from July 2020.
    Dec quotaCigCorrente(Dec corrente) {
        // Zero and negative amounts have no share to take off and come back as they are, as does
        // any amount of a period the new exposure does not cover.
        if (corrente.segno() <= 0 ||
            fnNuovaEsposizioneANF_DaLuglio2020(annoDenuncia(), meseDenuncia(), nullptr) != 1)
            return corrente;
        char campo[LD];
        corrente.salva(campo, LD);
        sbQuotaANFCigFondoBusta(parametri, recordAzienda, busta, causali, teleR, annoDenuncia(),
                                meseDenuncia(), campo);
        corrente = Dec::carica(campo, LD);
        // A second reduction on what the first one left. quoteEventi lowers `corrente` through its
        // reference, so its yes/no answer is not needed: the caller tests the amount.
        if (quoteEventiFondo && corrente.segno() > 0)
            quoteEventi(busta, causali, annoDenuncia(), meseDenuncia(), "0035", corrente);
        return corrente;
    }
    // The shares of the CIG and solidarity-fund event days of payslip `b` (its fund's codes at
    // 381 and 601) taken off `importo`; false when nothing is left.
    bool quoteEventi(const char* b, const char* vociB, int anno, int mese, const char* codice,
                     Dec& importo) const {
        // The fund is found through the company record and the shares need the payslip's pay
        // items. If either is missing nothing is taken off, and the answer only tells whether
        // there was an amount to start with.
        if (recordAzienda == nullptr || vociB == nullptr) return !importo.zero();
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        // When no fund record is found the amount also stays whole, so the item is still filed in
        // full.
        if (fnLeggiFondoSolidarieta(aziendaParametri(parametri),
                                    pds::intero(recordAzienda, pds::ditte::DT_FONDO_SOLIDARIETA),
                                    pds::intero(b, bu::BU_POSIZIONE_INPS), fondo.data(), b) != 1)
            return !importo.zero();
        char campo[LD];
        importo.salva(campo, LD);
        // The two codes of the fund drive two separate distributions; a blank code skips its own
        // one only.
        const char* cig = pds::posto(fondo.data(), pds::fonsol::FS_CODICE_ANF_EVENTI_CIG);
        if (!codiceVuoto(cig))
            fnRipartisciImportoSuEventiCIG(parametri, supplementari, b, vociB, teleR, anno, mese,
                                           cig, campo, codice);
        // `campo` carries the remainder from one distribution to the next. If the first uses up
        // the amount, the second must not run on zero.
        importo = Dec::carica(campo, LD);
        if (importo.zero()) return false;
        const char* eventi = pds::posto(fondo.data(), pds::fonsol::FS_CODICE_ANF_EVENTI_FONDO);
        if (!codiceVuoto(eventi))
            fnVociAnfEventiCigBusta(parametri, supplementari, b, vociB, teleR, anno, mese, eventi,
                                    campo, codice);
        importo = Dec::carica(campo, LD);
        return !importo.zero();
    }
    static bool codiceVuoto(const char* codice) {
        // The code is a fixed four-character field without a terminator, so the characters are
        // tested one by one.
        for (int k = 0; k < 4; ++k)
            if (codice[k] != ' ' && codice[k] != '\0') return false;
        return true;
    }
};

// The applicant code of the master held, or the worker code when blank.
const char* richiedenteOLavoratore(const VociPayslip& v) {
    // The pointer returned leads into the supplementary record or the worker record, not to a
    // copy, and is valid as long as they are.
    const char* codice = pds::posto(v.supplementari, pds::dipa::DA_CODICE_FISCALE_VOCI);
    return vuoto(codice) ? v.codiceLavoratore() : codice;
}

// The current allowance of the payslip less the "ANFCON" part, and the "ANFCON" item; both
// posted (the current item first, when above zero). The current item takes the worker code
// instead of `identificativo` when the "ANFCON" amount is not zero.
void voceCorrenteEANFCON(VociPayslip& v, Dec anfcon, const char* identificativo) {
    const int mese = v.meseDenuncia(), anno = v.annoDenuncia();
    std::vector<char> voceAnfcon;
    // Prepared first but filed last. The buffer is shared, so the finished item is set aside
    // before the current allowance takes its place.
    if (!anfcon.zero() && v.prepara("0035", mese, anno, anfcon)) {
        v.identificativo(identificativo);
        voceAnfcon = v.voce;
    }
    // The month's allowance is the sum of two payslip fields; if they add up to zero the current
    // item is skipped, while an "ANFCON" item is still filed.
    const Dec assegno =
        pds::dec(v.busta, bu::BU_IMPORTO_CIG_2) + pds::dec(v.busta, bu::BU_IMPORTO_CIG);
    if (!assegno.zero() && v.prepara("0035", mese, anno, assegno - anfcon)) {
        // With an allowance of 300 and "ANFCON" 100, the current item is 200 under the worker code
        // and the 100 follows under `identificativo`. Without "ANFCON" the whole 300 goes under
        // `identificativo`.
        v.identificativo(anfcon.zero() ? identificativo : v.codiceLavoratore());
        v.importo(v.quotaCigCorrente(v.importo()));
        // Tested by sign and not just for zero, because an "ANFCON" amount above the allowance
        // makes the difference negative.
        if (v.importo().segno() > 0) v.registra();
    }
    // A filled copy is also the sign that the item was prepared; it is empty when the amount was
    // zero or the record could not be cleared.
    if (!voceAnfcon.empty()) {
        v.voce = voceAnfcon;
        v.registra();
    }
}

}  // namespace

int fnVociANFDaCausali(const char* parametri, const char* supplementari, const char* busta,
                       const char* causali, const char* chiaveLavoratore) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr ||
        causali == nullptr || chiaveLavoratore == nullptr)
        return 0;
    if (annoParametri(parametri) * 12 + meseParametri(parametri) < PERIODO_VOCI_DA_CAUSALI)
        return 0;
    // One worker record fills both roles here. The company record and pay items stay null, which
    // is enough because this routine neither posts contributions nor works out shares.
    VociPayslip v{parametri, supplementari, busta, chiaveLavoratore, chiaveLavoratore};
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int voce = pds::intero(causali, cb::CB_CODICE, i);
        // The list of pay items ends at the first zero code; entries after it are not read.
        if (voce == 0) break;
        if (fnLeggiCausa(voce, causa.data()) != 1) continue;
        const char* codice = pds::posto(causa.data(), ca::CA_CODICE_DM10);
        const int mese = pds::intero(causa.data(), ca::CA_MESE_RIFERIMENTO);
        const int anno = pds::intero(causa.data(), ca::CA_ANNO_RIFERIMENTO);
        // An entry counts when its definition has an allowance code and a full month and year of
        // reference. It is the rate that must differ from zero here, not the amount.
        if (fnIsCodiceNuovoANF(codice) != 1 || pds::dec(causali, cb::CB_TARIFFA, i).zero() ||
            mese == 0 || anno == 0)
            continue;
        if (!v.prepara(codice, mese, anno, positivo(pds::dec(causali, cb::CB_IMPORTO, i))))
            continue;
        // These two codes carry a fixed identifier instead of an applicant. It is padded with
        // blanks because 16 characters are copied whatever the text.
        if (std::memcmp(codice, "L019", 4) == 0 || std::memcmp(codice, "L020", 4) == 0)
            v.identificativo("N               ");
        else
            v.richiedente(mese, anno);
        v.registra();
        // Stops at the first item that is not filed, so the caller gets that result and not one
        // overwritten by later items.
        if (v.esito < 1) return v.esito;
    }
    return v.esito;
}

int fnVociANFArretratiMese(const char* parametri, const char* recordAzienda,
                           const char* supplementari, const char* busta, const char* mtele,
                           char* teleR, const char* nuovoConguaglio, const char* sbuste,
                           const char* causali) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr || mtele == nullptr ||
        teleR == nullptr)
        return 0;
    VociPayslip v{parametri, supplementari, busta, mtele, teleR, recordAzienda, causali};
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    // Without the new-adjustment data the mask is 0, no month is selected and just the current
    // allowance is handled.
    const int maschera = nuovoConguaglio != nullptr
                             ? pds::intero(nuovoConguaglio, pds::abuste::AB_NC_MESI_ARRETRATI_ANF)
                             : 0;
    Dec totale;
    for (int k = 0; k < 12 && sbuste != nullptr; ++k) {
        if ((maschera & (1 << k)) == 0) continue;
        int meseRif = 0, annoRif = 0;
        meseDelBit(k, meseBusta, annoBusta, &meseRif, &annoRif);
        // The mask runs from July but the amounts run from January: bit 0 selects July, which is
        // entry 6 of the array.
        const Dec arretrato = pds::dec(sbuste, sb::SB_ARRETRATI_ANF, meseRif - 1);
        if (arretrato.zero() || !v.prepara("L036", meseRif, annoRif, arretrato)) continue;
        v.richiedente(meseRif, annoRif);
        v.registra();
        // Summed as the items are filed, because the total decides below how much of the month's
        // allowance is really current.
        totale += arretrato;
    }
    const int mese = v.meseDenuncia(), anno = v.annoDenuncia();
    Dec corrente = pds::dec(busta, bu::BU_IMPORTO_CIG_2) + pds::dec(busta, bu::BU_IMPORTO_CIG);
    if (totale.segno() > 0) {
        // The arrears paid with the month's allowance are taken off the current item and
        // declared as contributions.
        corrente = std::max(corrente - totale, Dec{});
        const int azienda = aziendaParametri(parametri);
        // The record held in memory is saved before the postings and loaded again after them.
        // Without the save, the later read would replace the caller's pending changes with the
        // archive's older content.
        fnAccessoRecordTeleR(azienda, mtele, teleR, mtele[1], ACCESSO_SCRIVI);
        v.contributo("L036", totale);
        // The counterpart of the L036 line just posted: the same total with the opposite sign, so
        // the two lines add up to zero. It is built by hand because it also sets a value in the
        // text field, which contributo() does not do.
        auto storno = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(storno.get(), parametri, mtele);
        std::memcpy(storno->Codice, "35  ", 4);
        (-totale).salva(storno->Importo, LD);
        sbImpostaGiorniImportoVoce(storno.get(), busta);
        core::salvaInt16(storno->Testo, 1);
        if (fnRegistraCodicePostato(storno->Codice) == 0) storno->NumeroLavoratori = 1;
        fnPostaVoceDM10(storno.get());
        // Refreshes the same buffer the state object points to, so the current item below works on
        // the record as it is after the postings.
        fnAccessoRecordTeleR(azienda, mtele, teleR, mtele[1], ACCESSO_LEGGI);
    }
    // Done after the arrears are removed, so the share is worked out on the month's own allowance.
    // The fund's event days are not considered on this route, as `quoteEventiFondo` stays false.
    corrente = v.quotaCigCorrente(corrente);
    if (!corrente.zero() && v.prepara("0035", mese, anno, corrente)) {
        v.richiedente(mese, anno);
        v.registra();
    }
    return v.esito;
}

int fnVociANFArretratiMeseDM10(const char* parametri, const char* recordAzienda,
                               const char* supplementari, const char* busta, const char* mtele,
                               char* teleR, const char* nuovoConguaglio, const char* sbuste,
                               const char* causali) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr || mtele == nullptr ||
        teleR == nullptr)
        return 0;
    VociPayslip v{parametri, supplementari, busta, mtele, teleR, recordAzienda, causali};
    const Dec anfcon = importoANFCON(causali);
    const int maschera = nuovoConguaglio != nullptr
                             ? pds::intero(nuovoConguaglio, pds::abuste::AB_NC_MESI_ARRETRATI_ANF)
                             : 0;
    // With no allowance, no "ANFCON" amount and no month in the mask there is nothing to declare,
    // and the routine ends before posting anything.
    if (pds::dec(busta, bu::BU_IMPORTO_CIG_2).zero() &&
        pds::dec(busta, bu::BU_IMPORTO_CIG).zero() && anfcon.zero() && maschera == 0)
        return 0;
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    for (int k = 0; k < 12 && sbuste != nullptr; ++k) {
        if ((maschera & (1 << k)) == 0) continue;
        int meseRif = 0, annoRif = 0;
        meseDelBit(k, meseBusta, annoBusta, &meseRif, &annoRif);
        const Dec arretrato = pds::dec(sbuste, sb::SB_ARRETRATI_ANF, meseRif - 1);
        if (arretrato.zero()) continue;
        // The sign moves into the code and the amount is declared positive: -80 becomes F110 with
        // 80, 80 becomes L036 with 80.
        const char* codice = arretrato.segno() < 0 ? "F110" : "L036";
        // Posted before the information item is prepared, so the contribution goes out even when
        // the item cannot be built.
        v.contributo(codice, positivo(arretrato));
        if (!v.prepara(codice, meseRif, annoRif, positivo(arretrato))) continue;
        v.identificativo(richiedenteOLavoratore(v));
        // The other applicant's part is read from the same month entry as the arrears, sign
        // dropped as well, so that the two can be compared.
        v.registraConAltroRichiedente(
            positivo(pds::dec(sbuste, sb::SB_ALTRO_RICHIEDENTE_ANF, meseRif - 1)));
    }
    // Unlike the route above, the arrears are not taken off the month's allowance here; just the
    // "ANFCON" part is.
    voceCorrenteEANFCON(v, anfcon, richiedenteOLavoratore(v));
    return v.esito;
}

int fnVociANFArretratiBusAnfp(const char* parametri, const char* recordAzienda,
                              const char* supplementari, const char* busta, const char* mtele,
                              char* teleR, const char* causali) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr || mtele == nullptr ||
        teleR == nullptr)
        return 0;
    VociPayslip v{parametri, supplementari, busta, mtele, teleR, recordAzienda, causali};
    // Has to be set before the current allowance is handled at the end, since quotaCigCorrente
    // reads it there.
    v.quoteEventiFondo = true;
    const bool quoteEventi = v.annoDenuncia() * 12 + v.meseDenuncia() >= PERIODO_QUOTE_EVENTI;
    const Dec anfcon = importoANFCON(causali);
    std::vector<std::string> arretrati;
    // A failed read is treated as no arrears, dropping any records already collected; the current
    // allowance is still declared.
    if (fnLeggiBusAnfpBusta(aziendaParametri(parametri), busta, arretrati) != 0) arretrati.clear();
    for (const std::string& r : arretrati) {
        if (*pds::posto(r.data(), ba::BA_FLAG_72) == 'S') continue;
        Dec importo = pds::dec(r.data(), ba::BA_IMPORTO_37);
        const Dec recuperato = pds::dec(r.data(), ba::BA_IMPORTO_RECUPERATO);
        // For records with this letter just the part not yet recovered counts: 120 less 50
        // recovered leaves 70, and a recovery equal to the amount or above it gives zero, which
        // the next test skips.
        if (*pds::posto(r.data(), ba::BA_LETTERA) == 'S' && !recuperato.zero())
            importo = std::max(importo - recuperato, Dec{});
        if (importo.zero()) continue;
        const char* codice = importo.segno() < 0 ? "F110" : "L036";
        // The contribution takes the full amount. The event-day shares below reduce `resto`, which
        // is used for the information item alone.
        v.contributo(codice, positivo(importo));
        const int meseRif = pds::intero(r.data(), ba::BA_MESE_PERIODO);
        const int annoRif = pds::intero(r.data(), ba::BA_ANNO_PERIODO);
        Dec resto = positivo(importo);
        if (quoteEventi) {
            // The share of the event days of the payslip of the arrears' month.
            std::vector<char> riferimento(LUNGHEZZA_RECORD, '\0'), vociRif(LUNGHEZZA_RECORD, '\0');
            // The conditions run in order: find the reference payslip, load its pay items, then
            // take the shares off. If either read fails, `resto` stays whole and the item goes on;
            // it is skipped only when the shares use up the amount.
            if (fnLeggiBustaRiferimentoBusAnfp(aziendaParametri(parametri), r.data(),
                                               riferimento.data()) == 1 &&
                lf::fnLAVLeggiRecordCausaleW32(riferimento.data(), vociRif.data(), lf::MODO_LEGGI,
                                               0) == 0 &&
                !v.quoteEventi(riferimento.data(), vociRif.data(), 0, 0, codice, resto))
                continue;
        }
        if (!v.prepara(codice, meseRif, annoRif, resto)) continue;
        v.richiedente(meseRif, annoRif);
        // `true` also asks for the wage-supplement share of the month of reference, which the mask
        // routes do not take off their arrears.
        v.registraConAltroRichiedente(positivo(pds::dec(r.data(), ba::BA_IMPORTO_65)), true);
    }
    // The applicant of the declaration month.
    const int mese = v.meseDenuncia(), anno = v.annoDenuncia();
    // A scratch item that just receives the identifier. The shared buffer would not do, because
    // prepara() blanks it before the identifier is used; this one must live until the call below
    // returns.
    std::vector<char> identificativo(LUNGHEZZA_VOCE_INFORMATIVA, ' ');
    sbImpostaIdentificativoANF(mese, anno, supplementari, teleR, identificativo.data());
    voceCorrenteEANFCON(v, anfcon, pds::posto(identificativo.data(), vv::RVV_TESTO));
    return v.esito;
}

}  // namespace kal::filing
