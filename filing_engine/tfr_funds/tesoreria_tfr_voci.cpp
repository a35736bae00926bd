/*
 * Turns the severance-pay fields of a payslip into treasury-fund totals and postings, reads posted
 * amounts back, and notes the companies whose substitute-tax computation is still due. The payslip
 * path works out one fund amount, adds it to the worker's running totals in the tele_p record,
 * posts it, and then stores it in the payslip. For a December settlement it first looks up what
 * November's record carried. The reading path sums "PF30" from the reconciliation archive, taking
 * its columns from the code's type. The note path shares no state with the other two: it compares
 * the month of the run with each company's accrual records.
 */
#include "filing_engine/tfr_funds/tesoreria_tfr_voci.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/tfr_funds/scansioni_accantonamento_tfr.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace tp = pds::tele_p;
namespace ril = pds::tele_ril;

constexpr int LUNGHEZZA_BUSTA = 2048;
constexpr int LUNGHEZZA_MTELE = 2048;

constexpr int LUNGHEZZA_LAVORATORE = 16;

constexpr int LUNGHEZZA_NOME = 66;

// Adds to what the field already holds, so several payslips of one worker build up in the same
// record; the record must therefore hold valid decimals on entry.
void aggiungi(char* r, const pds::Campo& campo, Dec v) {
    pds::setDec(r, campo, pds::dec(r, campo) + v);
}

void posta(const char* parametri, const char* codice, Dec importo) {
    char campo[7];
    importo.salva(campo, 7);
    fnAggiornaRilSal(parametri, codice, campo, nullptr);
}

// The "PC" amount at 530 of the worker's November: the part of the year's "PF30" that an
// earlier declaration already carried.
Dec pf30Novembre(int azienda, int anno, const char* teleP) {
    std::vector<char> mtele(LUNGHEZZA_MTELE, ' ');
    // The extra zero byte ends the string, since the 16-byte worker key has no terminator inside
    // the record.
    char lavoratore[LUNGHEZZA_LAVORATORE + 1] = {};
    std::memcpy(lavoratore, pds::posto(teleP, tp::TP_LAVORATORE), LUNGHEZZA_LAVORATORE);
    // The declaration record found here is what the tele_p lookup below starts from; when either
    // record is missing, nothing was carried and the result is zero.
    if (fnCercaRecordMteleDC(azienda, anno, 11, nullptr, lavoratore, 1, mtele.data()) != 1)
        return Dec();
    std::vector<char> pc(static_cast<std::size_t>(tp::tracciatoC.lunghezza), ' ');
    if (fnEsisteRecordTeleP(azienda, mtele.data(), pc.data()) != 1) return Dec();
    const Dec v = pds::dec(pc.data(), tp::TP_PF30);
    // A negative amount counts as nothing, so the caller, which subtracts this result, can lower
    // "PF30" but never raise it.
    return v.segno() > 0 ? v : Dec();
}

}  // namespace

int fnPostaFondoTesoreriaBusta(const char* parametri, const char*, char* busta, char* teleP) {
    Dec f;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == 'C' || genere == 'I') {
        const Dec lordo = pds::dec(busta, bu::BU_TFR_LORDO),
                  accantonato = pds::dec(busta, bu::BU_TFR_ACCANTONATO);
        const Dec giaConteggiato = pds::dec(busta, bu::BU_TFR_LIQUIDATO) + accantonato;
        if ((lordo - accantonato).segno() > 0 && lordo > giaConteggiato) {
            Dec g = lordo - giaConteggiato;
            // The amount is capped by two fund fields of the payslip. With gross 1000, set aside
            // 200 and paid out 300, 500 is accounted for and 500 is left; if the two fields give
            // 250 + 150, the fund amount is 400.
            const Dec tetto =
                pds::dec(busta, bu::BU_FONDO_1623) + pds::dec(busta, bu::BU_FONDO_1428);
            if (g > tetto) g = tetto;
            if (g.segno() > 0) f = g;
        }
        // The two kinds differ only in where the amount goes. It may be zero here, and is added
        // and posted all the same.
        if (genere == 'I') {
            aggiungi(teleP, tp::TP_PA10, f);
            posta(parametri, "PA10", f);
        } else {
            aggiungi(teleP, tp::TP_PF10, f);
            posta(parametri, "PF10", f);
        }
    } else if (genere == 'L') {
        // The settlement amount is a plain sum with no cap or floor: fields of 100, 50, 10, 5 and
        // 5 less 20 give 150. It stays zero when the flag is 'S' or when both 1414 and 1428 are
        // zero.
        if (*pds::posto(busta, bu::BU_FLAG_780) != 'S' &&
            (!pds::dec(busta, bu::BU_FONDO_1414).zero() ||
             !pds::dec(busta, bu::BU_FONDO_1428).zero()))
            f = pds::dec(busta, bu::BU_FONDO_1623) + pds::dec(busta, bu::BU_FONDO_1428) +
                pds::dec(busta, bu::BU_FONDO_1637) + pds::dec(busta, bu::BU_FONDO_1981) +
                pds::dec(busta, bu::BU_FONDO_2006) - pds::dec(busta, bu::BU_FONDO_1651);
        aggiungi(teleP, tp::TP_TFR_CARTA,
                 pds::dec(busta, bu::BU_FONDO_1637) + pds::dec(busta, bu::BU_FONDO_1981) +
                     pds::dec(busta, bu::BU_FONDO_2006));
        aggiungi(teleP, tp::TP_PF30, pds::dec(busta, bu::BU_FONDO_1651));
        // This must come before the posting of "PF30", which takes the field's total: with 80 in
        // the field and 30 carried by November, 50 is posted.
        if (pds::intero(busta, bu::BU_MESE) == 12)
            aggiungi(
                teleP, tp::TP_PF30,
                -pf30Novembre(aziendaParametri(parametri), pds::intero(busta, bu::BU_ANNO), teleP));
        posta(parametri, "PF30", pds::dec(teleP, tp::TP_PF30));
        aggiungi(teleP, tp::TP_PF10, f);
        posta(parametri, "PF10", f);
    }
    // Set for each kind, so a payslip of a kind not handled above gets a zero here.
    pds::setDec(busta, bu::BU_IMPORTO_FONDO_TESORERIA, f);

    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (buste) {
        std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
        // The archive's record length may differ from the payslip's 2,048 bytes; copying the
        // smaller of the two keeps both buffers within bounds.
        std::memcpy(r.data(), busta, std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
        if (buste.riscrivi(r) != 0) {
            base::errdisp(99, fmt::format("Azienda: {} - Errore <{}> in scrittura archivio: buste",
                                          aziendaParametri(parametri), buste.errore())
                                  .c_str());
            return -1;
        }
    }
    // These are the worker's totals, not this payslip's amounts: 0 is also returned when only an
    // earlier payslip filled one of them.
    for (const pds::Campo* c : {&tp::TP_TFR_CARTA, &tp::TP_PF30, &tp::TP_PF10, &tp::TP_PA10})
        if (!pds::dec(teleP, *c).zero()) return 0;
    return 1;
}

int fnSommaPF30TeleRil(int azienda, int dipendente, int anno, int mese, char* totale) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    std::memset(voce.RecordCodice, ' ', sizeof voce.RecordCodice);
    std::memcpy(voce.Codice, "PF30", 4);
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 0) return 0;
    // The code's type decides which pair of repeated fields is searched. Codes and amounts must
    // come from the same pair, because they are matched by index.
    const bool debito = *pds::posto(voce.RecordCodice, pds::codm10::CDM_TIPO) == 'D';
    const pds::Campo& codici = debito ? ril::RIL_CODICE_DEBITO : ril::RIL_CODICE;
    const pds::Campo& importi = debito ? ril::RIL_IMPORTO_DEBITO : ril::RIL_IMPORTO;

    const std::string percorso = fmt::format("/usr/lav/{:04d}/tele_ril", azienda);
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: {}", a.errore(), percorso).c_str());
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    // Type, year and month place the read at the start of the month; the rest of the record stays
    // zero.
    pds::setLettera(r, ril::RIL_TIPO, 'A');
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    int trovato = 0;
    Dec somma;
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::lettera(r, ril::RIL_TIPO) != 'A' || pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese)
            break;
        // Another employee's record is passed over rather than taken as the end, so the whole
        // month is read; only a change of type, year or month stops the loop.
        if (pds::intero(r.data(), ril::RIL_DIPENDENTE) != dipendente) continue;
        for (int i = 0; i < codici.ripetizioni; ++i) {
            if (!pds::inizia(r.data(), codici, "PF30", i)) continue;
            // The code alone makes it found, even with a zero amount, so the result 1 does not
            // mean that the sum is other than zero.
            trovato = 1;
            somma += pds::dec(r.data(), importi, i);
        }
    }
    // The caller's total is added to, not replaced, so it must hold a valid decimal beforehand;
    // without any "PF30" it is left as it was.
    if (trovato && totale != nullptr) (Dec::carica(totale, 7) + somma).salva(totale, 7);
    return trovato;
}

void PAG_fnImpostaSostitutivaTFR_Definitivo(char* parametri, int numeroAziende,
                                            const char* percorsoLista) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    std::vector<char> unica(pds::MAX_LUNGHEZZA_RECORD, 0);
    std::vector<char> ditta(static_cast<std::size_t>(pds::ditte::tracciato.lunghezza), ' ');
    std::vector<char> accantonamento(static_cast<std::size_t>(pds::acctfr::tracciato.lunghezza));
    for (int i = 0; i < numeroAziende; ++i) {
        const int azienda = labor::svc1::fnGestDittaW32(2, i, percorsoLista);
        // The caller's parameters are changed and not restored: after the loop they hold the last
        // company of the list.
        pds::setIntero(parametri, pds::parametri::PAR_AZIENDA, azienda);
        // The record read is not used further; the read serves to skip a company that has none.
        if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) continue;
        if (fnLeggiAziendaArea(azienda, ditta.data(), "pag", "ditte", 0) != 0) continue;
        if (*pds::posto(ditta.data(), pds::ditte::DT_FONDO_TESORERIA) != 'S') continue;
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, anno, nullptr);

        namespace at = pds::acctfr;
        auto meseDi = [&](const pds::Campo& c) { return pds::intero(accantonamento.data(), c); };
        bool saldo, acconto;
        // The balance belongs to the previous year's accrual record and the advance to the current
        // year's. Without a record, January and November apply.
        if (fnLeggiAccantonamentoTFR(anno - 1, accantonamento.data(), azienda) != 0) {
            saldo = mese == 1;
        } else {
            const int m = meseDi(at::AT_MESE_SALDO);
            // A recorded month replaces January: with month 2 and no 'X', a February run gives the
            // note and a January run does not. With month 0 the 'X' is not looked at.
            saldo =
                (m == 0 && mese == 1) ||
                (*pds::posto(accantonamento.data(), at::AT_SALDO_DEFINITIVO) != 'X' && mese == m);
        }
        // This read reuses the buffer of the previous year, so the balance has to be decided
        // before it.
        if (fnLeggiAccantonamentoTFR(anno, accantonamento.data(), azienda) != 0) {
            acconto = mese == 11;
        } else {
            const int m = meseDi(at::AT_MESE_ACCONTO);
            acconto =
                (m == 0 && mese == 11) ||
                (*pds::posto(accantonamento.data(), at::AT_ACCONTO_DEFINITIVO) != 'X' && mese == m);
        }
        if (!saldo && !acconto) continue;

        char nome[LUNGHEZZA_NOME + 1] = {};
        base::FieldCat(pds::posto(ditta.data(), pds::ditte::DT_RAGIONE_SOCIALE),
                       pds::ditte::DT_RAGIONE_SOCIALE.lunghezza,
                       pds::posto(ditta.data(), pds::ditte::DT_RAGIONE_SOCIALE_2),
                       pds::ditte::DT_RAGIONE_SOCIALE_2.lunghezza, nome, LUNGHEZZA_NOME);
        // Drops the trailing blanks so that the comma in the text follows the name directly; a
        // name of blanks alone becomes empty.
        int fine = LUNGHEZZA_NOME;
        while (fine > 0 && nome[fine - 1] == ' ')
            --fine;
        nome[fine] = '\0';
        // When both are due in the same month, the text names the balance.
        const std::string testo = fmt::format(
            "L'azienda {:04d} {}, risulta soggetta al versamento del TFR al fondo tesoreria "
            "INPS, prima di eseguire il calcolo della denuncia Uniemens occorre eseguire, in "
            "definitivo, il calcolo {} imposta sostitutiva TFR per il riporto dell'eventuale "
            "imposta da versare al fondo tesoreria.",
            azienda, nome, saldo ? "del saldo" : "dell'acconto");
        labor::commonsvc1::KalLog(0, 0, 0, 4, testo.c_str(), "");
    }
}

}  // namespace kal::filing
