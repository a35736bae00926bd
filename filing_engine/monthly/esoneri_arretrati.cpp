/*
 * Works out an exemption for a given month and posts it as a coded item of tele_rv. The taxable
 * base is summed from tele_r and tele_p, a percentage of it is rounded, and the amount is capped
 * by the allowance still left: the lowest among the limit in the supplementary data and the
 * remainders stored in existing "KC" items. The new item holds its own remainder at the offset
 * where that search reads it. Amounts travel as 7-byte decimal fields.
 */
#include "filing_engine/monthly/esoneri_arretrati.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/company/aggiorna_ril_sal.hpp"
#include "filing_engine/company/voci_informative_tele_rv.hpp"
#include "filing_engine/monthly/esoneri_gruppi.hpp"
#include "filing_engine/monthly/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int LAYOUT_VOCE = 36;

constexpr int LAV_POSIZIONE = 6;
constexpr int LAV_CODICE_LAVORATORE = 16;
constexpr int LAV_PROGRESSIVO = 32;
constexpr int TR_IMPONIBILE = 82;
constexpr int TP_IMPONIBILE = 735;
constexpr int TP_SPETTACOLO[] = {1224, 1245, 1266};
constexpr int SUP_DATA_ASSUNZIONE = pds::dipa::DA_DATA_ASSUNZIONE.offset;
constexpr int SUP_LIMITE = 1361;
constexpr int SUP_CODICE = pds::dipa::DA_CODICE_ESONERO.offset;

// Coded items.
constexpr int VO_BASE = 38;
constexpr int VO_RESTANTE = 61;
constexpr int VO_IMPORTO = 147;
constexpr int VO_MESE_RIF = 231;
constexpr int VO_ANNO_RIF = 270;
constexpr int VO_CODICE = 454;
constexpr int VO_IDENTIFICATIVO = 458;

Dec importo(const char* r, int offset) {
    return Dec::carica(r + offset, LD);
}

// The remaining allowance of the latest "KC" item of the code among the items of a worker record
// (position, worker code, its two integers) of a month; false when it has none.
bool restanteVoci(int azienda, int anno, int mese, const char* posizione, const char* lavoratore,
                  int primo, int secondo, const char* codice, Dec* restante) {
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd < 0) return false;
    std::vector<char> r(512, '\0');
    std::memcpy(r.data(), "KC", 2);
    core::salvaInt16(r.data() + 2, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + 4, static_cast<int16_t>(anno));
    std::memcpy(r.data() + 6, posizione, 10);
    std::memcpy(r.data() + 16, lavoratore, 16);
    // The first 32 bytes, up to the end of the worker code, select the items. They are copied
    // because each read overwrites `r`, and the loop stops at the first record that differs there,
    // so it relies on reading in key order.
    const std::vector<char> chiave(r.begin(), r.begin() + 32);
    bool trovata = false;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), chiave.data(), 32) == 0;
         rc = isam::isamrn(fd, r.data(), 0)) {
        // Items with another pair of integers share the same 32 bytes, so they are skipped and not
        // taken as the end of the scan.
        if (core::caricaInt16(r.data() + 32) != primo ||
            core::caricaInt16(r.data() + 34) != secondo)
            continue;
        if (std::memcmp(r.data() + VO_CODICE, codice, 4) != 0) continue;
        trovata = true;
        *restante = importo(r.data(), VO_RESTANTE);
    }
    isam::isamcl(fd);
    return trovata;
}

void abbassa(Dec* limite, Dec valore) {
    if (valore < *limite) *limite = valore;
}

}  // namespace

// Adds to what `totale` already holds, so the caller must store a valid zero before the first
// record; several records can then be chained through it. Without tele_p the tele_r amount counts
// alone. For the workers recognised by fnIsTipoLavoratoreSportSpettacolo the three TP_SPETTACOLO
// amounts replace the single tele_p one, they do not add to it.
void sbSommaImponibileEsonero(const char* mtele, const char* teleR, const char* teleP,
                              char* totale) {
    if (totale == nullptr || teleR == nullptr) return;
    Dec somma = Dec::carica(totale, LD) + importo(teleR, TR_IMPONIBILE);
    if (teleP != nullptr) {
        if (mtele != nullptr && fnIsTipoLavoratoreSportSpettacolo(mtele) != 0) {
            for (int offset : TP_SPETTACOLO)
                somma += importo(teleP, offset);
        } else {
            somma += importo(teleP, TP_IMPONIBILE);
        }
    }
    somma.salva(totale, LD);
}

// `limite` is input and output: it enters as the starting cap and can only go down. The search
// covers the earlier months, then the worker's other records of the month itself, and last the
// record in hand, whose position comes straight from `mtele`. With no item found the cap is saved
// back unchanged. A cap of 3,000 with remainders of 1,200 and 900 comes back as 900.
void fnMinimoResiduoEsonero(const char* parametri, const char* mtele, int mese, int anno,
                            const char* codice, char* limite) {
    if (parametri == nullptr || mtele == nullptr || codice == nullptr || limite == nullptr) return;
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const char* lavoratore = mtele + LAV_CODICE_LAVORATORE;
    const int proprio = core::caricaInt16(mtele + LAV_PROGRESSIVO);
    Dec minimo = Dec::carica(limite, LD);
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    Dec restante;
    int m = mese, a = anno;
    sbMeseAnnoPrecedente(m, a, &m, &a);
    // Year and month become one month count, so the walk back ends with September 2023: 2023 * 12
    // + 9 passes the test, August does not.
    while (a * 12 + m > 2023 * 12 + 8) {
        bool ultimoConCodice = false;
        for (int p = 1;
             fnCercaRecordMteleDC(azienda, a, m, nullptr, lavoratore, p, record.data()) == 1; ++p) {
            // The flag is overwritten for each progressive, so what ends the walk is the code on
            // the month's last record. Remainders seen on the other records have lowered the
            // minimum already.
            ultimoConCodice = restanteVoci(azienda, a, m, record.data() + LAV_POSIZIONE, lavoratore,
                                           p, 1, codice, &restante);
            if (ultimoConCodice) abbassa(&minimo, restante);
        }
        if (ultimoConCodice) break;
        sbMeseAnnoPrecedente(m, a, &m, &a);
    }
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, record.data()) == 1;
         ++p) {
        if (p == proprio) continue;
        if (restanteVoci(azienda, anno, mese, record.data() + LAV_POSIZIONE, lavoratore, p, 1,
                         codice, &restante))
            abbassa(&minimo, restante);
    }
    if (restanteVoci(azienda, anno, mese, mtele + LAV_POSIZIONE, lavoratore, proprio, 1, codice,
                     &restante))
        abbassa(&minimo, restante);
    minimo.salva(limite, LD);
}

// Returns 0 when there is nothing to post (a null argument, a zero base, a zero amount, no
// allowance left), otherwise the outcome of fnAggiornaVoceTeleRV. With `modo` 1 the base covers
// the worker's records of the month whose tele_r can be read; otherwise it covers `mtele` with the
// tele_r passed in.
int fnPostaEsoneroArretratoTeleRV(const char* parametri, const char* mtele, const char* teleR,
                                  const char* datiSupplementari, int mese, int anno, int modo) {
    if (parametri == nullptr || mtele == nullptr || teleR == nullptr ||
        datiSupplementari == nullptr)
        return 0;
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    char totale[LD];
    Dec{}.salva(totale, LD);
    std::vector<char> teleP(LUNGHEZZA_RECORD, '\0');
    if (modo == 1) {
        std::vector<char> record(LUNGHEZZA_RECORD, '\0');
        std::vector<char> suoTeleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
        for (int p = 1; fnCercaRecordMteleDC(azienda, anno, mese, nullptr,
                                             mtele + LAV_CODICE_LAVORATORE, p, record.data()) == 1;
             ++p) {
            if (fnAccessoRecordTeleR(azienda, record.data(), suoTeleR.data(), record[1],
                                     ACCESSO_LEGGI) != 0)
                continue;
            // A failed read must pass a null tele_p: the buffer is reused and could still hold the
            // amounts of the previous record.
            const bool conTeleP = fnAccessoRecordTeleP(azienda, record.data(), teleP.data(),
                                                       record[1], ACCESSO_LEGGI) == 0;
            sbSommaImponibileEsonero(record.data(), suoTeleR.data(),
                                     conTeleP ? teleP.data() : nullptr, totale);
        }
    } else {
        const bool conTeleP =
            fnAccessoRecordTeleP(azienda, mtele, teleP.data(), mtele[1], ACCESSO_LEGGI) == 0;
        sbSommaImponibileEsonero(mtele, teleR, conTeleP ? teleP.data() : nullptr, totale);
    }
    const Dec base = Dec::carica(totale, LD);
    if (base.zero()) return 0;
    // On a base of 1,000 the kind 42 gives 600 and the others give 200, before rounding.
    const int percentuale = fnTipoEsoneroDipendente(datiSupplementari) == 42 ? 60 : 20;
    char campo[LD];
    Dec::dividi(base * Dec::daIntero(percentuale), Dec::daIntero(100)).salva(campo, LD);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    Dec valore = Dec::carica(campo, LD);
    if (valore.zero()) return 0;

    char limite[LD];
    std::memcpy(limite, datiSupplementari + SUP_LIMITE, LD);
    // This has to run before the new item is written, since the search covers the same month and
    // would meet it.
    fnMinimoResiduoEsonero(parametri, mtele, mese, anno, datiSupplementari + SUP_CODICE, limite);
    const Dec tetto = Dec::carica(limite, LD);
    Dec restante;
    // With 200 due and 150 left, 150 is posted and the remainder stays zero; with 500 left, 200 is
    // posted and 300 remains.
    if (tetto < valore) {
        valore = tetto;
    } else {
        restante = tetto - valore;
    }
    // Stops both an exhausted allowance and an amount made negative by the base.
    if (valore.segno() <= 0) return 0;

    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    std::memcpy(v + VO_CODICE, datiSupplementari + SUP_CODICE, 4);
    const core::DataCivile assunzione =
        core::dataDaNumero(core::caricaInt32(datiSupplementari + SUP_DATA_ASSUNZIONE));
    const std::string testo =
        fmt::format("{:04d}-{:02d}-{:02d}", assunzione.anno, assunzione.mese, assunzione.giorno);
    // The date takes 10 characters, such as 2023-09-15; blanks fill the rest of the 30.
    std::memset(v + VO_IDENTIFICATIVO, ' ', 30);
    std::memcpy(v + VO_IDENTIFICATIVO, testo.data(), testo.size());
    core::salvaInt16(v + VO_MESE_RIF, static_cast<int16_t>(mese));
    core::salvaInt16(v + VO_ANNO_RIF, static_cast<int16_t>(anno));
    // In the other mode the field keeps what the initialisation put there.
    if (modo == 1) base.salva(v + VO_BASE, LD);
    valore.salva(v + VO_IMPORTO, LD);
    restante.salva(v + VO_RESTANTE, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, teleR);
    // fnAggiornaRilSal follows a positive outcome alone and takes code and amount from the item
    // just built, so the two stay aligned.
    if (esito > 0) fnAggiornaRilSal(parametri, v + VO_CODICE, v + VO_IMPORTO, mtele);
    return esito;
}

}  // namespace kal::filing
