/*
 * Works out the ASpI/NASpI contribution due at the end of an employment from the payslips and
 * posts it as DM10 entries. A payslip's contributions less its deduction give the amount, and its
 * year and end type give the code; amounts not above zero are not posted. Double declaration is
 * avoided either by looking for the code in the neighbouring months or by subtracting what is
 * already posted. Postings read the employee from the run parameters' work integers, so functions
 * that change these save them first and restore them after posting. The company-wide run posts the
 * January to April total under a code of its own.
 */
#include "filing_engine/employees/aspi_fine_rapporto.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/nome_mese.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace ril = pds::tele_ril;

constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
constexpr int LUNGHEZZA_RIL = 2048;

// From this payslip year on the end type can choose a code of its own; earlier years keep M400.
constexpr int ANNO_CODICI_NASPI = 2018;

// 1 when the worker's reconciliation of that month holds the code with an amount; -1 when the
// archive cannot be opened.
int dichiarataNelMese(const VoceDM10* voce, bool debito, int mese, int anno) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(voce->Azienda, "tele_ril"), 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "tele_ril");
        return -1;
    }
    // The key is taken from the posting, so voce must already carry its company, position,
    // reconciliation parameters and employee when this is called.
    std::vector<char> r(LUNGHEZZA_RIL, ' ');
    pds::setTesto(r.data(), ril::RIL_TIPO, "A");
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, voce->NumeroPosizioneInps);
    pds::setIntero(r.data(), ril::RIL_PARAMETRO_1, voce->ParametroRil1);
    pds::setIntero(r.data(), ril::RIL_PARAMETRO_2, voce->ParametroRil2);
    pds::setIntero(r.data(), ril::RIL_DIPENDENTE, voce->Dipendente);
    // A month without a reconciliation record counts as not declared, which is kept apart from the
    // -1 of an archive that does not open.
    if (archivio.leggiEsatto(r) != 0) return 0;
    // The two sides of the reconciliation record.
    const pds::Campo& codici = debito ? ril::RIL_CODICE_DEBITO : ril::RIL_CODICE;
    const pds::Campo& importi = debito ? ril::RIL_IMPORTO_DEBITO : ril::RIL_IMPORTO;
    // Code and amount are paired by their index: the code at place j counts only with a non-zero
    // amount at the same place j, on the side chosen above.
    for (int j = 0; j < codici.ripetizioni; ++j)
        if (pds::inizia(r.data(), codici, std::string_view(voce->Codice, 4), j) &&
            !pds::dec(r.data(), importi, j).zero())
            return 1;
    return 0;
}

void segnalaGiaDichiarata(const VoceDM10* voce, const char* dipendente, int mese, int anno) {
    char testo[400];
    // The precisions in the format limit how much is read: 25 characters of each name and 4 of the
    // code, which need no closing null. The byte \xe8 is a single-byte accented letter, so the
    // text is not UTF-8.
    std::snprintf(testo, sizeof testo,
                  "Per il lav. %04d %25.25s %25.25s il contributo corrente ASpI/NASpI per fine "
                  "rapporto (%4.4s) non \xe8 stato riportato perche' gia' presente nella denuncia "
                  "del mese di %s/%04d",
                  pds::intero(dipendente, pds::dip::DIP_NUMERO),
                  pds::posto(dipendente, pds::dip::DIP_COGNOME),
                  pds::posto(dipendente, pds::dip::DIP_NOME), voce->Codice, nomeMese(mese), anno);
    fnScriviMessaggioReport(voce->Azienda, testo);
}

}  // namespace

// Adds to what totale already holds, so it can be called for one payslip after another. From
// 10.00, with contributions of 30.00 and 12.00 and a deduction of 2.00, totale becomes 50.00. The
// result can be negative, and callers test the sign.
void sbSommaContributoAspiFineRapporto(const char* nuovoConguaglio, char* totale) {
    Dec somma = Dec::carica(totale, LD);
    for (int k = 0; k < pds::abuste::AB_CONTRIBUTO_ASPI.ripetizioni; ++k)
        somma += pds::dec(nuovoConguaglio, pds::abuste::AB_CONTRIBUTO_ASPI, k);
    somma -= pds::dec(nuovoConguaglio, pds::abuste::AB_DETRAZIONE_ASPI);
    somma.salva(totale, LD);
}

// Writes four characters without a closing null. A 2018 payslip with end type '8' gives M502; the
// same type in 2017, or a type not listed here in 2018, gives M400.
void sbCodiceAspiFineRapporto(const char* busta, char* codice) {
    const char* scelto = "M400";
    if (pds::intero(busta, pds::buste::BU_ANNO) >= ANNO_CODICI_NASPI) {
        switch (*pds::posto(busta, pds::buste::BU_TIPO_FINE_RAPPORTO)) {
            case '7':
                scelto = "M501";
                break;
            case '8':
                scelto = "M502";
                break;
            case 'A':
                scelto = "M503";
                break;
            default:
                break;
        }
    }
    std::memcpy(codice, scelto, 4);
}

// Tells whether the code is already declared in the month before or the month after the posting's.
// For March 2024 it looks at February and then April. The month found goes to mese and anno,
// either of which may be null, and they are written only when the result is 1.
int fnAspiGiaDichiarata(const VoceDM10* voce, int* mese, int* anno) {
    bool bianco = true;
    for (char c : voce->Codice)
        if (c != ' ' && c != '\0') bianco = false;
    // A code of blanks or nulls has no table record to look up and could match empty places, so it
    // ends here as not declared.
    if (bianco) return 0;
    char recordCodice[LUNGHEZZA_RECORD_CODICE_DM10];
    if (fnLeggiTabellaCodiceDM10(voce, recordCodice) != 1) return 0;
    // The type in the code's table record decides which side of the reconciliation is searched; a
    // code on the debit side would not be found among the others.
    const bool debito = pds::inizia(recordCodice, pds::codm10::CDM_TIPO, "D");
    int meseVicino = 0, annoVicino = 0;
    for (int verso = 0; verso < 2; ++verso) {
        if (verso == 0)
            sbMeseAnnoPrecedente(voce->Mese, voce->Anno, &meseVicino, &annoVicino);
        else
            sbMeseSuccessivo(voce->Mese, voce->Anno, &meseVicino, &annoVicino);
        const int esito = dichiarataNelMese(voce, debito, meseVicino, annoVicino);
        // An archive that does not open also gives 0, so the caller goes on to post; the error has
        // been shown by then.
        if (esito < 0) return 0;
        if (esito == 1) {
            if (mese != nullptr) *mese = meseVicino;
            if (anno != nullptr) *anno = annoVicino;
            return 1;
        }
    }
    return 0;
}

// Posts one amount under one code for the worker. Returns 1 when posted, 0 when verifica is set
// and a neighbouring month already holds the code, -1 when the posting fails. segnala matters only
// together with verifica, since it reports that refusal.
int fnPostaContributoAspi(const char* parametri, const char* mtele, const char* dipendente,
                          const char* busta, const char* codice, const char* importo, int verifica,
                          int segnala) {
    VoceDM10 voce;
    // The entry is cleared before it is initialised, so fields that nothing below sets are zero.
    // Code and amount must follow the initialisation to stay in place.
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    std::memcpy(voce.Codice, codice, 4);
    std::memcpy(voce.Importo, importo, LD);
    sbImpostaGiorniImportoVoce(&voce, busta);
    // The worker is counted only when registering the code returns 0; otherwise the count stays as
    // the initialisation left it.
    if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
    int mese = 0, anno = 0;
    if (verifica && fnAspiGiaDichiarata(&voce, &mese, &anno) == 1) {
        if (segnala) segnalaGiaDichiarata(&voce, dipendente, mese, anno);
        return 0;
    }
    return fnPostaVoceDM10(&voce) < 0 ? -1 : 1;
}

// Posts the contribution of the current payslip with the check of the neighbouring months and its
// message switched on. The result of the posting is not passed on.
void sbContributoAspiDaBusta(const char* parametri, const char* mtele, const char* dipendente,
                             const char* busta, const char* nuovoConguaglio) {
    char totale[LD];
    // The summing function loads totale before it adds, so a stored zero has to be there first;
    // the array is otherwise uninitialised.
    Dec{}.salva(totale, LD);
    sbSommaContributoAspiFineRapporto(nuovoConguaglio, totale);
    if (Dec::carica(totale, LD).segno() <= 0) return;
    char codice[4];
    sbCodiceAspiFineRapporto(busta, codice);
    fnPostaContributoAspi(parametri, mtele, dipendente, busta, codice, totale, 1, 1);
}

}  // namespace kal::filing

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_RECORD = 2048;
// These are the codes sbCodiceAspiFineRapporto can choose. A code added there must be added here
// too, or amounts already posted under it would not be subtracted and would be posted again.
constexpr const char* CODICI_ASPI[] = {"M400", "M501", "M502", "M503"};

// Travels through the payslip reader's untyped pointer, so the total is kept from one call of the
// callback to the next.
struct SommaBuste {
    int azienda;
    Dec totale;
};

// Callback of the payslip reader, also called directly by the company run. It returns 1 in both
// cases, so a payslip whose settlement data cannot be read just adds nothing.
int sommaBusta(char* busta, void* dati) {
    auto* s = static_cast<SommaBuste*>(dati);
    std::vector<char> nc(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, nc.data(), 1,
                                                                     s->azienda, 0) != 0)
        return 1;
    char totale[LD];
    // The total passes through its stored form and back because the summing function works on
    // stored decimals.
    s->totale.salva(totale, LD);
    sbSommaContributoAspiFineRapporto(nc.data(), totale);
    s->totale = Dec::carica(totale, LD);
    return 1;
}

// What the records of the code's archive already hold for the posting's worker and period.
Dec giaPostato(const VoceDM10& base, const char* codice) {
    // Works on a copy, so the caller's entry keeps its code, section and path while one code after
    // another is looked up.
    VoceDM10 v = base;
    std::memcpy(v.Codice, codice, 4);
    if (fnEsisteCodiceDM10(codice, 0) != 1 || fnLeggiTabellaCodiceDM10(&v, v.RecordCodice) != 1)
        return Dec{};
    // The section must be known before the path is built, and both before the search record is
    // set. A code without an archive path or a search record counts as holding nothing.
    v.Sezione = pds::intero(v.RecordCodice, pds::codm10::CDM_SEZIONE);
    v.Passo = 1;
    fnPathArchivioSezione(&v);
    if (v.PathArchivio[0] == '\0' || fnImpostaRecordSezione(&v) == 0) return Dec{};
    isam::ArchivioAperto archivio(v.PathArchivio, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                             v.PathArchivio);
        return Dec{};
    }
    const int lunghezza = archivio.lunghezzaRecord();
    // The record must reach the end of the amount field and must fit the entry's buffer, since the
    // next line copies that many bytes out of it and the amount is read from the copy.
    if (lunghezza < pds::tele_rv::RV_IMPORTO_N.fine() || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE)
        return Dec{};
    std::vector<char> letto(v.RecordArchivio, v.RecordArchivio + lunghezza);
    Dec somma;
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        // A comparison of 2 ends the walk, 1 adds the record's amount, and other results are
        // passed over.
        const int confronto = fnConfrontaRecordSezione(&v, letto.data(), 0);
        if (confronto == 2) break;
        if (confronto == 1) somma += pds::dec(letto.data(), pds::tele_rv::RV_IMPORTO_N);
    }
    return somma;
}

// A number of zero or less is no date and belongs to no month. Only the month is compared, not the
// year.
bool dataNelMese(int32_t giorno, int mese) {
    return giorno > 0 && core::dataDaNumero(giorno).mese == mese;
}

}  // namespace

// Posts in the current month what last month's payslips carry beyond the amounts already posted
// for that month. With 120.00 on the payslips and 80.00 held under M400, 40.00 is posted. Returns
// 1 only when something was posted; a failed posting gives 0 like an empty remainder.
int fnContributoAspiBustePrecedenti(const char* parametri, const char* mtele,
                                    const char* dipendente, const char* busta) {
    int mese = 0, anno = 0;
    sbMeseAnnoPrecedente(meseParametri(parametri), annoParametri(parametri), &mese, &anno);
    SommaBuste somma{aziendaParametri(parametri), Dec{}};
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", somma.azienda);
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), anno, mese, pds::intero(dipendente, pds::dip::DIP_NUMERO), "B", 0, mese,
        ' ', 0, 0, sommaBusta, &somma);
    if (somma.totale.segno() <= 0) return 0;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    // The initialisation works from the current run, so the period is moved back after it;
    // otherwise the amounts would be sought in the wrong month. This entry serves the search and
    // is not posted.
    voce.Mese = mese;
    voce.Anno = anno;
    for (const char* codice : CODICI_ASPI)
        somma.totale -= giaPostato(voce, codice);
    // What is held may equal or exceed the payslips' total; then nothing is left to post.
    if (somma.totale.segno() <= 0) return 0;
    char codice[4], importo[LD];
    // The code follows the current payslip, not the earlier ones the amount comes from.
    sbCodiceAspiFineRapporto(busta, codice);
    somma.totale.salva(importo, LD);
    // The check of the neighbouring months is off because the amounts held in the previous month
    // have just been subtracted; with it on, a code partly posted there would block the remainder.
    return fnPostaContributoAspi(parametri, mtele, dipendente, busta, codice, importo, 0, 0) == 1
               ? 1
               : 0;
}

namespace {

namespace mt = pds::mtele;

constexpr int NUMERO_INDICATORI_ASPI = 190;
constexpr int INDICATORE_ASPI = 87;
namespace par = pds::parametri;
// The parameter fields that say which employee a posting belongs to. They are saved before each
// payslip and put back after its posting.
constexpr const pds::Campo* INTERI_LAVORO[] = {&par::PAR_LAVORO_1, &par::PAR_LAVORO_2,
                                               &par::PAR_LAVORO_3, &par::PAR_DIPENDENTE};

struct BustePrecedenti {
    std::vector<std::string> buste;
};
// Keeps a copy of the payslip so that the work on it starts after the reader has finished. The
// length is given explicitly, so null bytes inside the record are kept, and busta must be readable
// for 2048 bytes.
int raccogliBusta(char* busta, void* dati) {
    static_cast<BustePrecedenti*>(dati)->buste.emplace_back(busta, LUNGHEZZA_RECORD);
    return 1;
}

// The worker's declaration record of the month for a payslip of another record: the one the
// month holds, else a new one with the first progressive the worker does not use, filled from the
// payslip and written with its sections. 1 with the record in `record` and the run's work
// integers set for it; 0 when it cannot be had.
int recordAltroRapporto(char* parametri, const char* recordAzienda, const char* mtele,
                        const char* dipendente, const char* datiSupplementari, const char* busta,
                        const char* nuovoConguaglio, const char* posizione, char* record) {
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "mtele"), 'u', 'a');
    if (!archivio) return 0;
    std::vector<char> r(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_RECORD,
                                                   pds::mtele::tracciato.numeroLayout) != 0)
        return 0;
    // The worker key of the month before the progressive: type, month, year, position, worker.
    for (const pds::Campo* c :
         {&mt::MT_TIPO, &mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE, &mt::MT_LAVORATORE})
        pds::copia(r.data(), mtele, *c);
    // The position copied from the worker's record is replaced here by the payslip's, so this has
    // to come after the copy.
    sbImpostaPosizioneINPSRecord(parametri, r.data(), posizione);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const char* lavoratore = pds::posto(mtele, mt::MT_LAVORATORE);
    std::vector<char> letto(LUNGHEZZA_RECORD, 0);
    int progressivo = 1;
    // Records of the worker are counted under any position, since the search passes none. With
    // progressives 1 and 2 in use, the new record gets 3.
    while (fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, progressivo,
                                letto.data()) == 1)
        ++progressivo;
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, progressivo);
    // Negative means failure, 0 that the month holds no record for this payslip, and other results
    // that it does. Only the 0 case leads to a new record further down.
    const int trovato =
        fnCercaRecordMteleLavoratore(r.data(), parametri, archivio.handle(), busta, nuovoConguaglio,
                                     dipendente, datiSupplementari);
    if (trovato < 0) return 0;
    std::vector<char> altriDati(LUNGHEZZA_RECORD, 0), causali(LUNGHEZZA_RECORD, 0);
    namespace lf = labor::files;
    if (lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altriDati.data(), 1, azienda, 0) !=
            0 ||
        lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, azienda, 0) != 0)
        return 0;
    // The record found is posted on as it stands: the filling gives the run's integers for it.
    std::vector<char> compilato = r;
    if (fnCompilaDatiLavoratoreMese(parametri, recordAzienda, dipendente, datiSupplementari, busta,
                                    altriDati.data(), nuovoConguaglio, causali.data(),
                                    compilato.data(), MODO_DATI_LAVORATORE_BUSTA, 0) != 0)
        return 0;
    if (trovato == 0) {
        // A place for each section, blank meaning not asked for; only the first four and the ASpI
        // one are set to 'S'.
        char indicatori[NUMERO_INDICATORI_ASPI];
        std::memset(indicatori, ' ', sizeof indicatori);
        std::fill_n(indicatori, 4, 'S');
        indicatori[INDICATORE_ASPI] = 'S';
        // The sections are written first, and the worker record only if they succeed, so a failure
        // in the sections leaves no new mtele record.
        if (fnScriviRecordTeleRSezioni(indicatori, compilato.data(), parametri) != 0 ||
            fnScriviRecord(archivio.handle(), compilato.data(), "mtele") != 0)
            return 0;
        r = compilato;
    }
    // The caller's buffer must hold 2048 bytes; it is left untouched when the result is 0.
    std::memcpy(record, r.data(), LUNGHEZZA_RECORD);
    return 1;
}

}  // namespace

// Posts last month's payslips one by one, each with its own code and on the worker record it
// belongs to. Returns how many were posted, or -1 when the payslips cannot be read. Refused
// payslips do not count, and at most one message is written about them.
int fnContributoAspiPeriodoPrecedente(char* parametri, const char* recordAzienda, const char* mtele,
                                      const char* dipendente, const char* datiSupplementari,
                                      const char* /*busta*/) {
    const int azienda = aziendaParametri(parametri);
    int mese = 0, anno = 0;
    sbMeseAnnoPrecedente(meseParametri(parametri), annoParametri(parametri), &mese, &anno);
    BustePrecedenti precedenti;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    if (labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorso.c_str(), anno, mese, pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0,
            mese, ' ', 0, 0, raccogliBusta, &precedenti) < 0)
        return -1;

    int postati = 0;
    bool ultimoRifiutato = false;
    std::vector<char> ultimoRecord(mtele, mtele + mt::tracciato.lunghezza);
    char ultimoCodice[4] = {' ', ' ', ' ', ' '};
    std::vector<char> nc(LUNGHEZZA_RECORD, 0), posizione(LUNGHEZZA_POSIZIONE_INPS, 0),
        altro(LUNGHEZZA_RECORD, 0);
    for (const std::string& b : precedenti.buste) {
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(), 1,
                                                                         azienda, 0) != 0)
            continue;
        char totale[LD];
        Dec{}.salva(totale, LD);
        sbSommaContributoAspiFineRapporto(nc.data(), totale);
        if (Dec::carica(totale, LD).segno() <= 0) continue;
        char codice[4];
        sbCodiceAspiFineRapporto(b.data(), codice);

        // Finding the record of another employment changes these integers in the run parameters,
        // so they are saved before it for each payslip.
        int salvati[std::size(INTERI_LAVORO)];
        for (std::size_t k = 0; k < std::size(INTERI_LAVORO); ++k)
            salvati[k] = pds::intero(parametri, *INTERI_LAVORO[k]);
        const char* destinazione = mtele;
        // The order matters: the position read by the second call is used by the third, and the
        // record is built only when the payslip belongs to another employment. If one step does
        // not hold, the payslip is posted on the worker's own record.
        if (fnHaPosizioneINPSBusta(b.data()) == 1 &&
            fnLeggiPosizioneINPS_Busta(azienda, b.data(), posizione.data()) > 0 &&
            fnIsBustaAltroRapportoDenuncia(parametri, nullptr, mtele, b.data(), nc.data(),
                                           posizione.data()) == 1 &&
            recordAltroRapporto(parametri, recordAzienda, mtele, dipendente, datiSupplementari,
                                b.data(), nc.data(), posizione.data(), altro.data()) == 1)
            destinazione = altro.data();
        // The check of the neighbouring months is on but its message is off, as the refusal is
        // reported once after the loop.
        const int esito = fnPostaContributoAspi(parametri, destinazione, dipendente, b.data(),
                                                codice, totale, 1, 0);
        // Restored only after the posting, which reads them from parametri, and before the next
        // payslip saves them again.
        for (std::size_t k = 0; k < std::size(INTERI_LAVORO); ++k)
            pds::setIntero(parametri, *INTERI_LAVORO[k], salvati[k]);
        if (esito == 1) ++postati;
        // Overwritten for each payslip that gets this far. Refused then posted leaves it false and
        // gives no message; posted then refused leaves it true.
        ultimoRifiutato = esito == 0;
        std::memcpy(ultimoRecord.data(), destinazione, LUNGHEZZA_RECORD);
        std::memcpy(ultimoCodice, codice, 4);
    }
    // The posting returns only that it refused, not the month it found, so the check is repeated
    // here to get the month and year for the message.
    if (ultimoRifiutato) {
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        sbInizializzaVoceDM10(&voce, parametri, ultimoRecord.data());
        std::memcpy(voce.Codice, ultimoCodice, 4);
        int meseDichiarato = 0, annoDichiarato = 0;
        if (fnAspiGiaDichiarata(&voce, &meseDichiarato, &annoDichiarato) == 1)
            segnalaGiaDichiarata(&voce, dipendente, meseDichiarato, annoDichiarato);
    }
    return postati;
}

// Goes through the company's employees of the year and posts for each the contributions of his
// January to April payslips that are marked for the end of employment. Returns the highest month
// among the payslips of employees with a posting, 0 when there are none, and -1 when the employee
// archive does not open.
int fnContributoAspiFineRapportoAzienda(char* parametri, const char* /*azienda*/) {
    const int codiceAzienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const std::string percorsoDip = fmt::format("/usr/pag/{:04d}/dip", codiceAzienda);
    const std::string percorsoBuste = fmt::format("/usr/pag/{:04d}/buste", codiceAzienda);
    isam::ArchivioAperto dip(percorsoDip, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), percorsoDip);
        return -1;
    }
    namespace par = pds::parametri;
    const pds::Campo* const lavoro[] = {&par::PAR_LAVORO_1, &par::PAR_LAVORO_2, &par::PAR_LAVORO_3,
                                        &par::PAR_DIPENDENTE};
    int salvati[std::size(lavoro)];
    for (std::size_t k = 0; k < std::size(lavoro); ++k)
        salvati[k] = pds::intero(parametri, *lavoro[k]);
    int meseMassimo = 0;
    std::vector<char> anagrafica(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    for (int rc = dip.leggiPrimo(anagrafica); rc == 0; rc = dip.leggiSuccessivo(anagrafica)) {
        if (!pds::inizia(anagrafica.data(), pds::dip::DIP_TIPO, "A") ||
            pds::intero(anagrafica.data(), pds::dip::DIP_ANNO) != anno)
            continue;
        // Holds what the callback needs. The lambda captures nothing, so that it can be passed as
        // a plain function pointer, and reaches this through the reader's untyped pointer.
        struct Esame {
            const char* parametri;
            const char* anagrafica;
            int azienda;
            Dec totale;
            bool trovata = false;
            int mese = 0, meseMassimo = 0;
        } esame{parametri, anagrafica.data(), codiceAzienda, Dec{}};
        labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorsoBuste.c_str(), anno, 1, pds::intero(anagrafica.data(), pds::dip::DIP_NUMERO),
            "AB", 0, 4, ' ', 0, 0,
            [](char* busta, void* dati) {
                auto* e = static_cast<Esame*>(dati);
                const int mese = pds::intero(busta, pds::buste::BU_MESE);
                const int32_t fine = pds::data(busta, pds::buste::BU_DATA_CESSAZIONE);
                // A payslip counts only with the box selected and an end date present.
                if (!pds::inizia(busta, pds::buste::BU_ASPI_FINE_RAPPORTO, "S") || fine <= 0)
                    return 1;
                // The two ends of the range depend on the end date. A January payslip counts only
                // for an end in January, so one for a December end is skipped. An April payslip
                // counts only for an end outside April: 20 March is taken, 5 April is not.
                if (mese == 1 && !dataNelMese(fine, 1)) return 1;
                if (mese == 4 && dataNelMese(fine, 4)) return 1;
                std::vector<char> voci(LUNGHEZZA_RECORD, 0);
                // The reasons record must be read first, as the two option checks work on it.
                // Payslips that match either option, have no INPS position or have another
                // position than the run's are left out.
                if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, voci.data(), 1,
                                                                         e->azienda, 0) != 0 ||
                    fnVerificaCampiBustaOpzioneN(e->anagrafica, voci.data()) == 1 ||
                    fnVerificaCampiBustaOpzioneS(e->anagrafica, voci.data()) == 1 ||
                    fnHaPosizioneINPSBusta(busta) != 1 ||
                    fnIsPosizioneINPSBustaDiversa(e->parametri, busta) == 1)
                    return 1;
                e->trovata = true;
                e->mese = mese;
                // The running total is lent to the summing callback and taken back, so payslips of
                // several months add up.
                SommaBuste s{e->azienda, e->totale};
                sommaBusta(busta, &s);
                e->totale = s.totale;
                // The highest month is kept apart from mese, which holds the last payslip counted
                // and is used in the message.
                if (mese > e->meseMassimo) e->meseMassimo = mese;
                return 1;
            },
            &esame);
        if (!esame.trovata) continue;
        const int numero = pds::intero(anagrafica.data(), pds::dip::DIP_NUMERO);
        // The box was selected but the payslips add up to zero: the user is told and nothing is
        // posted.
        if (esame.totale.zero()) {
            char testo[600];
            std::snprintf(
                testo, sizeof testo,
                "Per il lav. %04d %25.25s %25.25s nella busta del mese %02d/%04d la casella "
                "\"ASpI/NASpI Fine Rapporto\" risulta selezionata, ma nessun contributo \xe8 "
                "stato calcolato. Verificare se necessario eseguire il lavoro di ricostruzione  "
                "contributo ASpI/NASpI fine rapporto posto nei lavori di servizio.",
                numero, pds::posto(anagrafica.data(), pds::dip::DIP_COGNOME),
                pds::posto(anagrafica.data(), pds::dip::DIP_NOME), esame.mese, anno);
            fnScriviMessaggioReport(codiceAzienda, testo);
            continue;
        }
        // A negative total is passed over without a message. The work integers have not been
        // changed yet at this point, so there is nothing to restore.
        if (esame.totale.segno() < 0) continue;
        // The reconciliation of the employee: the work integers of the employee's record.
        pds::setIntero(parametri, par::PAR_DIPENDENTE, numero);
        // The three fields are copied as raw bytes in the length of the parameter field, so the
        // employee's fields must have the same stored form and at least that length.
        std::memcpy(pds::posto(parametri, par::PAR_LAVORO_1),
                    pds::posto(anagrafica.data(), pds::dip::DIP_CENTRO_COSTO),
                    par::PAR_LAVORO_1.lunghezza);
        std::memcpy(pds::posto(parametri, par::PAR_LAVORO_2),
                    pds::posto(anagrafica.data(), pds::dip::DIP_SEDE_LAVORO),
                    par::PAR_LAVORO_2.lunghezza);
        std::memcpy(pds::posto(parametri, par::PAR_LAVORO_3),
                    pds::posto(anagrafica.data(), pds::dip::DIP_POSIZIONE_INPS),
                    par::PAR_LAVORO_3.lunghezza);
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        // Must come after the work integers are set, because the entry is initialised from
        // parametri and there is no worker record to take the employee from.
        sbInizializzaVoceDM10(&voce, parametri, nullptr);
        std::memcpy(voce.Codice, "M401", 4);
        esame.totale.salva(voce.Importo, LD);
        voce.NumeroLavoratori = 1;
        // The entry's own flag is turned off after the initialisation, and the reconciliation is
        // updated by the separate call that follows the posting, with the same code and amount.
        voce.AggiornaQuadratura = 0;
        fnPostaVoceDM10(&voce);
        fnAggiornaRilSal(parametri, "M401", voce.Importo, nullptr);
        // Put back after each posted employee, so the caller finds the parameters as it passed
        // them.
        for (std::size_t k = 0; k < std::size(lavoro); ++k)
            pds::setIntero(parametri, *lavoro[k], salvati[k]);
        // Employees skipped above do not raise the month returned.
        if (esame.meseMassimo > meseMassimo) meseMassimo = esame.meseMassimo;
    }
    return meseMassimo;
}

}  // namespace kal::filing
