/*
 * Accumulates in a tele_da work record the contribution amounts of one worker for a month and an
 * exemption code. sbAccumulaBaseDipendente goes over the worker's mtele records and starts a
 * payslip walk for each, handing the visitor fnBaseContributivaBusta a Contesto. The visitor sends
 * each payslip by kind to bustaCessazione or bustaBase, which add their amounts and mark the
 * context as counted. Only then are the totals held per worker record added as well. Amounts pile
 * up on what the work record already holds, so its starting content is part of the result.
 */
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/exemptions/incentivi_tele_ril.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_GRANDE = 4096;

// Worker records of the month.
constexpr const pds::Campo* TR2_QUOTE[] = {&pds::tele_r2::TR2_505, &pds::tele_r2::TR2_519};
// Together with the tele_r contribution and the coded items, these four amounts make up
// TDADETCONTOT.
constexpr const pds::Campo* TP_CONTRIBUTI[] = {
    &pds::tele_p::TP_CONTRIBUTO, &pds::tele_p::TP_CONTRIBUTO_2, &pds::tele_p::TP_CONTRIBUTO_3,
    &pds::tele_p::TP_CONTRIBUTO_4};

// Qualification work buffer.
constexpr int CODICE_TABELLA_QUALIFICHE = 50;

// Position records and their premium flags.
constexpr int CODICE_POSIZIONE_A = 65;
constexpr int CODICE_POSIZIONE_B = 66;

// Sector table.

struct Contesto {
    // Carries the state of one mtele record through the payslip walk, whose callback takes a
    // single untyped pointer. It owns nothing: the pointers belong to sbAccumulaBaseDipendente or
    // its caller and must outlive the walk. The callbacks change only `contata` and the record
    // behind `lavoro`.
    const char* parametri;
    const char* mtele;
    const char* teleR;
    bool contata;
    char* lavoro;
    const char* azienda;
    const char* datiSupplementari;
    const char* codice;
    const char* dipendente;
};

int azienda(const Contesto& c) {
    return pds::intero(c.parametri, pds::parametri::PAR_AZIENDA);
}

void aggiungi(char* record, const pds::Campo& campo, Dec valore) {
    pds::setDec(record, campo, pds::dec(record, campo) + valore);
}

Dec percentuale(const char* importo, const char* aliquota) {
    char r[7];
    base::perc_dec(importo, aliquota, r);
    return Dec::carica(r, 7);
}

Dec percentualeArrotondata(const char* importo, const char* aliquota) {
    char r[7];
    sbPercentualeArrotondataImporto(importo, aliquota, r);
    return Dec::carica(r, 7);
}

// Compares four bytes without looking for a terminator, so the code must have at least four
// readable characters.
bool codiceL238L239(const char* codice) {
    return std::memcmp(codice, "L238", 4) == 0 || std::memcmp(codice, "L239", 4) == 0;
}

// The code's insurance-premium flag, from the position's first or second record.
char flagPremio(const char* codice, const char* posizione) {
    // The flags for L548 and L556 lie in the position record already read. Those for L572, L238
    // and L239 are in a second record of the same position, which is read here. Any other code, or
    // a failed read, gives a blank; the callers test for 'S' and then add no premium.
    if (std::memcmp(codice, "L548", 4) == 0)
        return pds::posto(posizione, pds::inps::IN_PREMIO_L548)[0];
    if (std::memcmp(codice, "L556", 4) == 0)
        return pds::posto(posizione, pds::inps::IN_PREMIO_L556)[0];
    const bool l572 = std::memcmp(codice, "L572", 4) == 0;
    if (!l572 && !codiceL238L239(codice)) return ' ';
    std::vector<char> b(LUNGHEZZA_POSIZIONE_INPS, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(posizione, pds::inps::IN_NUMERO),
                                            pds::intero(posizione, pds::inps::IN_DITTA),
                                            CODICE_POSIZIONE_B, "/usr/pag/base/inps", b.data(),
                                            1) != 1)
        return ' ';
    return pds::lettera(b, l572 ? pds::inps::IN_B_PREMIO_L572 : pds::inps::IN_B_PREMIO_L238);
}

// The buffer serves both for the request and for the answer: callers place the date in it before
// the call, and for `chiave2` 3 the sector and band too. It must therefore be filled before each
// read and used only when the result is true.
bool leggiQualifica(int codice, int chiave2, char* qualifica) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, chiave2, CODICE_TABELLA_QUALIFICHE,
                                               "/usr/pag/base/tabqu", qualifica, 1) == 1;
}

// Severance and other payslips of kinds C, I and L.
int bustaCessazione(char* busta, Contesto& c, const char* posizione) {
    // Set before any test, so a payslip of these kinds counts even when it adds no amount, and the
    // totals of the worker record are then taken.
    c.contata = true;
    // The employee share is left out for L238 and L239 when option S is set, and whenever either
    // lookup finds another payslip in the company. Otherwise the difference of two payslip amounts
    // is added: 120 less 20 gives 100.
    if (!(*pds::posto(c.mtele, pds::mtele::MT_OPZIONE_S) == 'S' && codiceL238L239(c.codice)) &&
        fnEsisteBustaBaseAzienda(busta, azienda(c)) == 0 &&
        fnEsisteBustaTipoAAzienda(busta, azienda(c)) == 0)
        aggiungi(c.lavoro, pds::tele_da::TDADETCONDIP,
                 pds::dec(busta, pds::buste::BU_IMPORTO_451_CIL) -
                     pds::dec(busta, pds::buste::BU_IMPORTO_CIL_1));
    std::vector<char> qualifica(LUNGHEZZA_GRANDE, 0);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_DATA),
                pds::posto(busta, pds::buste::BU_DATA_CIL), 4);
    // Without a qualification record there is neither a rate for the additional contribution nor
    // one for the premium, so both are left out; the solidarity fund below does not depend on it
    // and is still worked out.
    if (leggiQualifica(pds::intero(busta, pds::buste::BU_QUALIFICA_CIL), 1, qualifica.data())) {
        if (!pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE).zero() &&
            !pds::dec(busta, pds::buste::BU_IMPORTO_CESSAZIONE).zero())
            aggiungi(
                c.lavoro, pds::tele_da::TDADETCONADD,
                percentuale(pds::posto(busta, pds::buste::BU_IMPORTO_CESSAZIONE),
                            pds::posto(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE)));
        if (flagPremio(c.codice, posizione) == 'S') {
            // The code decides both date and base of the premium: L238 and L239 use the payslip's
            // ordinary date and contribution base, the other codes the cessation date and amount.
            // The two must change together, because the date selects the rate that is applied to
            // the base.
            if (codiceL238L239(c.codice))
                sbAggiungiQuotaINAIL(qualifica.data(), pds::posto(busta, pds::buste::BU_DATA),
                                     pds::posto(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI),
                                     pds::posto(c.lavoro, pds::tele_da::TDADETCONINAIL));
            else
                sbAggiungiQuotaINAIL(qualifica.data(), pds::posto(busta, pds::buste::BU_DATA_CIL),
                                     pds::posto(busta, pds::buste::BU_IMPORTO_CESSAZIONE),
                                     pds::posto(c.lavoro, pds::tele_da::TDADETCONINAIL));
        }
    }
    // A worker marked as outside the fund ends here; what was added above stays in the totals.
    if (pds::posto(c.datiSupplementari, pds::dipa::DA_SENZA_FONDO)[0] == 'S') return 1;
    std::vector<char> fondo(LUNGHEZZA_RECORD, 0);
    if (fnLeggiFondoSolidarieta(pds::intero(c.azienda, pds::ditte::DT_DITTA),
                                pds::intero(c.azienda, pds::ditte::DT_FONDO_SOLIDARIETA),
                                pds::intero(busta, pds::buste::BU_NUMERO_POSIZIONE), fondo.data(),
                                busta) == 1) {
        char aliquota[7];
        // The rate starts from zero because it is passed in as a decimal field and tested
        // afterwards; a zero rate adds nothing.
        Dec::daIntero(0).salva(aliquota, 7);
        sbCalcolaAliquoteContributive(busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                      fondo.data());
        if (!Dec::carica(aliquota, 7).zero())
            aggiungi(c.lavoro, pds::tele_da::TDADETCONFS,
                     percentuale(pds::posto(busta, pds::buste::BU_IMPORTO_CESSAZIONE), aliquota));
    }
    return 1;
}

// Base and additional payslips of kinds A and B.
int bustaBase(char* busta, Contesto& c, const char* posizione, const char* nuovoConguaglio) {
    // The payslip counts from here on, even if the qualification is not found and nothing is added
    // for it.
    c.contata = true;
    std::vector<char> qualifica(LUNGHEZZA_GRANDE, 0);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_DATA),
                pds::posto(busta, pds::buste::BU_DATA), 4);
    // Sector and band come from the new adjustment record, not from the payslip. They are part of
    // the request made with `chiave2` 3 and must be in the buffer before the read.
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_SETTORE),
                pds::posto(nuovoConguaglio, pds::abuste::AB_SETTORE), 2);
    std::memcpy(pds::posto(qualifica.data(), pds::tabqu::TQ_FASCIA),
                pds::posto(nuovoConguaglio, pds::abuste::AB_FASCIA), 2);
    if (!leggiQualifica(pds::intero(busta, pds::buste::BU_QUALIFICA), 3, qualifica.data()))
        return 1;

    char ferie[7];
    char saldo[7];
    // Both amounts must be valid decimals even when the payslip's item record cannot be read: they
    // then stay zero and the sums below run unchanged.
    Dec::daIntero(0).salva(ferie, 7);
    Dec::daIntero(0).salva(saldo, 7);
    std::vector<char> voci(LUNGHEZZA_GRANDE, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), labor::files::MODO_LEGGI, 0) ==
        0) {
        fnSommaCausaliFeriePermessi(voci.data(), ferie);
        sbSaldoCausali10527_10526(c.parametri, busta, voci.data(), saldo);
    }
    const char* aliquotaFondo = pds::posto(nuovoConguaglio, pds::abuste::AB_NC_ALIQUOTA);
    // Each of the three shares is rounded on its own before the sum. Where rounding is to the
    // cent, three shares of 0.004 give 0.00 this way but 0.01 if summed first, so moving the
    // rounding changes the total.
    aggiungi(c.lavoro, pds::tele_da::TDADETCONFS,
             arrotondatoValuta(pds::dec(nuovoConguaglio, pds::abuste::AB_NC_IMPORTO_FONDO_BUSTA)) +
                 arrotondatoValuta(percentualeArrotondata(ferie, aliquotaFondo)) +
                 arrotondatoValuta(percentualeArrotondata(saldo, aliquotaFondo)));
    const char* addizionale = pds::posto(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE);
    if (!pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE).zero()) {
        // The share on `ferie` is added only together with that on the contribution base, so a
        // payslip with a zero base skips both. The share on `saldo` needs just a rate other than
        // zero.
        if (!pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI).zero())
            aggiungi(
                c.lavoro, pds::tele_da::TDADETCONADD,
                percentuale(pds::posto(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI), addizionale) +
                    arrotondatoValuta(percentualeArrotondata(ferie, addizionale)));
        aggiungi(c.lavoro, pds::tele_da::TDADETCONADD,
                 arrotondatoValuta(percentualeArrotondata(saldo, addizionale)));
    }
    if (flagPremio(c.codice, posizione) == 'S')
        sbAggiungiQuotaINAIL(qualifica.data(), pds::posto(busta, pds::buste::BU_DATA),
                             pds::posto(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI),
                             pds::posto(c.lavoro, pds::tele_da::TDADETCONINAIL));
    // For L238 and L239 with option S the employee share is left out altogether. The test stands
    // after the fund, additional and premium amounts because those are still due; moving it up
    // would lose them.
    if (*pds::posto(c.mtele, pds::mtele::MT_OPZIONE_S) == 'S' && codiceL238L239(c.codice)) return 1;

    // Decides whether this payslip brings in the employee share on the whole tele_r base. Kind A
    // must have number 0 and no base payslip found in the company, kind B no earlier base payslip.
    // The base belongs to the worker record and not to the payslip, so adding it for a second
    // payslip of the same record would count it twice.
    const bool baseA = *pds::posto(busta, pds::buste::BU_GENERE) == 'A' &&
                       pds::intero(busta, pds::buste::BU_NUMERO) == 0 &&
                       fnEsisteBustaBaseAzienda(busta, azienda(c)) == 0;
    const bool baseB = *pds::posto(busta, pds::buste::BU_GENERE) == 'B' &&
                       fnEsisteBustaBasePrecedente(c.parametri, busta, azienda(c), c.mtele) == 0;
    if (baseA || baseB) {
        // The rate is the payslip's less the worker's rate in the adjustment record: 9 less 2
        // leaves 7, applied to the tele_r base.
        char aliquota[7];
        (pds::dec(busta, pds::buste::BU_ALIQUOTA) -
         pds::dec(nuovoConguaglio, pds::abuste::AB_NC_ALIQUOTA_LAVORATORE))
            .salva(aliquota, 7);
        aggiungi(c.lavoro, pds::tele_da::TDADETCONDIP,
                 percentuale(pds::posto(c.teleR, pds::tele_r::TR_IMPONIBILE), aliquota));
    }
    std::vector<char> altri(LUNGHEZZA_RECORD, 0);
    // If the payslip's other data cannot be read, the last two parts of the employee share are
    // skipped, while everything added so far is kept.
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), labor::files::MODO_LEGGI,
                                                    0) != 0)
        return 1;
    aggiungi(c.lavoro, pds::tele_da::TDADETCONDIP,
             pds::dec(altri.data(), pds::abuste::AB_CONTRIBUTI_LAVORATORE));
    char tabae[7];
    // The rate is used only when the function returns 1, that is when the worker's category and
    // sector have an entry in the table.
    if (fnAliquotaTabae(c.dipendente, busta, altri.data(), tabae) == 1)
        aggiungi(c.lavoro, pds::tele_da::TDADETCONDIP,
                 arrotondatoValuta(percentualeArrotondata(ferie, tabae)));
    return 1;
}

// Visitor of the payslip walk: 1 after a payslip used or passed over without fault, 3 when the
// payslip cannot be related to the declaration record.
int fnBaseContributivaBusta(char* busta, void* dati) {
    // The walk hands back the pointer it was given, so it must be started with the address of a
    // Contesto.
    Contesto& c = *static_cast<Contesto*>(dati);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, 0);
    // The position is read before the kind is looked at, so a payslip without one gives 3 whatever
    // its kind. Returns of 3 come before `contata` is set and before any amount is added.
    if (fnLeggiPosizioneINPS_Busta(azienda(c), busta, posizione.data()) <= 0) return 3;
    const char tipo = *pds::posto(busta, pds::buste::BU_GENERE);
    if (tipo == 'C' || tipo == 'I' || tipo == 'L')
        return bustaCessazione(busta, c, posizione.data());
    // Other kinds are passed over without marking the context, so they alone do not bring in the
    // worker record's totals.
    if (tipo != 'A' && tipo != 'B') return 1;
    std::vector<char> nuovoConguaglio(LUNGHEZZA_GRANDE, 0);
    // The order matters: the second test uses the adjustment record that the first one reads. A
    // payslip that fails either is not counted.
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio.data(),
                                                         labor::files::MODO_LEGGI, 0) != 0 ||
        fnIsBustaAltroRapportoDenuncia(c.parametri, nullptr, c.mtele, busta, nuovoConguaglio.data(),
                                       posizione.data()) != 0)
        return 3;
    return bustaBase(busta, c, posizione.data(), nuovoConguaglio.data());
}

}  // namespace

// Adds to `totale` the premium on `base`, at a rate made of two parts. The sector table's entry
// for the date comes first; if none is found, the two premiums of the qualification record are
// used, so parts of 12 and 1 make 13. `qualifica` must already hold sector and band, and `totale`
// a valid 7-byte decimal, since it is read before being rewritten.
void sbAggiungiQuotaINAIL(const char* qualifica, const char* data, const char* base, char* totale) {
    std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, 0);
    Dec aliquota;
    if (labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(qualifica, pds::tabqu::TQ_SETTORE),
                                              pds::intero(qualifica, pds::tabqu::TQ_FASCIA), data,
                                              elemento.data()) > 0)
        aliquota = pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_158) +
                   pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_166);
    else
        aliquota = pds::dec(qualifica, pds::tabqu::TQ_PREMIO_1) +
                   pds::dec(qualifica, pds::tabqu::TQ_PREMIO_2);
    char campo[7];
    aliquota.salva(campo, 7);
    (Dec::carica(totale, 7) + percentuale(base, campo)).salva(totale, 7);
}

// Finds the worker's rate in the sector table and returns 1, or returns 0 with the rate at zero.
// The zero is stored first, so each way out leaves a valid decimal. Only the categories accepted
// by fnIsCategoriaSpettacoloSport with a sector other than 0 reach the table.
int fnAliquotaTabae(const char* dipendente, const char* busta, const char* altriDati,
                    char* aliquota) {
    Dec::daIntero(0).salva(aliquota, 7);
    char categoria[2];
    sbCodiceOPredefinito(pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
                         pds::posto(altriDati, pds::abuste::AB_CATEGORIA), categoria);
    const int settore = pds::intero(busta, pds::buste::BU_SETTORE);
    if (fnIsCategoriaSpettacoloSport(dipendente, categoria) != 1 || settore == 0) return 0;
    std::vector<char> tabella;
    if (!fnLeggiTabellaSettore(settore, tabella)) return 0;
    namespace tb = pds::tabae;
    // The two table columns run in parallel: the index of the first entity code beginning with
    // "0001" is also that of its rate. Later matches are not looked at.
    for (int i = 0; i < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++i)
        if (pds::inizia(tabella.data(), tb::TB_CODICE_ENTE_MAPPATO, "0001", i)) {
            std::memcpy(aliquota, pds::posto(tabella.data(), tb::TB_ALIQUOTA_LAVORATORE, i),
                        tb::TB_ALIQUOTA_LAVORATORE.lunghezza);
            return 1;
        }
    return 0;
}

// Adds the amounts of one worker to `lavoro` for the type, month, year and position of `chiave`,
// an mtele key; the worker in that key is replaced by the code from `dipendente`. If mtele does
// not open, the error is shown and `lavoro` and `qualificato` stay as they were.
void sbAccumulaBaseDipendente(const char* parametri, const char* azienda, const char* chiave,
                              const char* dipendente, const char* datiSupplementari, char* lavoro,
                              const char* codice, int* qualificato) {
    const int numeroAzienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const std::string nome = percorsoArchivioLav(numeroAzienda, "mtele");
    isam::ArchivioAperto mt(nome, 'r', 'm');
    if (!mt) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mt.errore(), nome);
        return;
    }
    const char* lavoratore = pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int anno = pds::intero(chiave, pds::mtele::MT_ANNO),
              mese = pds::intero(chiave, pds::mtele::MT_MESE);
    // The buffer is at least 2,048 bytes, so fields past the end of a shorter mtele record fall on
    // zero bytes. Reads use `letto`, which covers just the archive's record length.
    std::vector<char> r(static_cast<std::size_t>(std::max(mt.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(mt.lunghezzaRecord()));
    // The key up to the worker: type, month, year and position.
    std::memcpy(r.data(), chiave, pds::mtele::MT_POSIZIONE.fine());
    std::memcpy(pds::posto(r.data(), pds::mtele::MT_LAVORATORE), lavoratore, 16);
    // Starting from progressive 0 places the read ahead of the worker's numbered records, so the
    // loop meets them in turn.
    pds::setIntero(r.data(), pds::mtele::MT_PROGRESSIVO, 0);
    std::vector<char> teleR(LUNGHEZZA_RECORD, 0), teleR2(LUNGHEZZA_GRANDE, 0),
        teleP(LUNGHEZZA_RECORD, 0);
    for (int rc = mt.leggiDaChiave(letto); rc == 0; rc = mt.leggiSuccessivo(letto)) {
        // The starting read can land on another key when the worker has no record, and later reads
        // run on past his last one. Any difference in type, year, month, position or worker
        // therefore ends the loop; without this test the amounts of other workers would be added.
        if (std::memcmp(pds::posto(r.data(), pds::mtele::MT_TIPO),
                        pds::posto(chiave, pds::mtele::MT_TIPO),
                        pds::mtele::MT_TIPO.lunghezza) != 0 ||
            pds::intero(r.data(), pds::mtele::MT_ANNO) != anno ||
            pds::intero(r.data(), pds::mtele::MT_MESE) != mese ||
            std::memcmp(pds::posto(r.data(), pds::mtele::MT_POSIZIONE),
                        pds::posto(chiave, pds::mtele::MT_POSIZIONE), 10) != 0 ||
            std::memcmp(pds::posto(r.data(), pds::mtele::MT_LAVORATORE), lavoratore, 16) != 0)
            break;
        if (*pds::posto(r.data(), pds::mtele::MT_OPZIONE_N) == 'S') continue;
        const char lettera = r[1];
        // All three records must be found before any payslip is read. The buffers are reused from
        // one turn to the next, so going on after a failed read could add amounts of the previous
        // record.
        if (fnAccessoRecordTeleR(numeroAzienda, r.data(), teleR.data(), lettera, ACCESSO_LEGGI) !=
                0 ||
            fnAccessoRecordTeleR2(numeroAzienda, r.data(), teleR2.data(), lettera, ACCESSO_LEGGI) !=
                0 ||
            fnAccessoRecordTeleP(numeroAzienda, r.data(), teleP.data(), lettera, ACCESSO_LEGGI) !=
                0)
            continue;
        // A new context for each mtele record starts with `contata` false, so a payslip counted
        // for one record does not bring in the totals of the next.
        Contesto c{parametri, r.data(),          teleR.data(), false,     lavoro,
                   azienda,   datiSupplementari, codice,       dipendente};
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "ABCIL", 0, mese, 32,
                                                           0, 0, fnBaseContributivaBusta, &c);
        // The payslip functions set `contata` before they add anything, so a record skipped here
        // has left `lavoro` untouched.
        if (!c.contata) continue;

        // The total is the tele_r contribution, the four tele_p amounts and the coded items: 300,
        // then 10, 0, 5 and 0, then items of 20 give 335. It is added once per worker record, not
        // per payslip, which is why it stays outside the walk.
        Dec contributi = pds::dec(teleR.data(), pds::tele_r::TR_CONTRIBUTO);
        for (const pds::Campo* campo : TP_CONTRIBUTI)
            contributi += pds::dec(teleP.data(), *campo);
        char voci[7];
        Dec::daIntero(0).salva(voci, 7);
        fnTotaleVociTeleRV_NC(numeroAzienda, anno, mese,
                              pds::posto(r.data(), pds::mtele::MT_POSIZIONE), lavoratore,
                              pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO),
                              pds::intero(teleR.data(), pds::tele_r::TR_PROGRESSIVO_2), voci);
        aggiungi(lavoro, pds::tele_da::TDADETCONTOT, contributi + Dec::carica(voci, 7));
        for (const pds::Campo* quota : TR2_QUOTE)
            aggiungi(lavoro, pds::tele_da::TDADETCONDIP, pds::dec(teleR2.data(), *quota));
        // The amount to total is named by its offset in the tele_s record, and the result goes
        // straight to its field in `lavoro`. The two progressives, one from mtele and one from
        // tele_r, tie the search to this worker record.
        const int32_t offsetSezioni[] = {pds::tele_s::TS_IMPORTO_G.offset};
        fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetSezioni, numeroAzienda, 'C', anno,
                                    mese, pds::posto(r.data(), pds::mtele::MT_POSIZIONE),
                                    lavoratore, pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO),
                                    pds::intero(teleR.data(), pds::tele_r::TR_PROGRESSIVO_2),
                                    pds::posto(lavoro, pds::tele_da::TDADETMISCOMP), 0, 0);
        fnTotaleAltriIncentiviTeleRil(numeroAzienda, r.data(), numero, codice,
                                      pds::posto(lavoro, pds::tele_da::TDADETALTINC));
        char uno[7];
        Dec::daIntero(1).salva(uno, 7);
        // The mark is set under the year and month of the parameters, while the amounts were read
        // under those of `chiave`. The two can differ when an earlier month is worked out, so they
        // are not interchangeable.
        fnMarcaCodiceTeleRil(numeroAzienda, pds::intero(parametri, pds::parametri::PAR_ANNO),
                             pds::intero(parametri, pds::parametri::PAR_MESE),
                             pds::posto(chiave, pds::mtele::MT_POSIZIONE), numero, codice, uno);
        // Raised once at least one worker record has been counted and never cleared here, so the
        // caller must set it to 0 beforehand if it wants the answer for this call alone.
        if (qualificato != nullptr) *qualificato = 1;
    }
}

}  // namespace kal::filing
