/*
 * Computes one-off contribution items from the payslips of earlier months and posts them for a
 * worker. Both steps go the same way: test the period of the worker record, read the
 * qualification, decide whether the worker qualifies, total the earlier payslips, find the rates,
 * then post total x rate. The cheap tests come first, so the payslips are walked only for a worker
 * who can get an item. The total is passed as a 7-byte decimal to which the totalling functions
 * add, so the caller must start it at a valid zero.
 */
#include "filing_engine/posting/apprendisti_m20x.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_dm10_periodo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace tq = pds::tabqu;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DEC = 7;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;

Dec dec(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

bool isGenereAB(char g) {
    return g == 'A' || g == 'B';
}
bool isGenereCIL(char g) {
    return g == 'C' || g == 'I' || g == 'L';
}

bool categoriaWR(const char* qualifica) {
    return pds::lettera(qualifica, tq::TQ_TIPO_LAVORATORE) == 'W' ||
           pds::lettera(qualifica, tq::TQ_TIPO_LAVORATORE) == 'R';
}
bool categoriaApprendisti(const char* categoria) {
    return std::memcmp(categoria, "PB", 2) == 0 || std::memcmp(categoria, "M1", 2) == 0;
}

// The qualification of the employee record and the category code of the payslip.
bool leggiQualificaDipendente(const char* dipendente, const char* busta, char* qualifica,
                              char* categoria) {
    const int codice = pds::intero(dipendente, pds::dip::DIP_QUALIFICA);
    pds::setIntero(qualifica, tq::TQ_CODICE, codice);
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_QUALIFICHE,
                                            "/usr/pag/base/tabqu", qualifica, 1) != 1)
        return false;
    // Blanks stand for payslip data that cannot be read: the buffer is refilled after a failed
    // read, so the category is chosen against a blank payslip code and not against leftovers.
    std::vector<char> altriDati(LUNGHEZZA_RECORD, ' ');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        std::memset(altriDati.data(), ' ', altriDati.size());
    sbCodiceOPredefinito(pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
                         pds::posto(altriDati.data(), pds::abuste::AB_CATEGORIA), categoria);
    return true;
}

// The payslip's contribution base and the qualification record of its period; false when the
// payslip is of another kind or its qualification cannot be read.
bool imponibileEQualifica(const char* busta, char* qualifica, Dec* imponibile) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (!isGenereAB(genere) && !isGenereCIL(genere)) return false;
    // Adjustment data is read only for kinds 'A' and 'B'; for 'C', 'I' and 'L', or when the read
    // fails, the qualification is prepared with a null pointer. The base depends on the kind too:
    // those three take it from the termination amount.
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, 0);
    const bool conConguaglio =
        isGenereAB(genere) && labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                                  busta, conguaglio.data(), labor::files::MODO_LEGGI, 0) == 0;
    if (fnPreparaDatiQualifica(busta, conConguaglio ? conguaglio.data() : nullptr, qualifica) != 1)
        return false;
    *imponibile = pds::dec(
        busta, isGenereAB(genere) ? bu::BU_IMPONIBILE_CONTRIBUTI : bu::BU_IMPORTO_CESSAZIONE);
    return true;
}

// The two rates of the rate record in force at the payslip's date; false when there is none.
bool aliquoteDecorrenza(const char* qualifica, const char* busta, const pds::Campo& primaAliquota,
                        const pds::Campo& secondaAliquota, Dec* prima, Dec* seconda) {
    const char* data = pds::posto(
        busta, isGenereCIL(pds::lettera(busta, bu::BU_GENERE)) ? bu::BU_DATA_CIL : bu::BU_DATA);
    std::vector<char> aliquote(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, 0);
    if (labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(qualifica, tq::TQ_SETTORE),
                                              pds::intero(qualifica, tq::TQ_FASCIA), data,
                                              aliquote.data()) < 0)
        return false;
    *prima = pds::dec(aliquote.data(), primaAliquota);
    *seconda = pds::dec(aliquote.data(), secondaAliquota);
    return true;
}

// total x rate / 100, to the cent.
Dec quota(Dec totale, Dec aliquota) {
    // Both factors are scaled, so their product carries the scale twice: dividing by SCALA x 100
    // takes away one scale and the percent. 1,234.56 at 0.9 gives 11.11104, then 11.11.
    return Dec::daScalato(core::dividiArrotondando(totale.scalato() * aliquota.scalato(),
                                                   Dec::SCALA * 100,
                                                   core::ModoArrotondamento::Vicino))
        .arrotondato(2);
}

// Posts the item; true when something was written.
bool posta(const char* parametri, const char* mtele, const char* qualifica, const char* codice,
           Dec imponibile, Dec importo, Dec aggiuntivo) {
    // The set-up call comes first because the item's own fields are written over what it leaves.
    // The code is copied as 4 characters without a terminator, and a posting result of 0 or below
    // counts as not written.
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    imponibile.salva(voce.Imponibile, LUNGHEZZA_DEC);
    importo.salva(voce.Importo, LUNGHEZZA_DEC);
    aggiuntivo.salva(voce.ImportoAggiuntivo, LUNGHEZZA_DEC);
    return fnPostaVoceDM10(&voce) > 0;
}

// Whether the worker record is of the step's month or of the month after: outside them the step
// has nothing to do, whatever the worker's qualification.
bool periodoDelPasso(const char* mtele, int anno, int mese) {
    // The year must match too, so the month after is found only within the same year: February
    // 2016 accepts 2/2016 and 3/2016, July 2018 accepts 7/2018 and 8/2018.
    const int meseRecord = pds::intero(mtele, pds::mtele::MT_MESE);
    return pds::intero(mtele, pds::mtele::MT_ANNO) == anno &&
           (meseRecord == mese || meseRecord == mese + 1);
}

// Whether the worker record is of the step's month, or of the month after when the step's month
// carried no item.
bool meseDelPasso(const char* parametri, const char* mtele, int anno, int mese) {
    if (!periodoDelPasso(mtele, anno, mese)) return false;
    // The step's own month passes without a search; in the month after, the items of `mese` are
    // looked up first, so that they are not posted in both months.
    if (pds::intero(mtele, pds::mtele::MT_MESE) == mese) return true;
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    return fnEsisteCodiceM201_M202(&voce, mese) == 0;
}

// What the payslip visitor needs between calls: the employee record, borrowed from the caller, and
// the running total.
struct Accumulo2018 {
    const char* dipendente;
    Dec totale;
};

// Handed to the payslip reader as its callback. It returns 1 on every path, so a payslip that adds
// nothing is answered like a counted one.
int visitaBusta2018(char* busta, void* dati) {
    auto* accumulo = static_cast<Accumulo2018*>(dati);
    std::vector<char> qualifica(LUNGHEZZA_RECORD, ' ');
    Dec imponibile;
    if (!imponibileEQualifica(busta, qualifica.data(), &imponibile)) return 1;
    // The employee's category holds unless a kind 'A' or 'B' payslip has readable additional data,
    // whose category then replaces it. A worker whose category changed is thus judged payslip by
    // payslip.
    char categoria[2];
    std::memcpy(categoria, pds::posto(accumulo->dipendente, pds::dip::DIP_CATEGORIA), 2);
    if (isGenereAB(pds::lettera(busta, bu::BU_GENERE))) {
        std::vector<char> altriDati(LUNGHEZZA_RECORD, ' ');
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                        labor::files::MODO_LEGGI, 0) == 0)
            std::memcpy(categoria, pds::posto(altriDati.data(), pds::abuste::AB_CATEGORIA), 2);
    }
    if (categoriaWR(qualifica.data()) || categoriaApprendisti(categoria))
        accumulo->totale += imponibile;
    return 1;
}

}  // namespace

// Only a result of 1 for "M201" ends the test; otherwise the result for "M202" is returned as it
// is.
int fnEsisteCodiceM201_M202(const VoceDM10* voce, int mese) {
    if (fnEsisteVoceDM10Periodo(voce, mese, voce->Anno, "M201") == 1) return 1;
    return fnEsisteVoceDM10Periodo(voce, mese, voce->Anno, "M202");
}

void sbTotaleBusteApprendisti2015(const char* dipendente, char* totale) {
    isam::ArchivioAperto archivio("buste", 'r', 'm');
    // When the archive cannot be opened `totale` keeps its value; the February step starts it at
    // zero and so posts nothing.
    if (!archivio) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      archivio.errore());
        base::errdisp(99, testo);
        return;
    }
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    // The key starts at month 9 and the loop ends when record type, year or employee changes, so
    // September to December are covered with no test on the month. A payslip of a kind without a
    // base is skipped and does not end the loop.
    impostaChiaveBusta(r.data(), 2015, numero, 9, 'A', 0);
    Dec somma = dec(totale);
    std::vector<char> qualifica(LUNGHEZZA_RECORD, ' ');
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != 2015 ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != numero)
            break;
        // Blanked for each payslip, so that no field of the preceding qualification survives into
        // this one.
        std::memset(qualifica.data(), ' ', qualifica.size());
        Dec imponibile;
        if (imponibileEQualifica(r.data(), qualifica.data(), &imponibile) &&
            categoriaWR(qualifica.data()))
            somma += imponibile;
    }
    somma.salva(totale, LUNGHEZZA_DEC);
}

void sbTotaleBusteApprendisti2018(const char* dipendente, char* totale) {
    // The accumulator starts from the caller's total and lives on this stack frame; the reader
    // fills it through `visitaBusta2018`, and the sum is written back after the reader returns.
    Accumulo2018 accumulo{dipendente, dec(totale)};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        2018, 1, pds::intero(dipendente, pds::dip::DIP_NUMERO), "ABCIL", 0, 6, 32, 0, 0,
        visitaBusta2018, &accumulo);
    accumulo.totale.salva(totale, LUNGHEZZA_DEC);
}

int fnCodiciApprendistiFebbraio2016(const char* parametri, const char* mtele,
                                    const char* /*azienda*/, const char* dipendente,
                                    const char* datiSupplementari, const char* busta) {
    if (!periodoDelPasso(mtele, 2016, 2)) return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, ' ');
    char categoria[2];
    if (!leggiQualificaDipendente(dipendente, busta, qualifica.data(), categoria)) return 0;
    const char* q = qualifica.data();
    const int chiave = pds::intero(q, tq::TQ_SETTORE);
    const int tipo = pds::intero(q, tq::TQ_FASCIA);
    const Dec propria = pds::dec(datiSupplementari, pds::dipa::DA_ALIQUOTA_APPRENDISTI);
    // Three ways in: an apprentice, e.g. `chiave` 95, `tipo` 3, code "A1" and category "PB"; a 'W'
    // or 'R' worker with `chiave` 98 and `tipo` 1 to 9; or a rate of the employee's own, which is
    // enough by itself.
    const bool apprendista = (pds::inizia(q, tq::TQ_70, "A1") || pds::inizia(q, tq::TQ_70, "A2")) &&
                             categoriaApprendisti(categoria) && chiave >= 93 && chiave <= 97 &&
                             tipo >= 1 && tipo <= 7;
    const bool assimilato = categoriaWR(q) && chiave == 98 && tipo >= 1 && tipo <= 9;
    if (!apprendista && !assimilato && propria.zero()) return 0;
    if (!meseDelPasso(parametri, mtele, 2016, 2)) return 0;

    char campo[LUNGHEZZA_DEC];
    Dec::daIntero(0).salva(campo, LUNGHEZZA_DEC);
    sbTotaleBusteApprendisti2015(dipendente, campo);
    const Dec totale = dec(campo);
    if (totale.zero()) return 0;

    Dec prima, seconda;
    // An own rate replaces the rate record and leads to a single item: on 10,000.00 a rate of 0.9
    // gives "M202" of 90.00, while 1.5 gives "M201" of 150.00. Without one, the rate record can
    // yield both items.
    if (!propria.zero()) {
        if (propria == *Dec::daTesto("0.9"))
            seconda = propria;
        else
            prima = propria;
    } else if (!aliquoteDecorrenza(q, busta, pds::idsett::IS_ALIQUOTA_118,
                                   pds::idsett::IS_ALIQUOTA_126, &prima, &seconda)) {
        return 0;
    }

    int esito = 0;
    // The two items are independent: a zero or failed "M201" does not stop "M202", and one written
    // item is enough for 1.
    if (!prima.zero()) {
        const Dec importo = quota(totale, prima);
        if (!importo.zero() && posta(parametri, mtele, q, "M201", totale, importo, Dec()))
            esito = 1;
    }
    // With `chiave` 98 the even types 2 to 8 get no "M202", even when the second rate is not zero.
    const bool senzaM202 = chiave == 98 && (tipo == 2 || tipo == 4 || tipo == 6 || tipo == 8);
    if (!seconda.zero() && !senzaM202) {
        const Dec importo = quota(totale, seconda);
        if (!importo.zero() && posta(parametri, mtele, q, "M202", totale, importo, Dec()))
            esito = 1;
    }
    return esito;
}

int fnCodiciApprendistiLuglio2018(const char* parametri, const char* mtele, const char* /*azienda*/,
                                  const char* dipendente, const char* datiSupplementari,
                                  const char* busta) {
    if (!periodoDelPasso(mtele, 2018, 7)) return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, ' ');
    char categoria[2];
    if (!leggiQualificaDipendente(dipendente, busta, qualifica.data(), categoria)) return 0;
    const char* q = qualifica.data();
    const int chiave = pds::intero(q, tq::TQ_SETTORE);
    const int tipo = pds::intero(q, tq::TQ_FASCIA);
    const bool apprendista = (pds::inizia(q, tq::TQ_70, "A1") || pds::inizia(q, tq::TQ_70, "A2")) &&
                             categoriaApprendisti(categoria) && (chiave == 121 || chiave == 122) &&
                             tipo >= 1 && tipo <= 7;
    const bool assimilato = categoriaWR(q) && chiave == 98 && (tipo == 11 || tipo == 12);
    // Unlike in February 2016, an own rate counts only when it is exactly 0.9, and it merely
    // admits the worker: the rates below still come from the rate record.
    const bool propria =
        pds::dec(datiSupplementari, pds::dipa::DA_ALIQUOTA_APPRENDISTI) == *Dec::daTesto("0.9");
    if (!apprendista && !assimilato && !propria) return 0;
    if (!meseDelPasso(parametri, mtele, 2018, 7)) return 0;

    char campo[LUNGHEZZA_DEC];
    Dec::daIntero(0).salva(campo, LUNGHEZZA_DEC);
    sbTotaleBusteApprendisti2018(dipendente, campo);
    const Dec totale = dec(campo);
    if (totale.zero()) return 0;

    Dec prima, seconda;
    // Here both rates feed one item: on 20,000.00, rates of 0.9 and 0.3 post "M202" with amount
    // 180.00 and additional amount 60.00. A zero first rate or amount ends the step, whatever the
    // second is.
    if (!aliquoteDecorrenza(q, busta, pds::idsett::IS_ALIQUOTA_126,
                            pds::idsett::IS_ALIQUOTA_CIGS_DIPENDENTE, &prima, &seconda))
        return 0;
    if (prima.zero()) return 0;
    const Dec importo = quota(totale, prima);
    if (importo.zero()) return 0;
    return posta(parametri, mtele, q, "M202", totale, importo, quota(totale, seconda)) ? 1 : 0;
}

}  // namespace kal::filing
