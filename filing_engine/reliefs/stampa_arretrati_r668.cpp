/*
 * Gathers one company's R668 arrears into a work archive in the user's folder and prints them from
 * there. fnStampaArretratiR668Azienda fills the header fields, lets fnCaricaArretratiR668 scan the
 * mtele declarations and prints on a non-zero result. A declaration with an archived R668 posting
 * goes to fnScriviArretratiR668Lavoratore, which writes an "A" record for the worker and "B"
 * records for his catch-up months; the printing joins them by tax code.
 * fnCreaArchivioArretratiR668 must have run first, since the company step does not call it. The
 * print line sits inside `stampa` and is shared by the sections, so a field stays until it is
 * overwritten.
 */
#include "filing_engine/reliefs/stampa_arretrati_r668.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/righe_stampa_arretrati.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/posting/anagrafica_dipendente.hpp"
#include "filing_engine/posting/busta_conguaglio_periodo.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/reliefs/recupero_r668.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/arr668st.hpp"
#include "platform/descriptors/home/riga_r668.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
namespace mt = pds::mtele;
namespace ar = pds::arr668st;
namespace rg = pds::riga_r668;
namespace sp = pds::stampa_parametri;
using core::Dec;

constexpr const char* ARCHIVIO = "arr668st";
constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";
// Bytes of one stored amount. Amounts move between records as raw bytes of this length, without
// conversion, so the source and target fields must have the same format.
constexpr int LD = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int CHIAVE_MTELE_TIPO = 0;     // kind, year, month, position, worker, progressive
constexpr int CHIAVE_MTELE_PERIODO = 2;  // year, month, position, worker, progressive

constexpr int PRIMO_PERIODO = 2017 * 12 + 11;
// Periods are year * 12 + month, so neighbouring months differ by one across the year end:
// December 2017 is 24216 and January 2018 is 24217.
constexpr int ULTIMO_PERIODO = 2018 * 12 + 1;

// The worker and plan sections go out together once per "A" record, the month section once per "B"
// record, and the total after at least one month.
constexpr int SEZIONE_LAVORATORE = 1;
constexpr int SEZIONE_PIANO = 2;
constexpr int SEZIONE_MESE = 3;
constexpr int SEZIONE_TOTALE = 4;
constexpr int PARTE_CHIUSURA = 1;

char* opzioni(char* stampa) {
    return pds::posto(stampa, sp::SP_OPZIONI);
}
char* area(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
// Blanks and NUL bytes both count as empty, so a filter field that was zeroed and one that was
// filled with spaces both mean "no filter".
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
// Turns a month and year pair into one comparable number. fnScriviArretratiR668Lavoratore turns it
// back when it builds its start key, so the two formulas must change together.
int periodo(const char* r, const pds::Campo& mese, const pds::Campo& anno) {
    return pds::intero(r, anno) * 12 + pds::intero(r, mese);
}
int periodoMtele(const char* r) {
    return periodo(r, mt::MT_MESE, mt::MT_ANNO);
}

// A new work record: texts blank, integers and amounts zero.
std::vector<char> nuovoRecord(char tipo) {
    // The zeroed numbers and blank names also let the record serve as a start key: year, month and
    // element 0 come before those of real records.
    std::vector<char> r(ar::tracciato.lunghezza, '\0');
    pds::setTesto(r.data(), ar::AR_TIPO, std::string(1, tipo));
    for (const pds::Campo& c : {ar::AR_CODICE_FISCALE, ar::AR_COGNOME, ar::AR_NOME})
        pds::setTesto(r.data(), c, "");
    return r;
}

// The worker's part of a work record: tax code, names and payroll code.
void impostaLavoratore(char* r, const char* mtele, int dipendente) {
    // The tax code is copied byte for byte into "A" and "B" records alike, because the printing
    // finds a worker's months by comparing this field.
    std::memcpy(pds::posto(r, ar::AR_CODICE_FISCALE), pds::posto(mtele, mt::MT_LAVORATORE),
                mt::MT_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(r, ar::AR_COGNOME), pds::posto(mtele, mt::MT_COGNOME),
                mt::MT_COGNOME.lunghezza);
    std::memcpy(pds::posto(r, ar::AR_NOME), pds::posto(mtele, mt::MT_NOME), mt::MT_NOME.lunghezza);
    pds::setIntero(r, ar::AR_DIPENDENTE, dipendente);
}

// The line's fields of the report: cleared for the company's header.
void azzeraRiga(char* a) {
    // Blanks go in first and the numbers on top, because a numeric field filled with spaces would
    // not read as zero.
    std::memset(a, ' ', LUNGHEZZA_RIGA_ARRETRATI_R668);
    for (const pds::Campo& c : {rg::RR_AZIENDA, rg::RR_DIPENDENTE, rg::RR_ANNO})
        pds::setIntero(a, c, 0);
    for (const pds::Campo& c : {rg::RR_MASSIMO, rg::RR_IMPONIBILE, rg::RR_PERCENTUALE})
        pds::setDec(a, c, Dec{});
    for (int k = 0; k < IMPORTI_R668; ++k)
        pds::setDec(a, rg::RR_IMPORTI, Dec{}, k);
}

// Writes a fixed text where the month's name normally stands, padded with blanks and ended by a
// NUL in the last byte. The text must be shorter than LUNGHEZZA_NOME_MESE_RIGA, as its length is
// not checked.
void campoMese(char* a, const char* testo) {
    char* mese = pds::posto(a, rg::RR_MESE);
    std::memset(mese, ' ', LUNGHEZZA_NOME_MESE_RIGA - 1);
    mese[LUNGHEZZA_NOME_MESE_RIGA - 1] = '\0';
    std::memcpy(mese, testo, std::strlen(testo));
}

// The archive's open handle, closed with the guard.
struct Handle {
    // -1 means not open, which the destructor passes over. The early returns of the line writer
    // rely on it to close the archive, and a copy of the guard would close the same handle twice.
    int fd = -1;
    ~Handle() {
        if (fd >= 0) isam::isamcl(fd);
    }
};

}  // namespace

// Starts from an empty archive by deleting the old one first. The printing reads every "A" record
// it finds, so records left from another company would be printed as well.
int fnCreaArchivioArretratiR668() {
    const std::string percorso = percorsoArchivioHome(ARCHIVIO);
    sbCancellaFileArchivio(percorso.c_str());
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 5;
    // The kind leads the key, so all "A" records come before the "B" records. Within "B" the tax
    // code keeps a worker's months together, and year, month and element then put them in date
    // order.
    chiave.parti[0] = pds::parteChiave(ar::AR_TIPO);
    chiave.parti[1] = pds::parteChiave(ar::AR_CODICE_FISCALE);
    chiave.parti[2] = pds::parteChiave(ar::AR_ANNO);
    chiave.parti[3] = pds::parteChiave(ar::AR_MESE);
    chiave.parti[4] = pds::parteChiave(ar::AR_ELEMENTO);
    const int fatto =
        isam::ais_build(percorso.c_str(), ar::tracciato.lunghezza, 0, &chiave, 1, 'C');
    const int fd = fatto == 0 ? isam::isamoo(percorso.c_str(), 'u', 'a') : -1;
    if (fd < 0) {
        mostraErroreArchivio(FORMATO_APERTURA, isam::get_iserrno(), percorso);
        // The result is negative on every failure: the build's own code when that is negative,
        // otherwise -1, which also covers an archive that was built but could not be opened.
        return fatto < 0 ? fatto : -1;
    }
    return fd;
}

// Nothing is written until the archive, the worker's master and the supplementary master are all
// available, so 0 means no trace of the worker. From the "A" record on, the result is at least 1,
// even when no month follows.
int fnScriviArretratiR668Lavoratore(char* stampa, const char* recordAzienda, const char* mtele,
                                    const char* busta) {
    const std::string percorso = percorsoArchivioHome(ARCHIVIO);
    Handle lavoro{isam::isamoo(percorso.c_str(), 'u', 'm')};
    if (lavoro.fd < 0) return 0;
    char* parametri = opzioni(stampa);
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (fnLeggiAnagraficaDipendente(azienda, pds::intero(mtele, mt::MT_ANNO),
                                    pds::posto(mtele, mt::MT_LAVORATORE), dipendente.data()) != 1)
        return 0;
    const int codice = pds::intero(dipendente.data(), pds::dip::DIP_NUMERO);
    char cartella[64];
    // The company number is padded to four digits: company 12 gives /usr/pag/0012/dipa.
    std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d/dipa", azienda);
    std::vector<char> supplementari(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    // The supplementary master is read with the year held in the master record just found, not
    // with the declaration's year. It carries the plan: maximum, percentage and the first and last
    // catch-up month.
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
            cartella, supplementari.data(), pds::intero(dipendente.data(), pds::dip::DIP_ANNO),
            codice, lf::MODO_LEGGI, 1) != 0)
        return 0;

    // The "A" record is keyed by the month of the declaration that led here, while the "B" records
    // below are keyed by the catch-up months.
    std::vector<char> a = nuovoRecord('A');
    impostaLavoratore(a.data(), mtele, codice);
    pds::setIntero(a.data(), ar::AR_ANNO, pds::intero(mtele, mt::MT_ANNO));
    pds::setIntero(a.data(), ar::AR_MESE, pds::intero(mtele, mt::MT_MESE));
    pds::setIntero(a.data(), ar::AR_ELEMENTO, 1);
    std::memcpy(pds::posto(a.data(), ar::AR_MASSIMO),
                pds::posto(supplementari.data(), pds::dipa::DA_R668_MASSIMO), LD);
    std::memcpy(pds::posto(a.data(), ar::AR_PERCENTUALE),
                pds::posto(supplementari.data(), pds::dipa::DA_R668_PERCENTUALE), LD);
    fnScriviRecord(lavoro.fd, a.data(), percorso.c_str());
    int scritti = 1;

    isam::ArchivioAperto denunce(percorsoArchivioLav(azienda, "mtele"), 'r', 'm');
    // This key starts with the kind and then the period, so the catch-up months of one kind lie in
    // one unbroken stretch and the loop can stop at its end. If the declarations cannot be read,
    // the worker still counts with his "A" record.
    if (!denunce || denunce.selezionaChiave(CHIAVE_MTELE_TIPO) != 0) return scritti;
    const int da = periodo(supplementari.data(), pds::dipa::DA_R668_ARRETRATO_DA_MESE,
                           pds::dipa::DA_R668_ARRETRATO_DA_ANNO);
    const int fino = periodo(supplementari.data(), pds::dipa::DA_R668_ARRETRATO_A_MESE,
                             pds::dipa::DA_R668_ARRETRATO_A_ANNO);
    std::vector<char> r(static_cast<std::size_t>(denunce.lunghezzaRecord()), '\0');
    // Position and worker stay blank and the progressive is 0, so the read starts ahead of the
    // first position of the first catch-up month.
    std::memset(r.data(), ' ', r.size());
    std::memcpy(r.data(), mtele, 2);
    // Taking 1 away first keeps December in its own year: 24216 gives 24215 / 12 = 2017 and 24215
    // % 12 + 1 = 12, whereas 24216 / 12 would give 2018 and month 0. A plan with zero dates gives
    // year 0 and month 0.
    pds::setIntero(r.data(), mt::MT_ANNO, (da - 1) / 12);
    pds::setIntero(r.data(), mt::MT_MESE, (da - 1) % 12 + 1);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> trovata(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    for (int rc = denunce.leggiDaChiave(r); rc == 0; rc = denunce.leggiSuccessivo(r)) {
        // Another kind or a later month ends the stretch, so the loop stops; another worker inside
        // it is merely passed over, because position and worker come after the period in the key.
        if (std::memcmp(r.data(), mtele, 2) != 0 || periodoMtele(r.data()) > fino) break;
        if (std::memcmp(pds::posto(r.data(), mt::MT_LAVORATORE),
                        pds::posto(mtele, mt::MT_LAVORATORE), mt::MT_LAVORATORE.lunghezza) != 0)
            continue;
        // Cleared for each record, so that amounts of the previous month cannot remain in the
        // buffer.
        std::fill(teleR.begin(), teleR.end(), '\0');
        if (fnAccessoRecordTeleR(azienda, r.data(), teleR.data(),
                                 pds::testo(r.data(), mt::MT_TIPO)[1], ACCESSO_LEGGI) != 0)
            continue;
        // Set back to the caller's payslip on every round, so a month without its own payslip does
        // not inherit the one found for an earlier month.
        const char* b = busta;
        if (fnCercaBustaConguaglioPeriodo(parametri, azienda, codice, r.data(), trovata.data()) ==
            1)
            b = trovata.data();
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(b, conguaglio.data(), lf::MODO_LEGGI, 1) != 0)
            continue;
        std::vector<char> m = nuovoRecord('B');
        impostaLavoratore(m.data(), mtele, codice);
        pds::setIntero(m.data(), ar::AR_ANNO, pds::intero(r.data(), mt::MT_ANNO));
        pds::setIntero(m.data(), ar::AR_MESE, pds::intero(r.data(), mt::MT_MESE));
        // The declaration's progressive becomes the element, which gives two declaration records
        // of the same month different keys.
        pds::setIntero(m.data(), ar::AR_ELEMENTO, pds::intero(r.data(), mt::MT_PROGRESSIVO));
        // The amounts are computed again from the payslip, its adjustment data and the tele_r
        // record, and land directly in the amounts array of the "B" record.
        sbImportoR668Busta(parametri, recordAzienda, supplementari.data(), b, conguaglio.data(),
                           r.data(), teleR.data(), pds::posto(m.data(), ar::AR_IMPORTI), false);
        std::memcpy(pds::posto(m.data(), ar::AR_IMPONIBILE),
                    pds::posto(teleR.data(), pds::tele_r::TR_IMPONIBILE), LD);
        fnScriviRecord(lavoro.fd, m.data(), percorso.c_str());
        ++scritti;
    }
    return scritti;
}

// Walks the declarations by period and passes on those of kind "DC" whose worker has an archived
// R668 posting, a master record and a payslip. The result becomes 1 as soon as one worker has a
// record written, and 0 also covers a key that could not be selected.
int fnCaricaArretratiR668(char* stampa, const char* recordAzienda) {
    char* parametri = opzioni(stampa);
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/mtele", azienda);
    isam::ArchivioAperto denunce(percorso, 'r', 'm');
    if (!denunce) {
        mostraErroreArchivio(FORMATO_APERTURA, denunce.errore(), percorso);
        return -1;
    }
    // The kind is not part of this key, so other kinds lie between the "DC" records. That is why a
    // different kind is skipped below instead of ending the loop.
    if (denunce.selezionaChiave(CHIAVE_MTELE_PERIODO) != 0) return 0;
    const char* filtro = pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE);
    const bool filtrato = !vuoto(filtro, pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza);
    std::vector<char> r(static_cast<std::size_t>(denunce.lunghezzaRecord()), '\0');
    std::memset(r.data(), ' ', r.size());
    std::memcpy(r.data(), "DC", 2);
    pds::setIntero(r.data(), mt::MT_MESE, 11);
    pds::setIntero(r.data(), mt::MT_ANNO, 2017);
    // The filter in the start key only spares the earlier positions of November 2017. In December
    // and January the reading meets all positions again, so each record is still compared with the
    // filter in the loop.
    if (filtrato)
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), filtro,
                    pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
    int risultato = 0;
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    std::vector<char> busta(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    for (int rc = denunce.leggiDaChiave(r); rc == 0; rc = denunce.leggiSuccessivo(r)) {
        if (periodoMtele(r.data()) > ULTIMO_PERIODO) break;
        if (std::memcmp(r.data(), "DC", 2) != 0) continue;
        if (filtrato && std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE), filtro,
                                    pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza) != 0)
            continue;
        const int anno = pds::intero(r.data(), mt::MT_ANNO),
                  mese = pds::intero(r.data(), mt::MT_MESE);
        // The options take the record's period before the posting and payslip searches, which
        // receive them as an argument. After the loop they keep the period of the last record that
        // passed the filters.
        pds::setIntero(parametri, pds::parametri::PAR_ANNO, anno);
        pds::setIntero(parametri, pds::parametri::PAR_MESE, mese);
        // A new posting for each record, so nothing is carried over from the previous worker.
        // Period and code are set after the initialisation, which could otherwise overwrite them.
        auto voce = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(voce.get(), parametri, r.data());
        voce->Mese = mese;
        voce->Anno = anno;
        std::memcpy(voce->Codice, "R668", 4);
        if (fnLeggiVoceDM10Archivio(voce.get()) != 1) continue;
        std::fill(dipendente.begin(), dipendente.end(), '\0');
        if (fnLeggiAnagraficaDipendente(azienda, anno, pds::posto(r.data(), mt::MT_LAVORATORE),
                                        dipendente.data()) != 1)
            continue;
        std::fill(busta.begin(), busta.end(), '\0');
        // The payslip for the declaration's period comes first; the latest one of the current
        // employment is looked for only when that search fails.
        const bool trovata =
            fnCercaBustaConguaglioPeriodo(parametri, azienda,
                                          pds::intero(dipendente.data(), pds::dip::DIP_NUMERO),
                                          r.data(), busta.data()) == 1 ||
            fnCercaUltimaBustaRapportoCorrente(parametri, dipendente.data(), anno, busta.data()) ==
                1;
        if (!trovata) continue;
        if (fnScriviArretratiR668Lavoratore(stampa, recordAzienda, r.data(), busta.data()) != 0)
            risultato = 1;
    }
    return risultato;
}

// Reads the "A" records in key order and, for each, the "B" records with the same tax code. The
// result counts lines, with the worker and plan sections as one: a worker with three months adds 1
// + 3 + 1 = 5.
int fnStampaArchivioArretratiR668(char* stampa, const char* recordAzienda) {
    (void)recordAzienda;
    char* a = area(stampa);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_R668, false, LUNGHEZZA_RIGA_ARRETRATI_R668);
    fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
    const std::string percorso = percorsoArchivioHome(ARCHIVIO);
    // Two separate openings of the same archive keep two reading positions. With one, reading a
    // worker's months would lose the place among the "A" records.
    isam::ArchivioAperto lavoratori(percorso, 'r', 'm');
    isam::ArchivioAperto mesi(percorso, 'r', 'm');
    if (!lavoratori || !mesi) return 0;
    // Sets the record type and length again before the worker, month and total sections; the plan
    // section follows the worker's with the same setting.
    const auto riga = [&] {
        fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_R668, false,
                              LUNGHEZZA_RIGA_ARRETRATI_R668);
    };
    int righe = 0;
    std::vector<char> w = nuovoRecord('A');
    for (int rc = lavoratori.leggiDaChiave(w); rc == 0 && pds::inizia(w.data(), ar::AR_TIPO, "A");
         rc = lavoratori.leggiSuccessivo(w)) {
        pds::setIntero(a, rg::RR_DIPENDENTE, pds::intero(w.data(), ar::AR_DIPENDENTE));
        std::memcpy(pds::posto(a, rg::RR_CODICE_FISCALE),
                    pds::posto(w.data(), ar::AR_CODICE_FISCALE), mt::MT_LAVORATORE.lunghezza);
        base::FieldCat(pds::posto(w.data(), ar::AR_COGNOME), mt::MT_COGNOME.lunghezza,
                       pds::posto(w.data(), ar::AR_NOME), mt::MT_NOME.lunghezza,
                       pds::posto(a, rg::RR_NOMINATIVO), rg::RR_NOMINATIVO.lunghezza);
        std::memcpy(pds::posto(a, rg::RR_MASSIMO), pds::posto(w.data(), ar::AR_MASSIMO), LD);
        std::memcpy(pds::posto(a, rg::RR_PERCENTUALE), pds::posto(w.data(), ar::AR_PERCENTUALE),
                    LD);
        riga();
        fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_LAVORATORE);
        fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_PIANO);
        ++righe;

        // With the tax code filled in and year, month and element at 0, this start key falls just
        // before the worker's first month.
        std::vector<char> m = nuovoRecord('B');
        pds::copia(m.data(), w.data(), ar::AR_CODICE_FISCALE);
        Dec totale;
        int lineeMese = 0;
        for (int rm = mesi.leggiDaChiave(m); rm == 0 && pds::inizia(m.data(), ar::AR_TIPO, "B") &&
                                             pds::testo(m.data(), ar::AR_CODICE_FISCALE) ==
                                                 pds::testo(w.data(), ar::AR_CODICE_FISCALE);
             rm = mesi.leggiSuccessivo(m)) {
            sbNomeMeseRigaStampa(pds::intero(m.data(), ar::AR_MESE), pds::posto(a, rg::RR_MESE));
            pds::setIntero(a, rg::RR_ANNO, pds::intero(m.data(), ar::AR_ANNO));
            for (int k = 0; k < IMPORTI_R668; ++k)
                std::memcpy(pds::posto(a, rg::RR_IMPORTI, k),
                            pds::posto(m.data(), ar::AR_IMPORTI, k), LD);
            std::memcpy(pds::posto(a, rg::RR_IMPONIBILE), pds::posto(m.data(), ar::AR_IMPONIBILE),
                        LD);
            // Of the amounts in a month, only the one at R668_RISULTATO enters the total; the
            // others are just printed.
            totale += pds::dec(m.data(), ar::AR_IMPORTI, R668_RISULTATO);
            riga();
            fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_MESE);
            // The line is shared, so year, month name and amounts are reset once the month is out.
            // Otherwise the total line and the next worker's sections would still carry them.
            pds::setIntero(a, rg::RR_ANNO, 0);
            sbNomeMeseRigaStampa(0, pds::posto(a, rg::RR_MESE));
            for (int k = 0; k < IMPORTI_R668; ++k)
                pds::setDec(a, rg::RR_IMPORTI, Dec{}, k);
            ++righe;
            ++lineeMese;
        }
        if (lineeMese > 0) {
            campoMese(a, "TOTALE");
            pds::setDec(a, rg::RR_TOTALE, totale);
            riga();
            fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_TOTALE);
            ++righe;
        }
    }
    return righe;
}

// The header fields are filled before the gathering, and the worker and month sections later reuse
// the same area, so company, print code and filter stay on the line for the whole company.
int fnStampaArretratiR668Azienda(char* stampa, const char* recordAzienda) {
    char* a = area(stampa);
    const char* o = opzioni(stampa);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_R668, true, LUNGHEZZA_RIGA_ARRETRATI_R668);
    // Must come before the fields below, because it blanks the whole line.
    azzeraRiga(a);
    std::memcpy(pds::posto(a, rg::RR_CODICE_STAMPA), pds::posto(stampa, sp::SP_CODICE_LAVORO),
                rg::RR_CODICE_STAMPA.lunghezza);
    pds::setIntero(a, rg::RR_AZIENDA, pds::intero(recordAzienda, pds::ditte::DT_DITTA));
    sbNomeAziendaRigaStampa(recordAzienda, pds::posto(a, rg::RR_NOME_AZIENDA));
    pds::setTesto(a, rg::RR_ETICHETTA_FILTRO, "");
    std::memset(pds::posto(a, rg::RR_FILTRO), ' ', pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza);
    if (!vuoto(pds::posto(o, pds::parametri::PAR_FILTRO_POSIZIONE),
               pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza)) {
        // Label and filter were blanked just above, so without a filter both stay empty. The 14
        // bytes are the label's letters without its terminating NUL.
        std::memcpy(pds::posto(a, rg::RR_ETICHETTA_FILTRO), "Matricola INPS", 14);
        std::memcpy(pds::posto(a, rg::RR_FILTRO),
                    pds::posto(o, pds::parametri::PAR_FILTRO_POSIZIONE),
                    pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza);
    }
    fnImpostaRecordStampa(stampa, TIPO_RECORD_ARRETRATI_R668, false, LUNGHEZZA_RIGA_ARRETRATI_R668);
    const int risultato = fnCaricaArretratiR668(stampa, recordAzienda);
    // -1 also passes this test, so a company whose declarations did not open still gets its page
    // closed; with 0 both the printing and the closing calls are left out.
    if (risultato != 0) {
        fnStampaArchivioArretratiR668(stampa, recordAzienda);
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA);
        fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
    }
    return risultato;
}

}  // namespace kal::filing
