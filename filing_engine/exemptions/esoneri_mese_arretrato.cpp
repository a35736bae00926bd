/*
 * Works out the hiring exemption a worker is still owed for one earlier month and leaves the
 * result in that month's event group of the tele_r work record. sbEsoneroArretratoMese checks the
 * claim, builds one CalcoloArretrato and passes it through the steps in a fixed order: split into
 * parts, annual amounts, payslip scan, contributions, quota, amount available, amount applied,
 * incentives already declared, posting, event group. The steps share only that structure and read
 * what earlier ones left in it, so they cannot be reordered freely. Kinds 42 and 43 take a
 * separate path, which may call the entry function again for a second exemption.
 */
#include "filing_engine/exemptions/esoneri_mese_arretrato.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "filing_engine/exemptions/busta_rapporto_assunzione.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_arretrati.hpp"
#include "filing_engine/exemptions/esoneri_arretrati_mese.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/exemptions/esoneri_importi.hpp"
#include "filing_engine/exemptions/esoneri_opzioni.hpp"
#include "filing_engine/exemptions/esoneri_quota.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/exemptions/percentuale_part_time_esonero.hpp"
#include "filing_engine/posting/busta_conguaglio_periodo.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/aliquota_fondo_busta.hpp"
#include "filing_engine/tfr_funds/aliquote_fondo_periodo.hpp"
#include "filing_engine/tfr_funds/forza_media_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace lf = labor::files;
namespace mt = pds::mtele;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace fs = pds::fonsol;
namespace tr = pds::tele_r;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
namespace tp = pds::tele_p;
namespace par = pds::parametri;

// Byte length of a decimal field as Dec loads and saves it. Many buffers of this length are seeded
// with a saved zero before a call, so that a callee that finds nothing and leaves them alone still
// reads back as zero.
constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
// The tele_r work record runs past LUNGHEZZA_RECORD, because the event groups 11 and 12 need at
// least 2,252 bytes. Reading one into a buffer of the shorter length would overrun it.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;

// The qualification table read as of a period.
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int LETTURA_QUALIFICA = 1;
constexpr int LETTURA_QUALIFICA_PERIODO = 3;

// Both ends are included: tra(tipo, 7, 16) accepts 7 and 16.
bool tra(int tipo, int da, int a) {
    return tipo >= da && tipo <= a;
}
// Turns a year and month into one running number, so that periods compare across years: December
// 2022 gives 24276 and January 2023 gives 24277.
int mesi(int anno, int m) {
    return anno * 12 + m;
}
// These kinds have a yearly ceiling that the months use up, not a monthly instalment. The test
// selects a different path in nearly every step: which records count, how the quota is formed, how
// it is applied and what the carry means.
bool annuale(int tipo) {
    return tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39;
}
// Cuts to two decimals by defect, so that a positive share is not rounded up: 8.337 becomes 8.33.
Dec troncato(Dec valore) {
    return valore.arrotondato(2, core::ModoArrotondamento::Difetto);
}
// A zero divisor gives zero, so a kind for which no months or days are known ends with a zero
// quota instead of a failed division.
Dec diviso(Dec a, int b) {
    return b != 0 ? Dec::dividi(a, Dec::daIntero(b)) : Dec{};
}
// The rate is in percentage points and the result is not rounded: 2000.00 at 9.19 gives 183.80.
// Callers round where a final amount is needed.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
Dec campo7(const char* c) {
    return Dec::carica(c, LD);
}
Dec minimo(Dec a, Dec b) {
    return a < b ? a : b;
}

// Walks the worker's mtele "DC" records of a month (progressive 1, 2, ... while found).
template <class Visita>
void perRecordDelMese(int azienda, int anno, int m, const char* lavoratore, Visita&& visita) {
    // One buffer serves the whole walk, so a pointer into the record is good only during its own
    // visit.
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    // The first progressive not found ends the walk: with records 1, 2 and 4, record 4 is not
    // visited. A visit returns true to go on, also for a record it merely skips, and false to
    // stop.
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, m, nullptr, lavoratore, p, record.data()) == 1; ++p)
        if (!visita(record.data(), p)) break;
}

// The carry of the last of the worker's records of the month before the run's month.
Dec riportoMesePrecedente(const char* parametri, const char* lavoratore) {
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    int mp = 0, ap = 0;
    // The month before is counted from the run's month, not from the arrears month being worked
    // out.
    sbMeseAnnoPrecedente(pds::intero(parametri, par::PAR_MESE),
                         pds::intero(parametri, par::PAR_ANNO), &mp, &ap);
    Dec riporto;
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    perRecordDelMese(azienda, ap, mp, lavoratore, [&](const char* r, int) {
        // A record that cannot be read ends the walk and leaves the carry of the records read
        // before it, or zero if there were none.
        if (fnAccessoRecordTeleR(azienda, r, teleR.data(), r[1], ACCESSO_LEGGI) != 0) return false;
        // An assignment, not a sum: with several records in the month the last one read decides
        // the carry.
        riporto = pds::dec(teleR.data(), tr::TR_RIPORTO_ESONERO);
        return true;
    });
    return riporto;
}

// The carry the group starts from: the previous group's carry, or the previous month's.
Dec riportoIniziale(const char* parametri, const char* lavoratore, const char* teleR, int tipo,
                    int m) {
    // January starts a new chain with no carry.
    if (m == 1) return Dec{};
    if (m == 2 || m == 3 || m == 6) return decimale(teleR, fnOffsetImportoEvento5(m - 1));
    // From group 11 on, the carry is read from the group's own fifth amount and not from the group
    // before it.
    if (m >= 11) return decimale(teleR, fnOffsetImportoEvento5(m));
    if (m == 4 && tipo == 5) return decimale(teleR, fnOffsetImportoEvento5(3));
    // Group g owns bit g - 1, so this mask stands for group m - 1: for m = 5 it is 1 << 3 = 8,
    // group 4.
    const int maschera = 1 << (m - 2);
    if (fnHaImportiEventi(teleR, maschera, 0) != 0)
        return decimale(teleR, fnOffsetImportoEvento5(m - 1));
    // Reached only when the previous group holds no figures. The carry then comes from the
    // worker's record of the month before the run.
    return riportoMesePrecedente(parametri, lavoratore);
}

// The applied amounts of group `m` (for March of the run's year the month's own) of the
// worker's records of the months from `daMese` to the month before the run's.
Dec applicatiMesiSuccessivi(const char* parametri, const char* lavoratore, int m, int daMese) {
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    // The run's own month is left out: a run in May with daMese 3 reads March and April, and a run
    // in March reads nothing and returns zero.
    const int fino = pds::intero(parametri, par::PAR_MESE) - 1;
    Dec totale;
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int mese = daMese; mese <= fino; ++mese)
        perRecordDelMese(azienda, anno, mese, lavoratore, [&](const char* r, int) {
            // A failed read ends the walk of this month only; the next month is still read and
            // what was added stays.
            if (fnAccessoRecordTeleR(azienda, r, teleR.data(), r[1], ACCESSO_LEGGI) != 0)
                return false;
            // The March record keeps its own month's exemption in the main fields, not in an event
            // group, so March needs a different field. Later months hold the arrears for `m` in
            // the third amount of group `m`.
            totale += (m == 3 && mese == 3) ? pds::dec(teleR, tr::TR_APPLICATO_ESONERO)
                                            : decimale(teleR.data(), fnOffsetImportoEvento3(m));
            return true;
        });
    return totale;
}

// The qualification of a worker record of the month (its code at 200): for a base or additional
// payslip in work, as of the base payslip of the record's period and its new-adjustment data (the
// payslip in work when there is none); for kinds C, I and L as of the payslip's date.
bool qualificaDelRecord(const char* parametri, int azienda, const char* busta,
                        const char* nuovoConguaglio, const char* recordLavoratore,
                        char* qualifica) {
    // The buffer is shared by all the records of the walk, so it is cleared first. Otherwise the
    // date, sector and band placed for one record could still be there when the next one is looked
    // up.
    std::memset(qualifica, 0, LUNGHEZZA_RECORD);
    const char genere = pds::posto(busta, bu::BU_GENERE)[0];
    int modo = LETTURA_QUALIFICA;
    if (genere == 'A' || genere == 'B') {
        std::vector<char> periodo(LUNGHEZZA_RECORD, '\0');
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        const char* b = busta;
        const char* nc = nuovoConguaglio;
        if (fnCercaBustaConguaglioPeriodo(parametri, azienda, pds::intero(busta, bu::BU_DIPENDENTE),
                                          recordLavoratore, periodo.data()) == 1 &&
            lf::fnLAVAccessoDatiNuovoConguaglioW32(periodo.data(), conguaglio.data(),
                                                   lf::MODO_LEGGI, 0) == 0) {
            // The payslip and its adjustment data are replaced together and only when both were
            // found, so the date, sector and band below come from the same period.
            b = periodo.data();
            nc = conguaglio.data();
        }
        std::memcpy(pds::posto(qualifica, tq::TQ_DATA_PERIODO), pds::posto(b, bu::BU_DATA), 4);
        // Without adjustment data the sector and band stay at the zeros set above and the table is
        // looked up by code and date.
        if (nc != nullptr) {
            std::memcpy(pds::posto(qualifica, tq::TQ_NC_SETTORE), pds::posto(nc, ab::AB_NC_SETTORE),
                        2);
            std::memcpy(pds::posto(qualifica, tq::TQ_NC_FASCIA), pds::posto(nc, ab::AB_NC_FASCIA),
                        2);
        }
        modo = LETTURA_QUALIFICA_PERIODO;
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        // These payslips hold their date in a different field, and the reading mode stays the
        // plain one.
        std::memcpy(pds::posto(qualifica, tq::TQ_DATA_PERIODO), pds::posto(busta, bu::BU_DATA_CIL),
                    4);
    }
    const int codice = pds::intero(recordLavoratore, mt::MT_QUALIFICA);
    pds::setIntero(qualifica, tq::TQ_CODICE, static_cast<int16_t>(codice));
    // On false the caller takes off neither the worker share nor the fund and additional rates for
    // this record, but it still counts the record's contributions.
    return labor::svc4::LeggiArchivioLire_Euro(codice, modo, CODICE_TABELLA_QUALIFICHE,
                                               "/usr/pag/base/tabqu", qualifica, 1) == 1;
}

// The kinds 42 and 43: the claim of the month and the second exemption of kind 43.
void esonero4243(const char* parametri, const char* recordAzienda, const char* dipendente,
                 const char* datiSupplementari, const char* busta, const char* nuovoConguaglio,
                 const char* recordLavoratore, char* teleR, int anno, int m, const char* archivio,
                 int passante, int tipo) {
    std::vector<char> datiC(LUNGHEZZA_RECORD, '\0');
    // Without the employee's supplementary record nothing is posted, neither the claim nor the
    // second exemption.
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return;
    int32_t fine = pds::data(datiSupplementari, da::DA_FINE_ESONERO);
    const int tipoC = pds::intero(datiC.data(), dc::DC_TIPO_SECONDO_ESONERO);
    if (tipo == 43) {
        const int32_t assunzione = pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE);
        // For kind 43 the stored end date is set aside and worked out again from the hiring date.
        // With no hiring date it stays zero and the claim is not posted, but the second exemption
        // further down is still considered.
        fine = 0;
        if (assunzione > 0) {
            const core::DataCivile d = core::dataDaNumero(assunzione);
            int mm = d.mese, aa = d.anno;
            for (int i = 0; i < 12; ++i)
                sbMeseSuccessivo(mm, aa, &mm, &aa);
            // Twelve months from hiring, less one day, plus the extra days: hired on 15 March 2023
            // with 10 extra days, the end is 14 March 2024 plus 10, that is 24 March. The day is
            // held to the length of the target month, so a hiring on 29 February 2024 counts from
            // 28 February 2025.
            fine = core::numeroGiorno(aa, mm, std::min(d.giorno, fnGiorniMese(mm, aa))) - 1 +
                   pds::intero(datiSupplementari,
                               tipoC == 4 || tipoC == 6 ? da::DA_GIORNI_514 : da::DA_GIORNI_518);
        }
    }
    const core::DataCivile f = core::dataDaNumero(fine);
    // The comparison is by month, so the month in which the period ends still counts in full.
    if (fine > 0 && mesi(anno, m) <= mesi(f.anno, f.mese))
        fnPostaEsoneroArretratoTeleRV(parametri, recordLavoratore, teleR, datiSupplementari, m,
                                      anno, 1);
    // Only kind 43 goes on, and only for June 2023 with a second exemption of kind 30 or 31.
    if (tipo == 42 || anno != 2023 || m != 6 || (tipoC != 30 && tipoC != 31)) return;
    const std::vector<char> copia = fnDatiSecondoEsonero(datiSupplementari, datiC.data());
    // A second exemption of kind 42 or 43 would come back here: it is not computed again.
    const int secondo = fnTipoEsoneroDipendente(copia.data());
    if (secondo == 42 || secondo == 43) return;
    // The whole calculation runs again on a copy of the supplementary data that describes the
    // second exemption. The copy must live until this call returns, since the steps keep pointers
    // into it. The refusal of 42 and 43 above keeps the recursion to one level.
    sbEsoneroArretratoMese(parametri, recordAzienda, dipendente, copia.data(), busta,
                           nuovoConguaglio, recordLavoratore, teleR, anno, m, archivio, passante);
}

// The incentives of the worker's records of the month for the kinds of 2021-2023.
struct IncentiviMese {
    // Sums over the worker's records: t1 to t4 for the incentive groups 1 to 4, with t4 also
    // taking the coded exemption items of the month, and desu for the items coded DESU.
    Dec t1, t2, t3, t4, desu;
};
IncentiviMese incentiviFamiglia(const char* parametri, const char* dipendente,
                                const char* datiSupplementari, int tipo, int anno, int m) {
    IncentiviMese i;
    const int azienda = pds::intero(parametri, par::PAR_AZIENDA);
    perRecordDelMese(
        azienda, anno, m, pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
        [&](const char* r, int p) {
            const char* lav = pds::posto(r, mt::MT_LAVORATORE);
            auto gruppo = [&](int g, bool entrambi) {
                char a[LD] = {};
                char b[LD] = {};
                Dec{}.salva(a, LD);
                Dec{}.salva(b, LD);
                fnCercaCodiceIncentivoGruppo(azienda, anno, m, lav, p, a, b, g);
                // Groups 1 to 3 count both amounts that the lookup returns, group 4 only the
                // first.
                return campo7(a) + (entrambi ? campo7(b) : Dec{});
            };
            // Added before the filter below, so group 1 also counts records the kind does not
            // take. It only triggers a notice later and is not taken off the exemption.
            i.t1 += gruppo(1, true);
            // The annual kinds accept a record by its relation to the hiring. The others want a
            // record with fixed-term code 'I' and a contribution kind other than 55.
            const bool conta =
                annuale(tipo)
                    ? fnBustaRapportoDopoAssunzione(parametri, dipendente, datiSupplementari, r) ==
                          1
                    : std::memcmp(pds::posto(r, mt::MT_TIPO_CONTRIBUZIONE), "55", 2) != 0 &&
                          pds::posto(r, mt::MT_TEMPO_DETERMINATO)[0] == 'I';
            if (!conta) return true;
            i.t2 += gruppo(2, true);
            i.t3 += gruppo(3, true);
            i.t4 += gruppo(4, false);
            char meseProprio[LD] = {};
            char altri[LD] = {};
            Dec{}.salva(meseProprio, LD);
            Dec{}.salva(altri, LD);
            fnLeggiVociEsoneroTeleRV(azienda, anno, m, pds::posto(r, mt::MT_POSIZIONE), lav, p, -1,
                                     nullptr, meseProprio, nullptr, nullptr);
            i.t4 += campo7(meseProprio);
            // The DESU items are looked for only in months from July 2022 on.
            if (mesi(anno, m) >= mesi(2022, 7)) {
                // The buffer still holds the amount of the call before and must be zeroed, or that
                // amount would be counted again as DESU when no such item is found.
                Dec{}.salva(meseProprio, LD);
                fnLeggiVociEsoneroTeleRV(azienda, anno, m, pds::posto(r, mt::MT_POSIZIONE), lav, p,
                                         -1, "DESU", meseProprio, altri, nullptr);
                i.desu += campo7(meseProprio) + campo7(altri);
            }
            return true;
        });
    return i;
}

// Returns the first of the two totals; the second is required by the call but dropped.
Dec totalePrincipale(int azienda, int anno, int m, const char* lavoratore, int progressivo) {
    char a[LD] = {};
    char b[LD] = {};
    fnTotaleIncentiviGruppoPrincipale(azienda, anno, m, lavoratore, progressivo, a, b);
    return campo7(a);
}

// Saves the amount as a field and hands it to the posting function. Callers pass an exemption with
// its sign reversed, while the corrections of incentives already declared go in with the sign they
// have.
void posta(const char* parametri, const char* recordLavoratore, const char* datiSupplementari,
           const char* busta, const char* nuovoConguaglio, int tipo, const char* codice,
           Dec valore) {
    char campo[LD];
    valore.salva(campo, LD);
    sbPostaEsoneroBusta(parametri, recordLavoratore, datiSupplementari, busta, nuovoConguaglio,
                        tipo, codice, campo);
}

// The records an arrears month reads and the worker's tele_r work record it fills.
struct RecordArretrato {
    // Borrowed pointers only: the records belong to the caller and must outlive the calculation.
    // `teleR` is the one record changed here. The company record and the adjustment data may be
    // null, the others are checked at entry.
    const char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* datiSupplementari;
    const char* busta;
    const char* nuovoConguaglio;
    const char* recordLavoratore;
    char* teleR;
};

// The exemption of one arrears month as its steps work it out: the records, the run, the kind
// and its parts, the payslips' scan and the amounts each step leaves for the later ones.
struct CalcoloArretrato {
    // The first four members are filled by position in sbEsoneroArretratoMese, so their order
    // matters. This one is a reference, and the RecordArretrato it names must outlive the
    // structure.
    const RecordArretrato& r;
    int anno;
    int m;
    // The kind being worked out now. sbDuePartiArretrato may replace it, so from then on it can
    // differ from the kind already written to the work record.
    int tipo;
    int azienda = 0;
    int annoRun = 0;
    int meseRun = 0;
    const char* lavoratoreRecord = nullptr;
    const char* lavoratoreTeleR = nullptr;
    int progressivoTeleR = 0;
    // Zero when there is no second part, the kind of the second part when positive, and -1 when a
    // reduced kind is used that must leave room for what was already applied.
    int secondo = 0;
    // True when kind 7 stands in for the first part. It halves the amount available and makes the
    // posting carry the employee's own exemption code.
    bool dueParti = false;
    Dec giaApplicato{};
    char secondoAnnuo[LD] = {};
    char annuo[LD] = {};
    Dec annuale_{};
    EsoneroScansioneBuste scansione{};
    char aliquotaEnte[LD] = {};
    Dec riporto{};
    Dec contributi{}, quotaLavoratore{}, aliquota{}, teleS{}, x{};
    Dec tassato{};
    Dec quota{}, secondaQuota{};
    // capienza may be cut to a share for the main part; capienzaIntera keeps the amount before the
    // cut, from which the second part is measured.
    Dec capienza{}, capienzaIntera{};
    // The applied amount, the quota that found no room, and the older carry used up this month.
    // The recovery is not included in the applied amount and is posted on its own.
    Dec applicato{}, eccedenza{}, recupero{};
    // Incentives already declared for the month, to be taken off the applied amount.
    Dec t4{};

    void postaVoce(int tipoVoce, const char* codice, Dec valore) const {
        posta(r.parametri, r.recordLavoratore, r.datiSupplementari, r.busta, r.nuovoConguaglio,
              tipoVoce, codice, valore);
    }
};

// The two parts of the kinds that split into a first incentive (kind 7) and a second one, or
// that take a reduced kind when the later months already applied it.
void sbDuePartiArretrato(CalcoloArretrato& c) {
    const char* datiSupplementari = c.r.datiSupplementari;
    const int m = c.m;
    if ((c.tipo == 11 || c.tipo == 13) &&
        pds::posto(datiSupplementari, da::DA_CONDIZIONATO_2020)[0] == 'S') {
        // With the 2020 condition only the first incentive is due: the kind becomes 7 and no
        // second part is set.
        c.tipo = 7;
        c.dueParti = true;
    } else if (c.tipo == 11 || c.tipo == 13) {
        // Only January to March look for amounts applied by later months. From April on
        // giaApplicato stays zero and the reduced kind is taken below.
        if (m <= 3)
            c.giaApplicato = applicatiMesiSuccessivi(c.r.parametri, c.lavoratoreRecord, m, 3);
        // The split needs both conditions: January or February, and nothing applied yet by the
        // later months. March therefore takes the reduced kind even when giaApplicato is zero.
        if (c.giaApplicato.zero() && m <= 2) {
            // The second part must take the kind before the next line overwrites it with 7.
            c.secondo = c.tipo;
            c.tipo = 7;
            c.dueParti = true;
        } else {
            // The first incentive is not claimed again: kind 11 goes on as 10 and 13 as 12, and -1
            // makes sbApplicatoArretrato subtract what was already applied.
            c.secondo = -1;
            c.tipo = c.tipo == 11 ? 10 : 12;
        }
    } else if (c.tipo == 15) {
        // Kind 15 follows the same choice with no limit on the month and counts from April on; its
        // reduced kind is 14.
        c.giaApplicato = applicatiMesiSuccessivi(c.r.parametri, c.lavoratoreRecord, m, 4);
        if (c.giaApplicato.zero()) {
            c.secondo = 15;
            c.tipo = 7;
            c.dueParti = true;
        } else {
            c.secondo = -1;
            c.tipo = 14;
        }
    } else if (c.tipo == 23 &&
               !totalePrincipale(c.azienda, c.anno, m, c.lavoratoreTeleR, c.progressivoTeleR)
                    .zero()) {
        // Kind 23 splits only when the main incentive group already shows an amount for the month.
        // Otherwise it goes on undivided as 23.
        c.secondo = 23;
        c.tipo = 7;
        c.dueParti = true;
    }
}

// The annual amounts of the kind and of its second part; false when the kind has none.
bool fnImportiAnnuiArretrato(CalcoloArretrato& c) {
    const RecordArretrato& r = c.r;
    Dec{}.salva(c.secondoAnnuo, LD);
    if (c.secondo > 0)
        sbImportoAnnuoEsoneroBusta(c.secondo, r.recordAzienda, r.datiSupplementari, r.busta,
                                   c.secondoAnnuo);
    // Kinds 29 to 41 get their annual amount from a function of their own.
    if (tra(c.tipo, 29, 41))
        sbImportoAnnuoEsonero(c.tipo, r.recordAzienda, r.datiSupplementari, r.busta, c.annuo, 1);
    else
        sbImportoAnnuoEsoneroBusta(c.tipo, r.recordAzienda, r.datiSupplementari, r.busta, c.annuo);
    c.annuale_ = campo7(c.annuo);
    // On false the caller leaves before the payslips are scanned: nothing is posted and the event
    // group keeps what it had, although the kind has already been written.
    return !c.annuale_.zero();
}

// The payslips of the earlier month: the days they cover, their reliefs and carries.
void sbScansioneBusteArretrato(CalcoloArretrato& c, const char* archivio) {
    const RecordArretrato& r = c.r;
    EsoneroScansioneBuste& scansione = c.scansione;
    scansione.parametri = r.parametri;
    scansione.dipendente = r.dipendente;
    scansione.datiSupplementari = r.datiSupplementari;
    scansione.recordLavoratore = r.recordLavoratore;
    scansione.recordAzienda = r.recordAzienda;
    scansione.archivioAspi = archivio != nullptr ? archivio : "bus_aspi";
    scansione.arretrato = true;
    // The scan starts from the full annual amount. sbQuotaMeseArretrato reads the field back as
    // the quota of the annual kinds, so the annual amounts must be known before this step.
    std::memcpy(scansione.annuoProporzionato, c.annuo, LD);
    Dec{}.salva(c.aliquotaEnte, LD);
    // The scan holds a pointer into this same structure, so CalcoloArretrato must not be copied or
    // moved from here on.
    scansione.aliquotaEnte = c.aliquotaEnte;
    // Visits the employee's payslips of the arrears month for the five payslip types, with the
    // scan structure as the visitor's context. Its totals, dates and covered days can be read only
    // after this call.
    lf::fnLAVFunzioneStandardLetturaBusteW32(c.anno, c.m, pds::intero(r.busta, bu::BU_DIPENDENTE),
                                             "ABCIL", 0, c.m, ' ', 0, 0, fnVisitaBustaEsonero,
                                             &scansione);
}

// The solidarity fund's rates of the payslip (the same for every record of the month).
struct FondoArretrato {
    bool presente = false;
    Dec aliquota1{}, aliquota2{};
};

FondoArretrato fnFondoSolidarietaArretrato(const CalcoloArretrato& c) {
    const RecordArretrato& r = c.r;
    const char* busta = r.busta;
    const int azienda = c.azienda;
    FondoArretrato f;
    // The employee may be marked as outside the fund, and without a company record the fund cannot
    // be looked up. Both cases leave the rates at zero and `presente` false, so no fund rate is
    // taken off.
    if (pds::posto(r.datiSupplementari, da::DA_SENZA_FONDO)[0] == 'S' || r.recordAzienda == nullptr)
        return f;
    const char genere = pds::posto(busta, bu::BU_GENERE)[0];
    // Base and additional payslips keep the position number in a different field from the other
    // types. The same field has to be used in each call below.
    const pds::Campo& posizione =
        genere == 'A' || genere == 'B' ? bu::BU_POSIZIONE_INPS : bu::BU_NUMERO_POSIZIONE;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    if (fnLeggiFondoSolidarieta(azienda, pds::intero(r.recordAzienda, dt::DT_FONDO_SOLIDARIETA),
                                pds::intero(busta, posizione), fondo.data(), busta) != 1)
        return f;
    f.presente = true;
    char f1[LD];
    char f2[LD];
    char forza[LD];
    Dec{}.salva(f1, LD);
    Dec{}.salva(f2, LD);
    Dec{}.salva(forza, LD);
    const char modo = pds::posto(fondo.data(), fs::FS_FORZA_AZIENDALE)[0];
    // Only a fund measured on the whole company needs this pass over its positions. In the other
    // case a null strength is handed to the rate calculation.
    if (modo == 'S')
        fnElaboraPosizioniINPSAzienda(azienda, pds::intero(busta, posizione),
                                      pds::intero(busta, bu::BU_ANNO),
                                      pds::intero(busta, bu::BU_MESE), nullptr, forza);
    fnElaboraPosizioniINPSAziendaV(azienda, busta, fondo.data(), modo,
                                   modo == 'S' ? forza : nullptr, f1, f2);
    f.aliquota1 = campo7(f1);
    f.aliquota2 = campo7(f2);
    // The fund's own rates step in only when both results are zero. If one of them is set the pair
    // is kept, so rates from the two sources are not mixed.
    if (f.aliquota1.zero() && f.aliquota2.zero()) {
        f.aliquota1 = pds::dec(fondo.data(), fs::FS_ALIQUOTA);
        f.aliquota2 = pds::dec(fondo.data(), fs::FS_ALIQUOTA_DIP);
    }
    return f;
}

// The work areas of the walk over the month's declaration records.
struct ContributiRecordArretrato {
    // The record buffers are reused by each visit of the walk, whereas percentualeRicordata and
    // totaleNC are read after it by the quota step and the entry function.
    FondoArretrato fondo;
    char percentualeRicordata[LD] = {};
    char totaleNC[LD] = {};
    bool conPercentuale = false;
    std::vector<char> rTeleR = std::vector<char>(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> rTeleP = std::vector<char>(LUNGHEZZA_RECORD, '\0');
    std::vector<char> qualifica = std::vector<char>(LUNGHEZZA_RECORD, '\0');
};

// Whether the kind takes the declaration record (by its fixed-term code and contribution kind);
// the annual kinds remember the record's part-time percentage.
bool fnRecordDelTipoArretrato(const CalcoloArretrato& c, ContributiRecordArretrato& k,
                              const char* rec) {
    const int tipo = c.tipo;
    const char codice128 = pds::posto(rec, mt::MT_TEMPO_DETERMINATO)[0];
    if (annuale(tipo)) {
        // The percentage is noted before the hiring test below, so a record that is then refused
        // can still supply it. The last record with a percentage other than zero wins.
        if (!pds::dec(rec, mt::MTDPERCPT).zero()) {
            std::memcpy(k.percentualeRicordata, pds::posto(rec, mt::MTDPERCPT), LD);
            k.conPercentuale = true;
        }
        return fnBustaRapportoDopoAssunzione(c.r.parametri, c.r.dipendente, c.r.datiSupplementari,
                                             rec) != 0;
    }
    if (tipo == 31 || tipo == 32 || tipo == 40 || tipo == 41)
        return std::memcmp(pds::posto(rec, mt::MT_TIPO_CONTRIBUZIONE), "55", 2) != 0;
    // Kind 33 is the opposite of the general rule: it takes only records whose code is not 'I'.
    if (tipo == 33) return codice128 != 'I';
    return codice128 == 'I' || tipo == 4 || tipo == 20 || tipo == 21 || tipo == 26 || tipo == 29 ||
           tipo == 30 || tipo == 34 || tipo == 35 || tipo == 38 || tipo == 39;
}

// The contributions of one declaration record of the month: its company rate net of the worker
// and fund shares, its tele_r and tele_p contributions, its tele_s items and (annual kinds) its
// adjustment items; false when its records cannot be read (the walk stops).
bool fnContributiRecordArretrato(CalcoloArretrato& c, ContributiRecordArretrato& k,
                                 const char* rec) {
    const RecordArretrato& r = c.r;
    const int azienda = c.azienda;
    const int tipo = c.tipo;
    // A record the kind does not take is skipped, but true keeps the walk going to the next one.
    if (!fnRecordDelTipoArretrato(c, k, rec)) return true;
    const bool tipo55 = std::memcmp(pds::posto(rec, mt::MT_TIPO_CONTRIBUZIONE), "55", 2) == 0;
    char* rTeleR = k.rTeleR.data();
    // A failed read stops the walk. The sums of the records before it remain and the calculation
    // goes on with them.
    if (fnAccessoRecordTeleR(azienda, rec, rTeleR, r.recordLavoratore[1], ACCESSO_LEGGI) != 0 ||
        fnAccessoRecordTeleP(azienda, rec, k.rTeleP.data(), rec[1], ACCESSO_LEGGI) != 0)
        return false;
    // Set anew for each record and not summed, so after the walk it holds the rate of the last
    // record taken. The entry function applies it to the taxed amount of the scan.
    c.aliquota = pds::dec(rTeleR, tr::TR_ALIQUOTA) +
                 pds::dec(rTeleR, tr::TR_ALIQUOTA_ENTE_SPETTACOLO) - campo7(c.aliquotaEnte);
    if (qualificaDelRecord(r.parametri, azienda, r.busta, r.nuovoConguaglio, rec,
                           k.qualifica.data())) {
        // The worker rate without the share of the solidarity fund.
        char campoW[LD];
        // Works on a copy, because the fund's share is subtracted in place and the table record is
        // still needed below.
        std::memcpy(campoW, pds::posto(k.qualifica.data(), tq::TQ_ALIQUOTA_LAVORATORE), LD);
        sbSottraiAliquotaFondo(r.recordAzienda, r.busta, campoW);
        const Dec w = campo7(campoW);
        // Worked out on each record's own taxable base, since the worker rate can change with the
        // qualification, and left unrounded until sbCapienzaArretrato.
        c.quotaLavoratore += percento(pds::dec(rTeleR, tr::TR_IMPONIBILE), w);
        c.aliquota -= w;
        // The option of the exemption decides which of the two fund rates is taken off: the first
        // for option 1, the second otherwise.
        if (k.fondo.presente)
            c.aliquota -= fnIsEsoneroAssunzioneOpzione1(r.datiSupplementari) == 1
                              ? k.fondo.aliquota1
                              : k.fondo.aliquota2;
        if (fnIsEsoneroAssunzioneOpzione2(r.datiSupplementari) == 1)
            c.aliquota -= pds::dec(k.qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE);
    }
    // The contributions that can absorb the exemption are the one in tele_r plus the four in
    // tele_p.
    c.contributi += pds::dec(rTeleR, tr::TR_CONTRIBUTO);
    for (const pds::Campo* campo :
         {&tp::TP_CONTRIBUTO, &tp::TP_CONTRIBUTO_2, &tp::TP_CONTRIBUTO_3, &tp::TP_CONTRIBUTO_4})
        c.contributi += pds::dec(k.rTeleP.data(), *campo);
    char totale[LD] = {};
    Dec{}.salva(totale, LD);
    const int32_t offsetTeleS[] = {pds::tele_s::TS_IMPORTO_G.offset};
    fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, azienda, 'C', c.anno, c.m,
                                pds::posto(rec, mt::MT_POSIZIONE),
                                pds::posto(rec, mt::MT_LAVORATORE),
                                pds::intero(rec, mt::MT_PROGRESSIVO),
                                pds::intero(rTeleR, tr::TR_PROGRESSIVO_2), totale, 0, 1);
    // These items are gathered apart and taken off the amount available later, because they
    // already reduce what the company pays.
    c.teleS += campo7(totale);
    // The M7XX adjustment items of the record.
    if (annuale(tipo))
        fnTotaleVociTeleRV_NC(azienda, pds::intero(rec, mt::MT_ANNO), pds::intero(rec, mt::MT_MESE),
                              pds::posto(rec, mt::MT_POSIZIONE), pds::posto(rec, mt::MT_LAVORATORE),
                              pds::intero(rec, mt::MT_PROGRESSIVO),
                              pds::intero(r.teleR, tr::TR_PROGRESSIVO_2), k.totaleNC);
    // For records of contribution kind 55 the part of the contribution beyond field 1672 is set
    // aside. After the scan's totals are merged in, it raises the contributions of the month and,
    // if positive, is posted as M431.
    if (annuale(tipo) && tipo55)
        c.x += pds::dec(rTeleR, tr::TR_CONTRIBUTO) - pds::dec(rTeleR, tr::TR_1672);
    return true;
}

// The quota of the month: the annual amount proportioned by the payslips (annual kinds, by the
// part-time average when the records give one), the month's instalment of a whole month, its
// share by days, or the carried quota of the part-time payslips.
void sbQuotaMeseArretrato(CalcoloArretrato& c, const ContributiRecordArretrato& k) {
    const RecordArretrato& r = c.r;
    const EsoneroScansioneBuste& scansione = c.scansione;
    const int tipo = c.tipo, m = c.m, anno = c.anno, secondo = c.secondo;
    const int giorniMese = fnGiorniMese(m, anno);
    const int coperti = scansione.giorniCoperti;
    const bool partTime = fnIsBustaPartTime(r.dipendente, r.busta) == 1;
    // Limits the monthly instalment of kind 27. On a part-time payslip, when the limit function
    // answers with a value other than zero, the result is then proportioned by the full-time hours
    // and the payslip's hours. The limit has to come first, as it is the limited amount that is
    // reduced.
    auto limita27 = [&](Dec quota) {
        char campo[LD];
        quota.salva(campo, LD);
        if (fnLimitaEsoneroTipo27(tipo, campo) != 0 && partTime)
            fnProporzioneArrotondata(campo, pds::posto(r.dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                     pds::posto(r.busta, bu::BU_ORE));
        return campo7(campo);
    };
    const int mesiTipo = fnMesiEsonero(tipo, r.datiSupplementari);
    const int mesiSecondo = secondo > 0 ? fnMesiEsonero(secondo, r.datiSupplementari) : 0;
    const Dec annuale_ = c.annuale_;
    if (annuale(tipo)) {
        // The amount the scan proportioned is the default. It gives way to the part-time average
        // only when a record supplied a percentage and the average could be worked out: 6000.00 at
        // an average of 50 gives 3000.00.
        c.quota = campo7(scansione.annuoProporzionato);
        char media[LD] = {};
        if (k.conPercentuale &&
            fnPercentualePartTimeMediaEsonero(c.azienda, pds::posto(r.teleR, mt::MT_POSIZIONE),
                                              c.lavoratoreTeleR, m, anno, k.percentualeRicordata,
                                              media, r.datiSupplementari) != 0)
            c.quota = arrotondatoValuta(percento(annuale_, campo7(media)));
    } else if (campo7(scansione.riporto1).zero() && campo7(scansione.riporto2).zero()) {
        const core::DataCivile di = core::dataDaNumero(scansione.inizio);
        const core::DataCivile df = core::dataDaNumero(scansione.fine);
        // A whole month starts on day 1 and ends on the last day of month `m`. A scan with no
        // start date is not whole and goes by days.
        const bool meseIntero =
            scansione.inizio > 0 && di.giorno == 1 && df.mese == m && df.giorno == giorniMese;
        if (meseIntero) {
            // One instalment of the annual amount, cut to cents: 1000.00 over 12 months gives
            // 83.33. Days are not counted, so months of 28 and 31 days get the same.
            c.quota = troncato(limita27(diviso(annuale_, mesiTipo)));
            if (secondo > 0) c.secondaQuota = troncato(diviso(campo7(c.secondoAnnuo), mesiSecondo));
        } else {
            const bool mensile = tra(tipo, 7, 16) || tra(tipo, 19, 23) || tra(tipo, 25, 35) ||
                                 tipo == 37 || tipo == 40 || tipo == 41;
            if (mensile) {
                // These kinds divide the monthly instalment by the days of this month, so the
                // value of a day changes with the month's length.
                c.quota = diviso(limita27(diviso(annuale_, mesiTipo)), giorniMese);
                if (secondo > 0)
                    c.secondaQuota =
                        troncato(diviso(diviso(campo7(c.secondoAnnuo), mesiSecondo), giorniMese)) *
                        Dec::daIntero(coperti);
            } else {
                // The remaining kinds divide the annual amount directly by the days of the
                // exemption year.
                c.quota = diviso(annuale_, fnGiorniAnnoEsonero(tipo, r.datiSupplementari));
            }
            // The daily amount is cut to cents before it is multiplied: 250.00 over 30 days is
            // 8.33, and 10 covered days give 83.30. Cutting after the product would give 83.33.
            c.quota = troncato(c.quota) * Dec::daIntero(coperti);
        }
    } else {
        const bool mensile = tipo == 28 || tra(tipo, 31, 35) || tipo == 40 || tipo == 41;
        const Dec giornaliera =
            mensile ? diviso(diviso(annuale_, mesiTipo), giorniMese)
                    : diviso(annuale_, fnGiorniAnnoEsonero(tipo, r.datiSupplementari));
        // Starts from the quota already stored in group `m` and adds to it, while the other
        // branches set the quota afresh. The days covered are valued at the cut daily amount and
        // the scan's carried quota is added.
        c.quota = decimale(r.teleR, fnOffsetImportoEvento1(m)) +
                  troncato(giornaliera) * Dec::daIntero(coperti) + campo7(scansione.riporto1);
        c.secondaQuota += campo7(scansione.riporto2);
    }
}

// The contributions available for the exemption: the month's contributions less the worker
// share, the reliefs, the tele_s items and the rated amount; some kinds may cover only a share.
void sbCapienzaArretrato(CalcoloArretrato& c) {
    const RecordArretrato& r = c.r;
    const EsoneroScansioneBuste& scansione = c.scansione;
    const int tipo = c.tipo;
    // Each deduction is rounded by itself before the subtraction, so the cents can differ from
    // rounding the total once.
    c.capienza = c.contributi - arrotondatoValuta(c.quotaLavoratore) -
                 arrotondatoValuta(campo7(scansione.sgravio2)) -
                 arrotondatoValuta(campo7(scansione.sgravio1)) - c.teleS - c.tassato;
    // With nothing left to absorb it the quota is cleared too, so the month creates no excess to
    // carry forward.
    if (c.capienza.segno() <= 0) {
        c.capienza = Dec{};
        c.quota = Dec{};
    }
    // Must be taken before the cuts below, because the second part is allowed to use what the main
    // part's share leaves.
    c.capienzaIntera = c.capienza;
    const bool ridotta = pds::posto(r.datiSupplementari, da::DA_PERCENTUALE_RIDOTTA)[0] == 'S';
    if (tipo == 2) {
        // Kind 2 may cover 40 % of the contributions: 500.00 leaves 200.00.
        c.capienza = arrotondatoValuta(percento(c.capienza, Dec::daIntero(40)));
    } else if (tipo == 4 && mesi(c.annoRun, c.meseRun) >= mesi(2017, 6) &&
               pds::posto(r.recordLavoratore, mt::MT_TEMPO_DETERMINATO)[0] != 'I' && ridotta) {
        // The half share of kind 4 depends on the run's period, June 2017 or later, and not on the
        // arrears month.
        c.capienza = arrotondatoValuta(percento(c.capienza, Dec::daIntero(50)));
    } else if ((tipo == 7 || tipo == 8) && (ridotta || c.dueParti)) {
        // For kinds 7 and 8 the half applies either by the employee's mark or because the kind was
        // split: of 1000.00 the first part may use 500.00.
        c.capienza = arrotondatoValuta(percento(c.capienza, Dec::daIntero(50)));
    }
}

// What an annual kind already used before the month: the coded items of the months from July
// 2023 (the September 2023 kinds) and the third amounts of the event groups.
Dec fnUsatoAnnualeArretrato(const CalcoloArretrato& c) {
    const RecordArretrato& r = c.r;
    const int azienda = c.azienda;
    Dec usato;
    const bool settembre29 = fnEsonero29_30Set2023(r.parametri, c.tipo) != 0;
    if (settembre29 || fnEsonero38_39Set2023(r.parametri, c.tipo) != 0) {
        // The code is copied for exactly four characters, so that c_str() hands on a terminated
        // string.
        const std::string codice(pds::posto(r.datiSupplementari, da::DA_CODICE_ESONERO), 4);
        // Runs from July 2023 to the month before the run. A run in July adds nothing here.
        for (int mm = 7; mm < c.meseRun; ++mm)
            perRecordDelMese(azienda, 2023, mm, pds::posto(r.dipendente, dp::DIP_CODICE_LAVORATORE),
                             [&](const char* rec, int) {
                                 char a[LD] = {};
                                 char b[LD] = {};
                                 Dec{}.salva(a, LD);
                                 Dec{}.salva(b, LD);
                                 fnLeggiVociEsoneroTeleRV(
                                     azienda, 2023, mm, pds::posto(rec, mt::MT_POSIZIONE),
                                     pds::posto(rec, mt::MT_LAVORATORE),
                                     pds::intero(r.recordLavoratore, mt::MT_PROGRESSIVO), -1,
                                     codice.c_str(), a, b, nullptr);
                                 usato += campo7(a) + campo7(b);
                                 return true;
                             });
    }
    char terzi[LD] = {};
    Dec{}.salva(terzi, LD);
    // The September 2023 case of kinds 29 and 30 sums all twelve groups, since later months may
    // have used the ceiling as well. The others sum only the groups before `m`, which for January
    // means none.
    fnSommaGruppiEvento(r.teleR, settembre29 ? 12 : c.m - 1, nullptr, nullptr, terzi, nullptr,
                        nullptr);
    return usato + campo7(terzi);
}

// The amount applied within the contributions available: an annual kind what its quota leaves
// after what it already used; the others the quota, with the excess carried and a carry
// recovered from the room left (kinds that do not carry keep neither).
void sbApplicatoArretrato(CalcoloArretrato& c) {
    const int tipo = c.tipo;
    if (annuale(tipo)) {
        const Dec usato = fnUsatoAnnualeArretrato(c);
        // With a quota of 3000.00, 2000.00 used and 400.00 available, the whole 400.00 is applied.
        // With 2900.00 used only the remaining 100.00 is. When the ceiling is already used up
        // neither branch applies and the amount stays zero.
        if (c.quota > usato + c.capienza)
            c.applicato = c.capienza;
        else if ((c.quota - usato).segno() > 0)
            c.applicato = c.quota - usato;
    } else {
        Dec spazio = c.capienza;
        if (c.secondo == -1) {
            // The reduced kinds share the contributions with what the later months already
            // applied, and the room left is not allowed to go below zero.
            spazio = c.capienza - c.giaApplicato;
            if (spazio.segno() < 0) spazio = Dec{};
        }
        // A quota of 300.00 with room for 250.00 applies 250.00, and the other 50.00 becomes
        // excess and joins the carry.
        if (c.quota > spazio) {
            c.applicato = spazio;
            c.eccedenza = c.quota - spazio;
            c.riporto += c.eccedenza;
        } else {
            c.applicato = c.quota;
            if (spazio > c.quota && c.riporto.segno() > 0) {
                // The carry is used only with room to spare: quota 300.00, room 400.00 and carry
                // 150.00 recover 100.00 and leave a carry of 50.00.
                c.recupero = minimo(spazio - c.quota, c.riporto);
                c.riporto -= c.recupero;
            }
        }
    }
    // These ranges also take in the annual kinds. Their carry is cleared here and filled again by
    // sbResiduoAnnualeArretrato, which therefore has to run later.
    if (tra(tipo, 7, 16) || tra(tipo, 19, 23) || tra(tipo, 25, 41)) {
        c.eccedenza = Dec{};
        c.riporto = Dec{};
        c.recupero = Dec{};
    }
}

// The incentives already declared in the month, posted as their corrections and taken off the
// applied amount (January also against February's).
void sbIncentiviDichiaratiArretrato(CalcoloArretrato& c) {
    const RecordArretrato& r = c.r;
    const int tipo = c.tipo, m = c.m, anno = c.anno, azienda = c.azienda;
    // The reduced kinds and kinds 36 and 37 do not look up declared incentives, so t4 stays zero
    // for them.
    if (c.secondo != -1 && tipo != 36 && tipo != 37) {
        const bool famigliaPluriennale = tipo == 31 || tipo == 32 || tipo == 40 || tipo == 41;
        if (famigliaPluriennale || annuale(tipo)) {
            IncentiviMese i =
                incentiviFamiglia(r.parametri, r.dipendente, r.datiSupplementari, tipo, anno, m);
            // Moves the DESU amount from group 4 to group 3 with the sum unchanged: 300.00 in t4
            // with 100.00 of DESU becomes 200.00 in t4 and 100.00 more in t3. That part is then
            // posted as M543 and no longer reduces the exemption.
            if (!i.desu.zero()) {
                i.t3 += i.desu;
                i.t4 -= i.desu;
            }
            if (i.t2.segno() > 0) c.postaVoce(0, "M472", i.t2);
            if (annuale(tipo) && c.x.segno() > 0) c.postaVoce(0, "M431", c.x);
            if (!i.t3.zero()) c.postaVoce(0, "M543", i.t3);
            // Group 1 incentives change no amount. They only raise a notice whose code depends on
            // the kind.
            if (!i.t1.zero()) {
                const char* codice = tipo == 31 || tipo == 32   ? "GI36/GI48"
                                     : tipo == 40 || tipo == 41 ? "EG36/EG48"
                                     : tipo == 29 || tipo == 30 ? "INDO"
                                                                : "ED23";
                sbAvvisoEsoneroArretratoDisabili(azienda, r.dipendente, m, anno, codice);
            }
            c.t4 = i.t4;
        } else {
            c.t4 = totalePrincipale(azienda, anno, m, c.lavoratoreTeleR, -1);
        }
    }
    // Incentives that reach the applied amount cancel it together with the excess and the carry.
    // Smaller ones only reduce it: 300.00 applied with 120.00 declared leaves 180.00.
    auto confronta = [&](Dec dichiarati) {
        if (dichiarati >= c.applicato) {
            c.applicato = c.eccedenza = c.riporto = Dec{};
        } else {
            c.applicato -= dichiarati;
        }
    };
    if (c.t4.segno() > 0) {
        confronta(c.t4);
    } else if (m == 1 && !tra(tipo, 29, 32) && !tra(tipo, 37, 41)) {
        // February is checked only for January and only when January itself had nothing to take
        // off, so the two are not subtracted together.
        const Dec febbraio =
            totalePrincipale(azienda, anno, 2, c.lavoratoreTeleR, c.progressivoTeleR);
        if (febbraio.segno() > 0) confronta(febbraio);
    }
}

// The remaining yearly allowance of an annual kind.
void sbResiduoAnnualeArretrato(CalcoloArretrato& c) {
    if (!annuale(c.tipo)) return;
    // Kinds 38 and 39 go on from what the month before the run left over, while 29 and 30 start
    // from the quota of this month.
    Dec inizio = c.tipo == 38 || c.tipo == 39
                     ? riportoMesePrecedente(c.r.parametri, c.lavoratoreRecord)
                     : c.quota;
    char terzi[LD] = {};
    Dec{}.salva(terzi, LD);
    fnSommaGruppiEvento(c.r.teleR, c.m - 1, nullptr, nullptr, terzi, nullptr, nullptr);
    // Needs the final applied amount, so it runs after the declared incentives were taken off. For
    // kind 29 a quota of 3000.00, with 500.00 in the earlier groups and 400.00 applied now, leaves
    // 2100.00.
    c.riporto = inizio - campo7(terzi) - c.applicato;
    if (c.riporto.segno() < 0) c.riporto = Dec{};
}

// Posts the main part (kinds 27-41 as an informative coded item), then the second part within
// what the contributions still leave.
void sbPostaPartiArretrato(CalcoloArretrato& c) {
    const RecordArretrato& r = c.r;
    const std::string codicePrincipale(pds::posto(r.datiSupplementari, da::DA_CODICE_ESONERO), 4);
    if (!c.applicato.zero()) {
        // These kinds go through the informative item with the amount unsigned, and the run state
        // is told that such items exist.
        if (tra(c.tipo, 27, 41)) {
            char campo[LD];
            c.applicato.salva(campo, LD);
            sbPostaVoceInformativaEsonero(r.parametri, r.teleR, r.datiSupplementari, r.busta,
                                          r.nuovoConguaglio, c.tipo, c.m, c.anno, campo);
            statoCalcolo().vociEsoneroTeleRV = true;
        } else {
            // The employee's exemption code is passed only for the first of two parts, which is
            // posted as kind 7. Otherwise the code is null.
            c.postaVoce(c.tipo, c.dueParti ? codicePrincipale.c_str() : nullptr, -c.applicato);
        }
    }
    if (c.secondo > 0) {
        // The main part has used its reduced share by now; the event group is to show the full
        // amount available to both parts.
        c.capienza = c.capienzaIntera;
        // The second part gets what the first part and the declared incentives leave: 1000.00 less
        // 400.00 and 100.00 is 500.00. A negative remainder is brought to zero below.
        Dec resto = c.capienzaIntera - c.applicato - c.t4;
        Dec secondaApplicata = minimo(c.secondaQuota, resto);
        if (secondaApplicata.segno() < 0) secondaApplicata = Dec{};
        // Quota and applied amount become the totals of both parts, since the event group has one
        // set of figures for the month.
        c.quota += c.secondaQuota;
        c.applicato += secondaApplicata;
        if (!secondaApplicata.zero()) c.postaVoce(c.secondo, nullptr, -secondaApplicata);
    }
}

// The month's event group of the work record (quota, available, applied, excess, carry), then
// the recovery of the carry.
void sbRegistraGruppoArretrato(const CalcoloArretrato& c) {
    const RecordArretrato& r = c.r;
    char* teleR = r.teleR;
    const int m = c.m;
    // Replaces the five amounts of the group. This must come after the quota step, which may read
    // the old first amount, and after the carry was taken from the fifth.
    salvaDecimale(teleR, fnOffsetImportoEvento1(m), c.quota);
    salvaDecimale(teleR, fnOffsetImportoEvento2(m), c.capienza);
    salvaDecimale(teleR, fnOffsetImportoEvento3(m), c.applicato);
    salvaDecimale(teleR, fnOffsetImportoEvento4(m), c.eccedenza);
    salvaDecimale(teleR, fnOffsetImportoEvento5(m), c.riporto);
    // Tests the group just written, with bit m - 1 for group `m`: March gives 4. The run state is
    // raised only if the group really holds figures.
    if (fnHaImportiEventi(teleR, 1 << (m - 1), 0) != 0) statoCalcolo().importiEventiEsonero = true;
    // The recovered carry is posted as an item of its own. The group shows it only through the
    // fifth amount, which is already reduced by it.
    if (!c.recupero.zero()) {
        char campo[LD];
        c.recupero.salva(campo, LD);
        sbPostaRecuperoEsonero(r.parametri, r.recordLavoratore, r.datiSupplementari, r.busta,
                               r.nuovoConguaglio, c.tipo, campo, 0);
    }
}

}  // namespace

void sbEsoneroArretratoMese(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* datiSupplementari,
                            const char* busta, const char* nuovoConguaglio,
                            const char* recordLavoratore, char* teleR, int anno, int m,
                            const char* archivio, int passante) {
    if (parametri == nullptr || dipendente == nullptr || datiSupplementari == nullptr ||
        busta == nullptr || recordLavoratore == nullptr || teleR == nullptr || m < 1 || m > 12)
        return;
    if (pds::posto(datiSupplementari, da::DA_ESONERO_PRESENTE)[0] != 'S') return;
    const int32_t fineEsonero = pds::data(datiSupplementari, da::DA_FINE_ESONERO);
    const core::DataCivile fe = core::dataDaNumero(fineEsonero);
    // The month in which the exemption ends is still accepted. A missing end date means no
    // exemption.
    if (fineEsonero <= 0 || mesi(anno, m) > mesi(fe.anno, fe.mese)) return;
    const int tipo = fnTipoEsoneroDipendente(datiSupplementari);
    // Written before the checks that follow, so the work record keeps the employee's original kind
    // even when the kind is split later or no amount results.
    pds::setIntero(teleR, tr::TR_TIPO_ESONERO, static_cast<int16_t>(tipo));
    if (tipo == 42 || tipo == 43) {
        esonero4243(parametri, recordAzienda, dipendente, datiSupplementari, busta, nuovoConguaglio,
                    recordLavoratore, teleR, anno, m, archivio, passante, tipo);
        return;
    }
    const RecordArretrato record{parametri, recordAzienda,   dipendente,       datiSupplementari,
                                 busta,     nuovoConguaglio, recordLavoratore, teleR};
    CalcoloArretrato c{record, anno, m, tipo};
    c.azienda = pds::intero(parametri, par::PAR_AZIENDA);
    c.annoRun = pds::intero(parametri, par::PAR_ANNO);
    c.meseRun = pds::intero(parametri, par::PAR_MESE);
    c.lavoratoreRecord = pds::posto(recordLavoratore, mt::MT_LAVORATORE);
    c.lavoratoreTeleR = pds::posto(teleR, mt::MT_LAVORATORE);
    c.progressivoTeleR = pds::intero(teleR, mt::MT_PROGRESSIVO);
    // Must come before the annual amounts, which depend on the kind and on the second part chosen
    // here.
    sbDuePartiArretrato(c);
    if (!fnImportiAnnuiArretrato(c)) return;
    sbScansioneBusteArretrato(c, archivio);

    // The carry chain of the kinds that carry.
    const bool senzaRiporto =
        tra(c.tipo, 7, 16) || tra(c.tipo, 19, 23) || tra(c.tipo, 25, 28) || tra(c.tipo, 31, 41);
    // The kinds that do not carry read the fifth amount already in their own group and
    // sbApplicatoArretrato clears it. Kinds 29 and 30 go through riportoIniziale but are cleared
    // there as well.
    c.riporto = senzaRiporto ? decimale(teleR, fnOffsetImportoEvento5(m))
                             : riportoIniziale(parametri, c.lavoratoreRecord, teleR, c.tipo, m);

    // The contributions of the month.
    ContributiRecordArretrato k;
    Dec{}.salva(k.totaleNC, LD);
    // Read once before the walk, because each record subtracts one of these rates from its own.
    k.fondo = fnFondoSolidarietaArretrato(c);
    perRecordDelMese(c.azienda, anno, m, pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                     [&](const char* rec, int) { return fnContributiRecordArretrato(c, k, rec); });
    if (annuale(c.tipo)) {
        // Merges the scan's two totals into the amount gathered from the records of contribution
        // kind 55; only then is it added to the contributions.
        c.x = c.x - campo7(c.scansione.totaleA) + campo7(c.scansione.totaleB);
        c.contributi += campo7(k.totaleNC) + c.x;
    }
    // The payslips' worker share joins that of the records, and both are taken off together as one
    // rounded amount.
    c.quotaLavoratore += campo7(c.scansione.quotaLavoratore);
    c.tassato = arrotondatoValuta(campo7(c.scansione.importoTassato));
    // Turns the taxed amount into the contribution due on it: 1000.00 at 23.81 becomes 238.10.
    // When the rate is not positive the amount itself is kept and taken off the contributions as
    // it stands.
    if (!c.tassato.zero() && c.aliquota.segno() > 0)
        c.tassato = arrotondatoValuta(percento(c.tassato, c.aliquota));

    sbQuotaMeseArretrato(c, k);
    // Comes after the quota because it may clear it, and before the applied amount, which is
    // limited by what it leaves.
    sbCapienzaArretrato(c);
    sbApplicatoArretrato(c);
    sbIncentiviDichiaratiArretrato(c);
    sbResiduoAnnualeArretrato(c);
    sbPostaPartiArretrato(c);
    sbRegistraGruppoArretrato(c);
}

}  // namespace kal::filing
