/*
 * Totals exemption, treasury-fund and transport amounts over an employee's payslips, and looks up
 * related records in tele_r and dipprec. The functions that start a total zero the caller's sums,
 * fill a small visit struct and pass it with a callback to the standard payslip reader. The
 * callback filters by hiring date, loads the payslip's linked record and adds straight into the
 * caller's 7-byte buffers. The year's total then goes on into previous employments through the
 * same buffers, so zeroing must happen once, before the first scan.
 */
#include "payslip_engine/contributi/letture_esoneri.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tr = pds::tele_r;
namespace dpr = pds::dipprec;
namespace lf = labor::files;
using core::Dec;

constexpr int DIMENSIONE = 2048;

// Loads the stored decimal, adds and stores it back in place. The null test lets a caller ask for
// some of the sums only.
void aggiungi(char* somma, Dec v) {
    if (somma != nullptr) (Dec::carica(somma, 7) + v).salva(somma, 7);
}
void azzera(char* somma) {
    if (somma != nullptr) Dec{}.salva(somma, 7);
}
// Multiplies before dividing: 9.19 percent of 2000 is 18380 / 100 = 183.80.
Dec percento(Dec a, Dec p) {
    return Dec::dividi(a * p, Dec::daIntero(100));
}

// The three exemption amounts of a payslip's new-adjustment record into the sums given.
struct SommeEsoneri {
    char* fondo;
    char* usato;
    char* usato2;
    void aggiungiDa(const char* nc) const {
        aggiungi(fondo, pds::dec(nc, ab::AB_NC_FONDO_ESONERATO));
        aggiungi(usato, pds::dec(nc, ab::AB_NC_CONTRIBUTI_ESONERATI));
        aggiungi(usato2, pds::dec(nc, ab::AB_NC_CONTRIBUTI_ESONERATI_2));
    }
    // False when the caller wants no sum at all, which lets a visit skip reading the
    // new-adjustment record.
    bool qualcuna() const { return fondo != nullptr || usato != nullptr || usato2 != nullptr; }
};

// `tutteEscluse` is worked out once from the payslip in work, not from the visited ones, and holds
// for the whole scan.
struct VisitaMese {
    int32_t dataAssunzione;
    bool tutteEscluse;
    int32_t* dallaData;
    SommeEsoneri somme;
};

// Returns 3 for a payslip it leaves out and 1 for one it has dealt with, as the other payslip
// callbacks here do.
int fnVisitaBustaEsoneriMese(char* busta, void* dati) {
    auto* v = static_cast<VisitaMese*>(dati);
    // This test comes before the date is stored, so when everything is excluded `dallaData` keeps
    // the value the caller gave it.
    if (v->tutteEscluse || pds::data(busta, bu::BU_DATA_ASSUNZIONE) != v->dataAssunzione) return 3;
    // Payslip number 0 supplies the period start. It is stored before the sums are considered, so
    // a caller may pass three null sums and still get the date.
    if (pds::intero(busta, bu::BU_NUMERO) == 0 && v->dallaData != nullptr)
        *v->dallaData = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (!v->somme.qualcuna()) return 1;
    std::vector<char> nc(DIMENSIONE, '\0');
    // A payslip whose new-adjustment record cannot be read adds nothing, and the visit still
    // returns 1.
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) != 0) return 1;
    v->somme.aggiungiDa(nc.data());
    return 1;
}

// The visit of the year's payslips: payslips whose log shows an exemption that excludes the
// decontribution kinds are left out of their sums.
struct VisitaAnno {
    int32_t dataAssunzione;
    int tipo;
    SommeEsoneri somme;
};

struct RicercaLog {
    int tipo;
    bool trovato;
};

// Looks in one log row for a text that rules the payslip out, and records the hit in the
// RicercaLog shared by all the rows of that payslip.
int fnVisitaLogDecontribuzione(const char* record, void* dati) {
    auto* r = static_cast<RicercaLog*>(dati);
    // Only the first 178 characters are searched; a phrase beginning or running beyond them is not
    // recognised.
    const std::string_view testo = pds::testo(record, pds::bustelog::BL_TESTO).substr(0, 178);
    if (testo.find_first_not_of(' ') == std::string_view::npos) return 1;
    const bool sud = testo.find("30% Decontribuzione SUD") != std::string_view::npos;
    const int t = r->tipo;
    // For these kinds the SUD text is no reason to exclude. A row with only that text excludes a
    // payslip for kind 28 but not for kind 29, while the L. 205/2017 text excludes it for both.
    const bool sudAmmesso = t == 29 || t == 30 || t == 38 || t == 39 || t == 33 || t == 34;
    if ((sud && !sudAmmesso) || testo.find("Esonero L. 205/2017") != std::string_view::npos) {
        r->trovato = true;
        // One hit decides, since no later row sets `trovato` back to false; hence a code other
        // than the 1 of ordinary rows.
        return 2;
    }
    return 1;
}

// The new-adjustment record is read first and added last: the log check in between can still
// reject the payslip, and nothing must have reached the sums by then.
int fnVisitaBustaEsoneri(char* busta, void* dati) {
    auto* v = static_cast<VisitaAnno*>(dati);
    if (pds::data(busta, bu::BU_DATA_ASSUNZIONE) != v->dataAssunzione) return 3;
    std::vector<char> nc(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) != 0) return 1;
    const int t = v->tipo;
    // Kind 36 falls between the two ranges, so its payslips are summed without any look at the
    // log.
    if ((t >= 28 && t <= 35) || (t >= 37 && t <= 41)) {
        std::vector<char> sup(DIMENSIONE, '\0');
        const bool letto = lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                               sup.data(), pds::intero(busta, bu::BU_ANNO),
                               pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) == 0;
        // The log is consulted when the supplementary record is unreadable, when no exemption is
        // active in the payslip's period, or always for kind 37. The order matters: `sup` is
        // interpreted only if it was read. For kind 30 with an active exemption the payslip is
        // added at once; without one, an L. 205/2017 row in the log leaves it out.
        if (!letto ||
            fnEsoneroAttivoNelPeriodo(sup.data(), pds::data(busta, bu::BU_PERIODO_INIZIO),
                                      pds::data(busta, bu::BU_PERIODO_FINE)) == 0 ||
            t == 37) {
            RicercaLog r{t, false};
            fnScorriLogBusta(0, busta, 101, fnVisitaLogDecontribuzione, &r);
            if (r.trovato) return 3;
        }
    }
    v->somme.aggiungiDa(nc.data());
    return 1;
}

// `ditta` is the previous employer's company number, needed because the new-adjustment record must
// be read from that company's archives.
struct VisitaPrecedente {
    int32_t dataAssunzione;
    int ditta;
    SommeEsoneri somme;
};

// Counterpart of fnVisitaBustaEsoneri for another company: same hiring-date filter and same three
// amounts, but no check of the log.
int fnVisitaBustaDipPrecEsoneri(char* busta, void* dati) {
    auto* v = static_cast<VisitaPrecedente*>(dati);
    if (pds::data(busta, bu::BU_DATA_ASSUNZIONE) != v->dataAssunzione) return 3;
    std::vector<char> nc(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, nc.data(), 1, v->ditta, 0) != 0)
        return 1;
    v->somme.aggiungiDa(nc.data());
    return 1;
}

struct VisitaAltriDati {
    int32_t dataAssunzione;
    char* somma;
};

// A payslip whose other-data record cannot be read counts as zero and does not stop the scan.
int fnVisitaBustaFondoAltriDati(char* busta, void* dati) {
    auto* v = static_cast<VisitaAltriDati*>(dati);
    if (pds::data(busta, bu::BU_DATA_ASSUNZIONE) != v->dataAssunzione) return 3;
    std::vector<char> d(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, d.data(), 1, 1) == 0)
        aggiungi(v->somma, pds::dec(d.data(), ab::AB_IMPORTO_CIG_STRAORDINARIA));
    return 1;
}

// The month's two totals use this differently: the exemption sums then leave out every payslip,
// the transport sum only those of kind 'B'.
bool bustaAggiuntivaNonBase(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_BASE_N) != 'N';
}

// The worker's 'RC' records of a month in tele_r: the field of the last one into `importo`.
int leggiTeleRMese(char* importo, const char* anagrafica, int ditta, int mese, int anno,
                   const pds::Campo& campo, char* copia) {
    char percorso[40];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/tele_r", ditta);
    isam::ArchivioAperto teleR(percorso, 'r', 'm');
    // An archive that does not open gives the same 0 as a missing record. In both cases `importo`
    // is left untouched, so the caller must have initialised it.
    if (!teleR) return 0;
    std::vector<char> r(DIMENSIONE, '\0');
    std::memcpy(pds::posto(r.data(), tr::TR_TIPO), "RC", 2);
    pds::setIntero(r.data(), tr::TR_MESE, mese);
    pds::setIntero(r.data(), tr::TR_ANNO, anno);
    std::memset(pds::posto(r.data(), tr::TR_POSIZIONE), ' ', tr::TR_POSIZIONE.lunghezza);
    // The search starts at the worker's own records of the month (blank position first).
    const std::string_view lavoratore = pds::testo(anagrafica, pds::dip::DIP_CODICE_LAVORATORE);
    pds::setTesto(r.data(), tr::TR_LAVORATORE, lavoratore);
    int trovato = 0;
    if (teleR.leggiDaChiave(r) != 0) return 0;
    do {
        // Type, month and year bound the scan; the first record outside them ends it, whatever has
        // been found so far.
        if (pds::testo(r.data(), tr::TR_TIPO) != "RC" ||
            pds::intero(r.data(), tr::TR_MESE) != mese ||
            pds::intero(r.data(), tr::TR_ANNO) != anno)
            break;
        // In a do-while, `continue` goes to the loop condition, which reads the next record; other
        // workers' records are therefore skipped without ending the scan or looping on the same
        // one.
        if (pds::testo(r.data(), tr::TR_LAVORATORE) != lavoratore) continue;
        std::memcpy(importo, pds::posto(r.data(), campo), 7);
        // `copia` must have room for DIMENSIONE bytes, because the whole buffer is copied and not
        // just the record's fields.
        if (copia != nullptr) std::memcpy(copia, r.data(), DIMENSIONE);
        trovato = 1;
    } while (teleR.leggiSuccessivo(r) == 0);
    return trovato;
}

struct VisitaTrasporto {
    int32_t dataAssunzione;
    bool escludiBase;
    const char* supplementari;
    char* somma;
};

// Unlike the exemption visits, it adds no stored amount: the contribution is computed anew for
// each payslip from its base and rates.
int fnVisitaBustaTrasportoInternazionale(char* busta, void* dati) {
    auto* v = static_cast<VisitaTrasporto*>(dati);
    if (pds::data(busta, bu::BU_DATA_ASSUNZIONE) != v->dataAssunzione) return 3;
    if (v->escludiBase && pds::lettera(busta, bu::BU_GENERE) == 'B') return 3;
    std::vector<char> nc(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) != 0) return 1;
    // fnContributiTrasportoInternazionale overwrites this buffer with one payslip's amount;
    // accumulation happens only in the next step.
    char importo[7] = {};
    fnContributiTrasportoInternazionale(v->supplementari, busta, nc.data(), importo);
    aggiungi(v->somma, Dec::carica(importo, 7));
    return 1;
}

}  // namespace

void fnSommaEsoneriBusteMese(const char* busta, int32_t* dallaData, int32_t dataAssunzione,
                             char* fondo, char* usato, char* usato2) {
    azzera(fondo);
    azzera(usato);
    azzera(usato2);
    VisitaMese v{dataAssunzione, bustaAggiuntivaNonBase(busta), dallaData, {fondo, usato, usato2}};
    // Used as both first and last month, which confines the scan to the payslip's own month.
    const int mese = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        fnVisitaBustaEsoneriMese, &v);
}

void fnSommaEsoneriBusteAnno(int anno, int primoMese, int ultimoMese, int dipendente, char genere,
                             int numero, int limite, int32_t dataAssunzione,
                             int32_t altraDataAssunzione, char* fondo, char* usato, char* usato2,
                             int tipo) {
    azzera(fondo);
    azzera(usato);
    azzera(usato2);
    VisitaAnno v{dataAssunzione, tipo, {fondo, usato, usato2}};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, primoMese, dipendente, "AB", limite, ultimoMese,
                                             genere, numero, 0, fnVisitaBustaEsoneri, &v);
    // Must follow the zeroing and the scan above, since the called function only adds. If dipprec
    // cannot be opened, the sums keep the current employment's amounts.
    if (tipo != 33 && tipo != 34 && tipo != 35)
        fnSommaEsoneriDipendentePrecedente(anno, primoMese, ultimoMese, dipendente, dataAssunzione,
                                           altraDataAssunzione, fondo, usato, usato2);
}

// Does not zero the sums: it adds to what they hold, so a caller using it alone must initialise
// them first.
int fnSommaEsoneriDipendentePrecedente(int anno, int primoMese, int ultimoMese, int dipendente,
                                       int32_t dataAssunzione, int32_t altraDataAssunzione,
                                       char* fondo, char* usato, char* usato2) {
    isam::ArchivioAperto dipprec("dipprec", 'r', 'm');
    if (!dipprec) return -dipprec.errore();
    std::vector<char> r(static_cast<std::size_t>(dpr::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), dpr::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dpr::DPR_ANNO, anno);
    pds::setIntero(r.data(), dpr::DPR_DIPENDENTE, dipendente);
    // The key holds type, year and employee; the loop then follows the records in key order until
    // one of the three changes.
    if (dipprec.leggiDaChiave(r) != 0) return 0;
    do {
        if (pds::lettera(r.data(), dpr::DPR_TIPO) != 'N' ||
            pds::intero(r.data(), dpr::DPR_ANNO) != anno ||
            pds::intero(r.data(), dpr::DPR_DIPENDENTE) != dipendente)
            break;
        const int altraDitta = pds::intero(r.data(), dpr::DPR_ALTRA_AZIENDA);
        const int altroDipendente = pds::intero(r.data(), dpr::DPR_ALTRO_DIPENDENTE);
        // Only direct transfers that name both a company and an employee lead to payslips; other
        // records are skipped and the next one is read.
        if (pds::lettera(r.data(), dpr::DPR_PASSAGGIO_DIRETTO) != 'S' || altraDitta == 0 ||
            altroDipendente == 0)
            continue;
        char percorso[40];
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", altraDitta);
        // The earlier employment may carry its own hiring date: a non-zero `altraDataAssunzione`
        // replaces the current one in the filter, and 0 falls back to it.
        VisitaPrecedente v{altraDataAssunzione != 0 ? altraDataAssunzione : dataAssunzione,
                           altraDitta,
                           {fondo, usato, usato2}};
        // The month limits are those of the current scan, applied to the other company's payslips
        // under the employee code held there.
        lf::fnLAVFunzioneStandardLetturaBusteExW32(percorso, anno, primoMese, altroDipendente, "AB",
                                                   0, ultimoMese, ' ', 0, 0,
                                                   fnVisitaBustaDipPrecEsoneri, &v);
    } while (dipprec.leggiSuccessivo(r) == 0);
    return 0;
}

// Zeroes the sum first, so the result covers this scan only, and previous employments are not
// added.
void fnSommaFondoAltriDatiBuste(int anno, int primoMese, int ultimoMese, int dipendente,
                                char genere, int numero, int limite, int32_t dataAssunzione,
                                char* somma) {
    azzera(somma);
    VisitaAltriDati v{dataAssunzione, somma};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, primoMese, dipendente, "AB", limite, ultimoMese,
                                             genere, numero, 0, fnVisitaBustaFondoAltriDati, &v);
}

int fnLeggiEsoneroTeleRMesePrecedente(char* importo, const char* anagrafica, const char* busta,
                                      int ditta, char* record) {
    int mese = pds::intero(busta, bu::BU_MESE) - 1;
    int anno = pds::intero(busta, bu::BU_ANNO);
    // January goes back to December of the year before: 1/2023 reads 12/2022.
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    return leggiTeleRMese(importo, anagrafica, ditta, mese, anno, tr::TR_RIPORTO_ESONERO, record);
}

// Same lookup as the exemption amount but on another field, and without a copy of the record.
int fnLeggiTrasportoTeleRMesePrecedente(char* importo, const char* anagrafica, const char* busta,
                                        int ditta) {
    int mese = 0, anno = 0;
    sbMeseAnnoPrecedente(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO), &mese,
                         &anno);
    return leggiTeleRMese(importo, anagrafica, ditta, mese, anno, tr::TR_RECUPERATO_R668, nullptr);
}

int fnEsisteDipendentePrecedenteMese(int ditta, int anno, int dipendente, int mese) {
    char percorso[40];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipprec", ditta);
    isam::ArchivioAperto dipprec(percorso, 'r', 'm');
    // 0 here also covers an archive that does not open, so the caller cannot tell it from a month
    // without transfers.
    if (!dipprec) return 0;
    std::vector<char> r(static_cast<std::size_t>(dpr::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), dpr::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dpr::DPR_ANNO, anno);
    pds::setIntero(r.data(), dpr::DPR_DIPENDENTE, dipendente);
    if (dipprec.leggiDaChiave(r) != 0) return 0;
    do {
        if (pds::lettera(r.data(), dpr::DPR_TIPO) != 'N' ||
            pds::intero(r.data(), dpr::DPR_ANNO) != anno ||
            pds::intero(r.data(), dpr::DPR_DIPENDENTE) != dipendente)
            return 0;
        // One direct transfer in the month is enough; transfers of other months are passed over
        // and the scan goes on.
        if (pds::lettera(r.data(), dpr::DPR_PASSAGGIO_DIRETTO) == 'S' &&
            pds::intero(r.data(), dpr::DPR_MESE_PASSAGGIO) == mese)
            return 1;
    } while (dipprec.leggiSuccessivo(r) == 0);
    return 0;
}

void fnContributiTrasportoInternazionale(const char* supplementari, const char* busta,
                                         const char* nuovoConguaglio, char* importo) {
    namespace tq = pds::tabqu;
    const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    Dec aliquota = pds::dec(supplementari, pds::dipa::DA_R668_PERCENTUALE);
    // A percentage on the supplementary record takes precedence, and the table is not read. Only
    // when it is zero is the rate built from the payslip and new-adjustment rates: 40 - 10 + 10 -
    // 9 = 31.
    if (aliquota.zero()) {
        aliquota = pds::dec(busta, bu::BU_ALIQUOTA_2) - pds::dec(busta, bu::BU_ALIQUOTA) +
                   pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE) -
                   pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA);
        std::vector<char> q(DIMENSIONE, '\0');
        pds::setData(q.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
        pds::setIntero(q.data(), tq::TQ_NC_SETTORE,
                       pds::intero(nuovoConguaglio, ab::AB_NC_SETTORE));
        pds::setIntero(q.data(), tq::TQ_NC_FASCIA, pds::intero(nuovoConguaglio, ab::AB_NC_FASCIA));
        // The excluded rate is subtracted only when the read returns 1; otherwise the rate stays
        // as computed. With 1 excluded, 31 becomes 30.
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 1, '2',
                                                "/usr/pag/base/tabqu", q.data(), 1) == 1)
            aliquota = aliquota - pds::dec(q.data(), tq::TQ_ALIQUOTA_ESCLUSA);
    }
    // Takes 80 percent of the contribution: a base of 2000 at 30 gives 600, then 480. `importo` is
    // always written, even when the result is zero.
    percento(percento(base, aliquota), Dec::daIntero(80)).salva(importo, 7);
}

void fnSommaContributiTrasportoBuste(const char* supplementari, const char* busta,
                                     int32_t dataAssunzione, char* somma) {
    azzera(somma);
    // For an additional payslip that is not a base one, the flag makes the visit leave out the
    // month's 'B' payslips.
    VisitaTrasporto v{dataAssunzione, bustaAggiuntivaNonBase(busta), supplementari, somma};
    const int mese = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), -1,
        fnVisitaBustaTrasportoInternazionale, &v);
}

int fnIsBustaFineAnnoFondo(const char* busta, const char* /*anagrafica*/) {
    const bool base = pds::lettera(busta, bu::BU_GENERE) == 'B';
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool marcata = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool chiude = (base && mese == 12) ||
                        (base && pds::lettera(busta, bu::BU_TIPO_CESSAZIONE) == 'C') || marcata;
    // The mark is enough in any month and for any kind. A base payslip with 'C' in March sets
    // `chiude` but still gives 0, and so does an unmarked additional payslip in December.
    return chiude && (mese == 12 || marcata) ? 1 : 0;
}

}  // namespace kal::payslip
