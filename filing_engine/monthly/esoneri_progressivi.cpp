/*
 * Keeps the running totals of an exemption in a worker's tele_r record: quotas, available amount,
 * amount applied and recoveries. sbProgressiviEsonero drives the rest: it loads the previous
 * month's totals, lets those of the worker's other records in the current month replace them, then
 * adds this month's amounts and those taken over from a previous employer. Copies precede
 * additions because a copy overwrites all four totals. Some kinds restart from zero when a cycle
 * ends, and the kinds outside the period ranges first go through a final settlement computed on a
 * private copy.
 */
#include "filing_engine/monthly/esoneri_progressivi.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/company/anniversari_esonero.hpp"
#include "filing_engine/company/finestre_esoneri.hpp"
#include "filing_engine/monthly/esoneri_arretrati_mese.hpp"
#include "filing_engine/monthly/esoneri_finalizzazione.hpp"
#include "filing_engine/monthly/esoneri_gruppi.hpp"
#include "filing_engine/monthly/esoneri_ottobre_2023.hpp"
#include "filing_engine/monthly/esoneri_quota.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
// The tele_r work record: the archive's 2,048 bytes and the event groups 11 and 12 beyond them.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int NUMERO_GRUPPI = 12;

// Progressive totals of tele_r.
constexpr int TR_QUOTA = 1476;
constexpr int TR_CAPIENZA = 1483;
constexpr int TR_APPLICATO_MESE = 1490;
constexpr int TR_TIPO = 1692;
constexpr int TR_TOTALE_QUOTE = 1637;
constexpr int TR_TOTALE_CAPIENZA = 1644;
constexpr int TR_TOTALE_APPLICATO = 1658;
constexpr int TR_TOTALE_RECUPERI = 1665;
constexpr int TR_SEGNO_CESSAZIONE = 1679;
constexpr int TR_DATA_CESSAZIONE = 1680;
constexpr int TR_SEGNO_RECUPERO_1 = 1048;
constexpr int TR_SEGNO_RECUPERO_2 = 1198;
// The order is shared with SUP_PRESI_IN_CARICO, because aggiungiPresi pairs the amounts by index:
// 1893 goes to the quotas, 1900 to the available amount, 1907 to the applied amount and 1914 to
// the recoveries. Reordering one array means reordering the other.
constexpr int TOTALI[] = {TR_TOTALE_QUOTE, TR_TOTALE_CAPIENZA, TR_TOTALE_APPLICATO,
                          TR_TOTALE_RECUPERI};

// Worker record.
constexpr int LAV_CODICE_LAVORATORE = 16;
constexpr int LAV_PROGRESSIVO = 32;
constexpr int LAV_COGNOME = 34;
constexpr int LAV_NOME = 64;
constexpr int LAV_CODICE_ASSUNZIONE = 140;
constexpr int LAV_POSIZIONE_PROVENIENZA = 257;
// The key ends after the 2-byte progressive at offset 32, so these 34 bytes identify one worker
// record.
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = 34;

// Employee master and supplementary data (number 2, year 1821).
constexpr int DIP_NUMERO = 2;
constexpr int DIP_ANNO = 1821;
constexpr int SUP_FINE_ESONERO = pds::dipa::DA_FINE_ESONERO.offset;
constexpr int SUP_FINE_SECONDA_PARTE = pds::dipa::DA_FINE_SECONDA_PARTE.offset;
constexpr int SUP_FINE_TERZA = 481;
constexpr int SUP_TIPO_ESONERO = pds::dipa::DA_TIPO_ESONERO.offset;
constexpr int SUP_CODICE_ESONERO = pds::dipa::DA_CODICE_ESONERO.offset;
constexpr int SUP_SECONDO_CODICE = 1526;
// Event groups of the months of kind 23 (groups 1 to 10).
constexpr int MASCHERA_MESI_TIPO_23 = 1023;
constexpr int SUP_PRESI_IN_CARICO[] = {1893, 1900, 1907, 1914};
// Numeric card.
constexpr int NUM_MESE_PRESO = 1119;
constexpr int NUM_ANNO_PRESO = 1121;
constexpr int NUM_MATRICOLA_PROVENIENZA = 1137;
// Payslip.
constexpr int BU_DATA_CESSAZIONE = 1765;

// Recovery items of tele_rv.
constexpr int RV_CODICE_RECUPERO = 183;
constexpr int RV_IMPORTO_RECUPERO = 187;
constexpr const char* CODICI_RECUPERO[] = {"L700", "L702", "L703", "L704",
                                           "L705", "L706", "L708", "L709"};

Dec importo(const char* record, int offset) {
    return Dec::carica(record + offset, LD);
}
void salva(char* record, int offset, Dec valore) {
    valore.salva(record + offset, LD);
}
void aggiungi(char* record, int offset, Dec valore) {
    salva(record, offset, importo(record, offset) + valore);
}
// Both ends are included: tra(16, 7, 16) is true.
bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
// Blanks and null bytes both count as empty. The explicit length 2 keeps the null in the search
// set; built from the literal alone, the view would end at the blank.
bool vuoto(const char* campo, int lunghezza) {
    return std::string_view(campo, static_cast<std::size_t>(lunghezza))
               .find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// Replaces the four totals and does not add to them: the totals of a record already include what
// came before it, so summing several records would count the same amounts twice.
void copiaTotali(char* destinazione, const char* origine) {
    for (int offset : TOTALI)
        std::memcpy(destinazione + offset, origine + offset, LD);
}

// Copies into `teleR` the totals of the worker's records of a month: every progressive of the
// worker's "DC" records (other than `escluso`) whose tele_r can be read and, with a positive
// `tipo`, holds that exemption kind (1692); the last one wins.
void totaliDelMese(int azienda, int anno, int mese, const char* lavoratore, int escluso,
                   char* teleR, int tipo = 0) {
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    std::vector<char> altro(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, mtele.data()) == 1;
         ++p) {
        // Progressives start at 1, so passing 0 as `escluso` leaves no record out.
        if (p == escluso) continue;
        if (fnAccessoRecordTeleR(azienda, mtele.data(), altro.data(), mtele[1], ACCESSO_LEGGI) != 0)
            continue;
        if (tipo > 0 && core::caricaInt16(altro.data() + TR_TIPO) != tipo) continue;
        copiaTotali(teleR, altro.data());
    }
}

// The totals a previous employer accrued, taken over from the supplementary data once per period
// (the numeric card is marked with the period).
struct PresiInCarico {
    // Same order as TOTALI.
    Dec importi[4];
    // Set when at least one of the four amounts is not zero; otherwise the card is left unmarked.
    bool daSegnare = false;
    bool primaVolta = false;
    // The whole card as read, kept so that marking it later writes its other fields back
    // unchanged.
    std::vector<char> scheda;
};

// A card with no period, or with the period being processed, yields the amounts; with another
// period they were already taken and the result stays empty. A card marked 3/2021 therefore gives
// them again when March is recalculated and gives nothing in April. Kinds 7, 8 and 9 take nothing
// over, and a failed read also gives an empty result.
PresiInCarico presaInCarico(const char* parametri, const char* datiSupplementari, int tipo) {
    PresiInCarico presi;
    if (tipo == 7 || tipo == 8 || tipo == 9 || datiSupplementari == nullptr) return presi;
    const int anno = core::caricaInt16(datiSupplementari + DIP_ANNO);
    const int numero = core::caricaInt16(datiSupplementari + DIP_NUMERO);
    using namespace labor::files;
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    if (fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero, MODO_LEGGI, 1) != 0)
        return presi;
    const int mesePreso = core::caricaInt16(scheda.data() + NUM_MESE_PRESO);
    const int annoPreso = core::caricaInt16(scheda.data() + NUM_ANNO_PRESO);
    const bool primaVolta = mesePreso == 0 && annoPreso == 0;
    if (!primaVolta && !(mesePreso == core::caricaInt16(parametri + PAR_MESE) &&
                         annoPreso == core::caricaInt16(parametri + PAR_ANNO)))
        return presi;
    // The amounts come from a new read of the archive; the record passed in supplies just the
    // employee's year and number.
    std::vector<char> dati(LUNGHEZZA_RECORD, '\0');
    if (fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, numero, MODO_LEGGI, 1) != 0)
        return presi;
    for (int i = 0; i < 4; ++i) {
        presi.importi[i] = importo(dati.data(), SUP_PRESI_IN_CARICO[i]);
        if (!presi.importi[i].zero()) presi.daSegnare = true;
    }
    presi.primaVolta = primaVolta;
    presi.scheda = std::move(scheda);
    return presi;
}

// Once the totals taken over are in the record, the card is marked with the period so that no
// later period takes them again, and the worker record gets the hiring code of the kind and the
// previous employer's registration number; without that number the worker is reported, the
// first time only.
void segnaPresaInCarico(const char* parametri, const char* recordAzienda, int fdMtele,
                        const char* recordLavoratore, const char* datiSupplementari, int tipo,
                        PresiInCarico* presi) {
    if (!presi->daSegnare) return;
    // Cleared before the writes, so a second call with the same data does nothing.
    presi->daSegnare = false;
    char* scheda = presi->scheda.data();
    const int anno = core::caricaInt16(datiSupplementari + DIP_ANNO);
    const int numero = core::caricaInt16(datiSupplementari + DIP_NUMERO);
    core::salvaInt16(scheda + NUM_MESE_PRESO,
                     static_cast<int16_t>(core::caricaInt16(parametri + PAR_MESE)));
    core::salvaInt16(scheda + NUM_ANNO_PRESO,
                     static_cast<int16_t>(core::caricaInt16(parametri + PAR_ANNO)));
    labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, anno, numero, labor::files::MODO_SCRIVI,
                                                    1);
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    // A handle received from the caller is used and left open; one opened here is closed at the
    // end.
    const int fd = fdMtele >= 0 ? fdMtele : fnApriArchivioLavAzienda(azienda, "mtele", 'u', 'a');
    if (fd < 0) return;
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    std::memcpy(r.data(), recordLavoratore, LUNGHEZZA_CHIAVE_LAVORATORE);
    // The record is read again by its key and two fields are changed in it, so other differences
    // held in `recordLavoratore` do not reach the archive through this write.
    if (isam::isamrk(fd, r.data(), 0) == 0) {
        sbCodiceAssunzioneTrasferimento(tipo, r.data() + LAV_CODICE_ASSUNZIONE);
        std::memcpy(r.data() + LAV_POSIZIONE_PROVENIENZA, scheda + NUM_MATRICOLA_PROVENIENZA, 10);
        const std::string nome =
            env::WKalChangePathNameArch(fmt::format("/usr/lav/{:04d}/mtele", azienda));
        // A recalculation of the same period finds the card already marked, so `primaVolta` is
        // false and the notice is not repeated.
        if (fnScriviRecord(fd, r.data(), nome.c_str()) == 0 && presi->primaVolta &&
            vuoto(scheda + NUM_MATRICOLA_PROVENIENZA, 10))
            sbAvvisoMatricolaINPSProvenienza(recordAzienda, numero, r.data() + LAV_COGNOME,
                                             r.data() + LAV_NOME, r.data() + LAV_CODICE_ASSUNZIONE);
    }
    if (fdMtele < 0) isam::isamcl(fd);
}

void aggiungiPresi(char* teleR, const PresiInCarico& presi) {
    for (int i = 0; i < 4; ++i)
        aggiungi(teleR, TOTALI[i], presi.importi[i]);
}

// The worker's exemption items of the main incentive list in the month, both amounts.
Dec incentiviDelMese(int azienda, int anno, int mese, const char* recordLavoratore) {
    char totale[LD] = {};
    Dec{}.salva(totale, LD);
    fnTotaleIncentiviGruppoPrincipale(azienda, anno, mese, recordLavoratore + LAV_CODICE_LAVORATORE,
                                      core::caricaInt16(recordLavoratore + LAV_PROGRESSIVO), totale,
                                      totale);
    return Dec::carica(totale, LD);
}

// The worker's coded items "KC" of the month under the exemption code (the second code 1526 for
// the exemption type 33), whatever month they refer to.
Dec vociEsoneroDelMese(int azienda, int anno, int mese, const char* recordLavoratore,
                       const char* datiSupplementari) {
    const int offset = core::caricaInt16(datiSupplementari + SUP_TIPO_ESONERO) == 33
                           ? SUP_SECONDO_CODICE
                           : SUP_CODICE_ESONERO;
    // The four bytes in the record carry no terminator of their own; the string copy supplies the
    // one that c_str() must give.
    const std::string codice(datiSupplementari + offset, 4);
    char mese1[LD] = {}, altri[LD] = {};
    Dec{}.salva(mese1, LD);
    Dec{}.salva(altri, LD);
    fnLeggiVociEsoneroTeleRV(azienda, anno, mese, nullptr, recordLavoratore + LAV_CODICE_LAVORATORE,
                             core::caricaInt16(recordLavoratore + LAV_PROGRESSIVO), -1,
                             codice.c_str(), mese1, altri, nullptr);
    return Dec::carica(mese1, LD) + Dec::carica(altri, LD);
}

// Kind 23 over November 2020 to January 2021: the first record of a worker with event amounts
// restarts its quota and available totals from the worker's records of the months since November
// 2020.
void ripresaTipo23(const char* parametri, const char* recordLavoratore, char* teleR, int tipo) {
    // The restart is done on progressive 1 alone; the worker's later records can pick up its
    // result through totaliDelMese.
    if (tipo != 23 || core::caricaInt16(recordLavoratore + LAV_PROGRESSIVO) != 1 ||
        fnIsPeriodoNov2020Gen2021(parametri, tipo) == 0 ||
        fnHaImportiEventi(teleR, MASCHERA_MESI_TIPO_23, 0) == 0)
        return;
    salva(teleR, TR_TOTALE_QUOTE, Dec{});
    salva(teleR, TR_TOTALE_CAPIENZA, Dec{});
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int mese = core::caricaInt16(parametri + PAR_MESE);
    // December 2020 adds November, and January 2021 adds November and December. For November 2020
    // the list stays empty, so both totals restart from zero and receive the month's own amounts
    // afterwards.
    std::vector<std::pair<int, int>> mesi;
    if (anno == 2020 && mese == 12) mesi = {{2020, 11}};
    if (anno == 2021 && mese == 1) mesi = {{2020, 11}, {2020, 12}};
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    std::vector<char> altro(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (const auto& [a, m] : mesi)
        for (int p = 1;
             fnCercaRecordMteleDC(azienda, a, m, nullptr, recordLavoratore + LAV_CODICE_LAVORATORE,
                                  p, mtele.data()) == 1;
             ++p) {
            if (fnAccessoRecordTeleR(azienda, mtele.data(), altro.data(), mtele[1],
                                     ACCESSO_LEGGI) != 0)
                continue;
            // The monthly quota and available amount are added here, not the stored totals, which
            // are cumulative and would count November again with December.
            aggiungi(teleR, TR_TOTALE_QUOTE, importo(altro.data(), TR_QUOTA));
            aggiungi(teleR, TR_TOTALE_CAPIENZA, importo(altro.data(), TR_CAPIENZA));
        }
}

Dec recuperiDelMese(int azienda, int anno, int mese, const char* recordLavoratore) {
    char totale[LD] = {};
    sbTotaleRecuperiEsonero(azienda, anno, mese, recordLavoratore + LAV_CODICE_LAVORATORE,
                            core::caricaInt16(recordLavoratore + LAV_PROGRESSIVO), totale);
    return Dec::carica(totale, LD);
}

// An end date of the second or third part falling on a day other than its month's last counts
// as the end of the previous month.
int32_t fineEffettiva(int32_t data) {
    // 15 March 2021 becomes 28 February 2021, while 31 March 2021 stays as it is. A number that
    // converts to year 0 is returned unchanged.
    const core::DataCivile d = core::dataDaNumero(data);
    if (d.anno == 0 || d.giorno == fnGiorniMese(d.mese, d.anno)) return data;
    return core::numeroGiorno(d.anno, d.mese, 1) - 1;
}

bool nelMese(int32_t data, int anno, int mese) {
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno == anno && d.mese == mese;
}

// The amounts taken over are cleared together with the totals, otherwise aggiungiPresi would carry
// them into the new cycle. `daSegnare` is not touched, so the card is still marked afterwards.
void azzeraCiclo(char* teleR, PresiInCarico* presi) {
    for (int offset : TOTALI)
        salva(teleR, offset, Dec{});
    for (Dec& d : presi->importi)
        d = Dec{};
}

// The final settlement of the kinds of the first years.
void conguaglioFinale(const char* parametri, const char* recordAzienda,
                      const char* recordLavoratore, char* teleR, const char* datiSupplementari,
                      const char* busta, const char* nuovoConguaglio, int tipo,
                      const PresiInCarico& presi) {
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int mese = core::caricaInt16(parametri + PAR_MESE);
    const char* lavoratore = recordLavoratore + LAV_CODICE_LAVORATORE;
    // The month's closing totals are built on a copy because sbProgressiviEsonero builds them
    // again in `teleR` afterwards; adding to `teleR` here could count the month twice. The copy
    // reads 4,096 bytes, so `teleR` must be a full work record.
    std::vector<char> copia(teleR, teleR + LUNGHEZZA_LAVORO_TELE_R);
    // This copy has to come before the additions below, which it would overwrite.
    totaliDelMese(azienda, anno, mese, lavoratore,
                  core::caricaInt16(recordLavoratore + LAV_PROGRESSIVO), copia.data());
    sbAggiungiImportiMeseEsonero(copia.data(), teleR);
    aggiungi(copia.data(), TR_TOTALE_APPLICATO,
             incentiviDelMese(azienda, anno, mese, recordLavoratore));
    aggiungi(copia.data(), TR_TOTALE_RECUPERI,
             recuperiDelMese(azienda, anno, mese, recordLavoratore));
    aggiungiPresi(copia.data(), presi);

    if (busta == nullptr || datiSupplementari == nullptr) return;
    const int32_t cessazione = core::caricaInt32(busta + BU_DATA_CESSAZIONE);
    // The ends of the second and third part are first moved by fineEffettiva, while the end of the
    // exemption counts as it stands.
    const int32_t fini[] = {
        fineEffettiva(core::caricaInt32(datiSupplementari + SUP_FINE_SECONDA_PARTE)),
        fineEffettiva(core::caricaInt32(datiSupplementari + SUP_FINE_TERZA)),
        core::caricaInt32(datiSupplementari + SUP_FINE_ESONERO)};
    bool termina = cessazione > 0;
    for (int32_t fine : fini)
        if (fine > 0 && nelMese(fine, anno, mese)) termina = true;
    // The settlement needs a termination date on the payslip or one of the three ends in this
    // month, and it is skipped when fnEsisteBustaBasePrecedente reports a payslip.
    if (!termina || fnEsisteBustaBasePrecedente(parametri, busta, azienda, nullptr) != 0) return;

    char annuo[LD] = {};
    sbImportoAnnuoEsoneroBusta(tipo, recordAzienda, datiSupplementari, busta, annuo);
    char differenza[LD] = {};
    sbDifferenzaConguaglioEsonero(tipo, copia.data(), annuo, differenza);
    // A zero difference posts nothing; a negative one goes the same way as a positive one.
    if (!Dec::carica(differenza, LD).zero()) {
        sbPostaRecuperoEsonero(parametri, recordLavoratore, datiSupplementari, busta,
                               nuovoConguaglio, tipo, differenza, 1);
        teleR[TR_SEGNO_RECUPERO_1] = 'S';
        teleR[TR_SEGNO_RECUPERO_2] = 'S';
    }
    // The termination mark and date are written even when there was no difference to post.
    if (cessazione > 0) {
        teleR[TR_SEGNO_CESSAZIONE] = 'L';
        core::salvaInt32(teleR + TR_DATA_CESSAZIONE, cessazione);
    }
}

}  // namespace

// Adds one record's amounts for the month to the totals: its quota and available amount, plus
// those of the 12 event groups. A quota of 100 with events of 20 and 5 raises the quota total by
// 125. Both sums are finished before the first write, so `totali` and `teleR` may be the same
// buffer, as in sbProgressiviEsonero. A second call adds the month a second time.
void sbAggiungiImportiMeseEsonero(char* totali, const char* teleR) {
    if (totali == nullptr || teleR == nullptr) return;
    Dec primi = importo(teleR, TR_QUOTA);
    Dec secondi = importo(teleR, TR_CAPIENZA);
    // The last two groups lie past byte 2,048, so a buffer of the archive's length is too short
    // for `teleR`.
    for (int g = 1; g <= NUMERO_GRUPPI; ++g) {
        primi += importo(teleR, fnOffsetImportoEvento1(g));
        secondi += importo(teleR, fnOffsetImportoEvento2(g));
    }
    aggiungi(totali, TR_TOTALE_QUOTE, primi);
    aggiungi(totali, TR_TOTALE_CAPIENZA, secondi);
}

// The amount due is the lower of the quota and available totals, held to the annual cap; what was
// applied and recovered is then taken off. Totals of 3,000 and 2,800 with a cap of 2,500, 2,000
// applied and 100 recovered leave 400. With 2,600 applied the result is -200: more was used than
// was due. Null totals give zero.
void sbDifferenzaConguaglioEsonero(int tipo, const char* totali, const char* annuo,
                                   char* differenza) {
    if (differenza == nullptr) return;
    if (totali == nullptr) {
        Dec{}.salva(differenza, LD);
        return;
    }
    Dec dovuto = std::min(importo(totali, TR_TOTALE_QUOTE), importo(totali, TR_TOTALE_CAPIENZA));
    // A kind without an annual amount (none in the tables) is not capped: a zero cap would
    // return the whole exemption applied.
    const Dec limite =
        tipo == 5 ? Dec::daIntero(3250) : (annuo != nullptr ? Dec::carica(annuo, LD) : Dec{});
    // Kind 5 is held to 3,250 whatever `annuo` contains; for the other kinds a null `annuo` means
    // no cap.
    if (!limite.zero() && dovuto > limite) dovuto = limite;
    (dovuto - importo(totali, TR_TOTALE_APPLICATO) - importo(totali, TR_TOTALE_RECUPERI))
        .salva(differenza, LD);
}

// `totale` is overwritten, not added to, and becomes zero when the archive does not open. A null
// `lavoratore` accepts the items of all workers, but the progressive must match in either case.
void sbTotaleRecuperiEsonero(int azienda, int anno, int mese, const char* lavoratore,
                             int progressivo, char* totale) {
    if (totale == nullptr) return;
    Dec somma;
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd >= 0) {
        // Position and worker code stay blank in the starting key, which fixes type, month and
        // year. The scan therefore runs through the month's "OC" items and picks out the worker
        // inside the loop.
        std::vector<char> r(512, ' ');
        std::memcpy(r.data(), "OC", 2);
        core::salvaInt16(r.data() + 2, static_cast<int16_t>(mese));
        core::salvaInt16(r.data() + 4, static_cast<int16_t>(anno));
        for (int i = 32; i <= 36; i += 2)
            core::salvaInt16(r.data() + i, 0);
        for (int rc = isam::isamrg(fd, r.data(), 0);
             rc == 0 && std::memcmp(r.data(), "OC", 2) == 0 &&
             core::caricaInt16(r.data() + 4) == anno && core::caricaInt16(r.data() + 2) == mese;
             rc = isam::isamrn(fd, r.data(), 0)) {
            if (lavoratore != nullptr && std::memcmp(r.data() + 16, lavoratore, 16) != 0) continue;
            if (core::caricaInt16(r.data() + 32) != progressivo) continue;
            // The codes are all different, so an item is added once at most.
            for (const char* codice : CODICI_RECUPERO)
                if (std::memcmp(r.data() + RV_CODICE_RECUPERO, codice, 4) == 0)
                    somma += importo(r.data(), RV_IMPORTO_RECUPERO);
        }
        isam::isamcl(fd);
    }
    somma.salva(totale, LD);
}

// Rebuilds the four totals in `teleR`, which must be a 4,096-byte work record. When no other
// record is found in the previous or the current month, the totals already in `teleR` are the
// starting point. For a kind without a yearly cycle, quotas of 1,000 carried over and a month of
// 100 plus 25 of events make 1,125. A null among the parameters, worker record, `teleR` or
// supplementary data leaves everything as it was.
void sbProgressiviEsonero(const char* parametri, const char* recordAzienda, int fdMtele,
                          const char* recordLavoratore, char* teleR, const char* dipendente,
                          const char* datiSupplementari, const char* busta,
                          const char* nuovoConguaglio, int tipo) {
    if (parametri == nullptr || recordLavoratore == nullptr || teleR == nullptr ||
        datiSupplementari == nullptr)
        return;
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int mese = core::caricaInt16(parametri + PAR_MESE);
    const char* lavoratore = recordLavoratore + LAV_CODICE_LAVORATORE;
    const int proprio = core::caricaInt16(recordLavoratore + LAV_PROGRESSIVO);
    // False for kinds up to 6, for 17 and 24, and from 42 on: these are the ones that go through
    // conguaglioFinale.
    const bool tipoDelPeriodo = tra(tipo, 7, 16) || tra(tipo, 18, 23) || tra(tipo, 25, 41);

    // The kinds of 2021-2023 count only the records of the same kind.
    const int soloTipo = tra(tipo, 28, 35) || tra(tipo, 37, 41) ? tipo : 0;
    // Both this group and the next lie inside `tipoDelPeriodo`, so their kinds do not reach the
    // final settlement; they differ in the tests that end a cycle.
    const bool annuale = tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39;
    const bool pluriennale = tipo == 31 || tipo == 32 || tipo == 40 || tipo == 41;

    // Read ahead of the resets below, which must be able to clear these amounts too; they enter
    // the totals near the end.
    PresiInCarico presi = presaInCarico(parametri, datiSupplementari, tipo);
    // The totals of the previous month, unless the exemption ended there.
    if (!(fnFineEsoneroNelPeriodo(parametri, datiSupplementari, SUP_FINE_ESONERO) != 0 &&
          !tipoDelPeriodo)) {
        int mp = 0, ap = 0;
        sbMeseAnnoPrecedente(mese, anno, &mp, &ap);
        totaliDelMese(azienda, ap, mp, lavoratore, 0, teleR, soloTipo);
    }
    // It receives pointers into `teleR`, so the previous month's totals must be loaded by now.
    fnEsonero30Ottobre2023(parametri, dipendente, datiSupplementari, tipo,
                           teleR + TR_TOTALE_CAPIENZA, teleR + TR_TOTALE_APPLICATO);
    if (annuale) {
        // A new year of the exemption starts a new cycle.
        if (fnArretratiTipo38_39NonDichiarati(parametri, lavoratore, datiSupplementari, tipo) !=
                0 ||
            fnFineAnnoEsoneroNelMese(parametri, datiSupplementari, tipo) != 0)
            azzeraCiclo(teleR, &presi);
    } else if (pluriennale) {
        if (fnArretratiTipo40_41NonDichiarati(parametri, lavoratore, datiSupplementari, tipo) !=
                0 ||
            fnFineEsoneroNelMese(parametri, datiSupplementari, tipo) != 0)
            azzeraCiclo(teleR, &presi);
    } else if (!tipoDelPeriodo) {
        // The settlement needs the accumulated totals, so the reset at the end of the exemption
        // comes after it.
        conguaglioFinale(parametri, recordAzienda, recordLavoratore, teleR, datiSupplementari,
                         busta, nuovoConguaglio, tipo, presi);
        if (fnFineEsoneroNelPeriodo(parametri, datiSupplementari, -1) != 0)
            azzeraCiclo(teleR, &presi);
    }
    // Totals found on another record of this month replace those loaded or reset above, since they
    // already build on them. `proprio` is left out so that a stored earlier result of this same
    // record is not counted again.
    totaliDelMese(azienda, anno, mese, lavoratore, proprio, teleR, soloTipo);
    // This must follow the copy, which would overwrite the restarted totals, and precede the
    // month's own amounts, which it would wipe out.
    ripresaTipo23(parametri, recordLavoratore, teleR, tipo);
    sbAggiungiImportiMeseEsonero(teleR, teleR);
    // Kinds 27 to 41 take the applied amount from their coded items, the others from the incentive
    // list.
    aggiungi(teleR, TR_TOTALE_APPLICATO,
             tra(tipo, 27, 41)
                 ? vociEsoneroDelMese(azienda, anno, mese, recordLavoratore, datiSupplementari)
                 : incentiviDelMese(azienda, anno, mese, recordLavoratore));
    aggiungi(teleR, TR_TOTALE_RECUPERI, recuperiDelMese(azienda, anno, mese, recordLavoratore));
    // For the yearly kinds the quota total reached here is replaced in the next step: a month's
    // quota of 100 leaves a total of 100 if something was applied in the month and 0 if not. The
    // other three totals keep the amounts taken over.
    aggiungiPresi(teleR, presi);
    // The yearly kinds carry the quota of the month only once it was applied.
    if (annuale)
        salva(teleR, TR_TOTALE_QUOTE,
              importo(teleR, TR_APPLICATO_MESE).zero() ? Dec{} : importo(teleR, TR_QUOTA));
    // Marking comes last: a card marked without the amounts in the totals would lose them, since
    // later periods no longer take them.
    segnaPresaInCarico(parametri, recordAzienda, fdMtele, recordLavoratore, datiSupplementari, tipo,
                       &presi);
}

}  // namespace kal::filing
