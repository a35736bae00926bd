/*
 * Computes the South relief of one worker's month into the tele_r2 record. After the applicability
 * test, a scan of the month's payslips collects the parts that the relief does not cover, and the
 * later steps work out the base, the rates, the employer contributions and the final excluded
 * parts. They share one DecontribuzioneSud object and also pass values through tele_r2 itself, so
 * their order matters. When the thirteenth month changes the base, amounts are rebuilt in
 * proportion instead of being taken from most of the scanned totals. A marker for the worker is
 * added last.
 */
#include "filing_engine/reliefs/decontribuzione_sud_mese.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/employees/periodo_recupero_2021.hpp"
#include "filing_engine/employees/tredicesima_busta.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/esoneri_aiuti.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_scansione_buste.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_m7xx_pendenti.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/reliefs/contributi_aliquota_record.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_archivi_temp.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_netto.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;
using campi::salvaDecimale;
using core::Dec;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace lf = labor::files;

namespace dt = pds::ditte;
namespace dc = pds::dipc;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
namespace tr = pds::tele_r;
namespace r2 = pds::tele_r2;
namespace tp = pds::tele_p;
namespace cb = pds::cbuste;

constexpr int LD = 7;
// Size of the work buffers handed to readers that receive only a pointer, so it must not be
// smaller than the longest record read into one of them.
constexpr int LUNGHEZZA_RECORD = 2048;
// The parts the relief does not cover (tele_r2 at 295 and, for the thirteenth month, at 456), in
// this order: the worker's share, the new adjustment, the qualification, the tele_s items.
constexpr int PARTE_LAVORATORE = 0;
constexpr int PARTE_CONGUAGLIO = 1;
constexpr int PARTE_QUALIFICA = 2;
constexpr int PARTE_TELE_S = 3;
// The employer contributions of the worker's tele_p record.
constexpr const pds::Campo* TP_CONTRIBUTI[] = {&tp::TP_CONTRIBUTO, &tp::TP_CONTRIBUTO_2,
                                               &tp::TP_CONTRIBUTO_3, &tp::TP_CONTRIBUTO_4};
constexpr int LUNGHEZZA_TELE_P = tp::tracciato.lunghezza;
// Pay-item definitions.
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int CODICE_LAYOUT_TABE = 49;

Dec importo(const char* campo) {
    return Dec::carica(campo, LD);
}
void aggiungi(char* campo, Dec valore) {
    (importo(campo) + valore).salva(campo, LD);
}
// x % of `base`, unrounded.
Dec percento(Dec base, Dec aliquota) {
    // Left unrounded so that a caller can take a proportion or add further shares first and round
    // once at the end.
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}
// x % of `base` as the payroll rounds a percentage.
Dec percentuale(Dec base, Dec aliquota) {
    // The rounding routine works on 7-byte fields, so both operands go through that format and the
    // result is loaded back from it.
    char b[LD], a[LD], r[LD];
    base.salva(b, LD);
    aliquota.salva(a, LD);
    sbPercentualeArrotondataImporto(b, a, r);
    return Dec::carica(r, LD);
}
// `valore` x `parte` / `intero`; zero without a whole.
Dec inProporzione(Dec valore, Dec parte, Dec tutto) {
    // The test avoids a division by zero in a month without taxable base. The product is formed
    // first: 700 x 2000 / 2500 gives 560.
    return tutto.zero() ? Dec{} : Dec::dividi(valore * parte, tutto);
}

// Adds the amounts of the pay items whose definition has the class `classe`. That text must hold
// at least CA_CLASSE.lunghezza characters, because the view is built with that length and does not
// look for a terminator.
Dec totaleClasse(const char* voci, const char* classe) {
    Dec totale;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        // The list counts as ended at the first code below 1, so an item after such a gap is not
        // added.
        if (codice < 1) break;
        // An item whose definition cannot be read is left out of the total; the scan goes on with
        // the next one.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) <= 0)
            continue;
        if (!pds::inizia(causa.data(), pds::causa::CA_CLASSE,
                         std::string_view(classe, pds::causa::CA_CLASSE.lunghezza)))
            continue;
        totale += pds::dec(voci, cb::CB_IMPORTO, i);
    }
    return totale;
}

// Reads the option from record 1 of the table; when that cannot be read the answer is no, and the
// items of the class are not added.
bool itmtdtTassati() {
    std::vector<char> tabe(LUNGHEZZA_RECORD, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_LAYOUT_TABE, "/usr/pag/base/tabe",
                                               tabe.data(), 1) > 0 &&
           pds::inizia(tabe.data(), pds::tabe::TE_TASSAZIONE_ITMTDT, "S");
}

// The payslip's period, or its calendar month for a company that pays whole months when no
// reference payslip is given; then whether it meets the relief period.
bool nelPeriodo(const DecontribuzioneSudBuste& c, const char* busta) {
    int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if ((c.recordAzienda != nullptr && pds::inizia(c.recordAzienda, dt::DT_ORARIO_CALCOLATO, "S") &&
         c.busta == nullptr) ||
        inizio == 0 || fine == 0) {
        // A payslip that lacks either date is treated as covering its whole month. Through
        // sbDecontribuzioneSudMese the reference payslip is set, so there a missing date is the
        // only way into this branch.
        const int anno = pds::intero(busta, bu::BU_ANNO);
        const int mese = pds::intero(busta, bu::BU_MESE);
        inizio = core::numeroGiorno(anno, mese, 1);
        fine = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    }
    // Both ends are inclusive and one common day is enough: a payslip of 1 to 31 March meets a
    // relief period that starts on 31 March.
    return inizio <= c.finePeriodo && fine >= c.inizioPeriodo;
}

// The renewal items of the worker: pending in the run, already declared in a recomputation.
Dec vociRinnovo(const char* parametri, const char* recordLavoratore, const char* teleR,
                int ricalcolo) {
    char totale[LD];
    Dec{}.salva(totale, LD);
    if (ricalcolo)
        fnTotaleVociTeleRV_NC(
            aziendaParametri(parametri), annoParametri(parametri), meseParametri(parametri),
            pds::posto(recordLavoratore, mt::MT_POSIZIONE),
            pds::posto(recordLavoratore, mt::MT_LAVORATORE), pds::intero(teleR, tr::TR_PROGRESSIVO),
            pds::intero(teleR, tr::TR_PROGRESSIVO_2), totale);
    else
        fnSommaVociM7XXPendenti(parametri, pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                                pds::intero(teleR, tr::TR_PROGRESSIVO),
                                pds::intero(teleR, tr::TR_PROGRESSIVO_2), totale);
    return importo(totale);
}

}  // namespace

// Callback of the payslip scan, with `dati` pointing to a DecontribuzioneSudBuste whose totals it
// increases. It returns 1 for a payslip it has dealt with, even one outside the relief period that
// adds nothing, 3 for one it leaves out, and 2 together with `interrompi` when the reference
// payslip must give way to another.
int fnDecontribuzioneSud_Busta(char* busta, void* dati) {
    auto& c = *static_cast<DecontribuzioneSudBuste*>(dati);
    const int azienda = aziendaParametri(c.parametri);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data()) <= 0) return 3;

    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    // Without a new-adjustment record the comparison is not made and the payslip counts as
    // belonging to another worker record.
    const bool stessoRecord = conConguaglio && fnIsBustaAltroRapportoDenuncia(
                                                   c.parametri, nullptr, c.recordLavoratore, busta,
                                                   conguaglio.data(), posizione.data()) == 0;
    // With a reference 'B' number 2, a 'B' number 1 of the same record stops the scan, while an
    // 'A' or a 'B' number 3 is kept only when it belongs to the same record. The reference payslip
    // itself passes both tests, and so do kinds other than 'A' and 'B'.
    if (c.busta != nullptr) {
        const char genereRif = pds::lettera(c.busta, bu::BU_GENERE);
        const int numeroRif = pds::intero(c.busta, bu::BU_NUMERO);
        // A payslip 'B' of the same worker record before the reference takes the whole month.
        if ((genere == 'B' && genereRif == 'A') ||
            (genere == 'B' && genereRif == 'B' && numero < numeroRif)) {
            if (stessoRecord) {
                c.interrompi = 1;
                return 2;
            }
            return 3;
        }
        if (genereRif == 'B' && (genere == 'A' || (genere == 'B' && numero > numeroRif)) &&
            !stessoRecord)
            return 3;
    }

    const bool baseAB = genere == 'A' || genere == 'B';
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    // The adjustment record is handed over only for kinds 'A' and 'B' and only when it was read;
    // otherwise the qualification is prepared without it.
    const bool conQualifica =
        fnPreparaDatiQualifica(busta, baseAB && conConguaglio ? conguaglio.data() : nullptr,
                               qualifica.data()) == 1;
    const Dec aliquotaQualifica =
        conQualifica ? pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_ADDIZIONALE) : Dec{};

    if (baseAB) {
        // Only kinds 'A' and 'B' are held against the relief period; the adjustment payslips
        // further down are added without this test.
        if (!nelPeriodo(c, busta)) return 1;
        // Both stay zero when the payslip has no pay-item record, so the percentages taken on them
        // below add nothing.
        Dec ferie, saldo;
        std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
        const bool conVoci =
            lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) == 0;
        if (conVoci) {
            char campo[LD] = {};
            fnSommaCausaliFeriePermessi(voci.data(), campo);
            ferie = importo(campo);
            // The same field is used for both results, so the first one has to be loaded before
            // this call overwrites it.
            sbSaldoCausali10527_10526(c.parametri, busta, voci.data(), campo);
            saldo = importo(campo);
        }
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0) {
            aggiungi(c.altriDati, pds::dec(altri.data(), ab::AB_CONTRIBUTI_LAVORATORE));
            char aliquotaSpettacolo[LD];
            // Needs the employee record as well as the payslip's other data; without a rate found,
            // only the worker contributions already added above are counted.
            if (c.dipendente != nullptr &&
                fnAliquotaTabae(c.dipendente, busta, altri.data(), aliquotaSpettacolo) == 1)
                aggiungi(c.altriDati, percentuale(ferie, importo(aliquotaSpettacolo)));
        }
        if (conConguaglio) {
            const Dec aliquota = pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA_FERIE);
            // Each percentage is rounded by itself before the addition. Merging the two bases into
            // one could change the total by a rounding unit.
            aggiungi(c.conguaglio, percentuale(ferie, aliquota) + percentuale(saldo, aliquota) +
                                       pds::dec(conguaglio.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA));
        }
        // Only payslips 'B' feed this total, which fnTassatoDecontribuzioneSud later multiplies by
        // the rate left over.
        if (genere == 'B' && conVoci && itmtdtTassati())
            aggiungi(c.tassato, totaleClasse(voci.data(), "ITMTDT"));
        if (conQualifica)
            aggiungi(c.qualifica,
                     percentuale(pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI), aliquotaQualifica) +
                         percentuale(ferie, aliquotaQualifica) +
                         percentuale(saldo, aliquotaQualifica));
        return 1;
    }

    // Adjustment payslips: their solidarity-fund share and their qualification's additional rate.
    const Dec base = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
    // The share needs both the supplementary and the company record, and is skipped when the
    // employee is marked as being without the fund.
    if (c.supplementari != nullptr &&
        !pds::inizia(c.supplementari, pds::dipa::DA_SENZA_FONDO, "S") &&
        c.recordAzienda != nullptr) {
        std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
        if (fnLeggiFondoSolidarieta(azienda, pds::intero(c.recordAzienda, dt::DT_FONDO_SOLIDARIETA),
                                    pds::intero(busta, bu::BU_NUMERO_POSIZIONE), fondo.data(),
                                    busta) == 1) {
            char aliquota[LD];
            // Starts from zero so that the percentage below is zero if the calculation leaves the
            // field alone.
            Dec{}.salva(aliquota, LD);
            sbCalcolaAliquoteContributive(busta, c.parametri, aliquota, nullptr, nullptr, nullptr,
                                          fondo.data());
            aggiungi(c.conguaglio, percentuale(base, importo(aliquota)));
        }
    }
    if (conQualifica) aggiungi(c.qualifica, percentuale(base, aliquotaQualifica));
    return 1;
}

namespace {

// The records of the month's South decontribution, the worker's tele_r records it reads and
// fills, and what the steps work out for the later ones.
struct DecontribuzioneSud {
    // The first twelve members are filled by position in sbDecontribuzioneSudMese, so a new or
    // moved member here has to be matched there. The pointers are borrowed; only `teleR2` points
    // to a record that the steps fill.
    char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* busta;
    const char* altriDati;
    const char* causali;
    const char* nuovoConguaglio;
    const char* qualifica;
    const char* recordLavoratore;
    const char* teleR;
    char* teleR2;
    // Besides choosing the recomputation's sources and archives, this value is passed as the kind
    // to fnTestFlagSS.
    int ricalcolo;
    int anno = 0;
    int mese = 0;
    DecontribuzioneSudBuste buste{};
    // Set when the thirteenth-month rule applies to this payslip, even if the amount found is
    // zero.
    bool regolaTredicesima = false;
    Dec t{};  // the month's taxable base
    // The taxable base less the thirteenth month, held at zero when the subtraction would go below
    // it.
    Dec resto{};
    // True when the contributions are built from rates; false when the amount in the tele_r record
    // is the starting point.
    bool aliquoteLavoratore = false;
    Dec aliquota{};
    Dec base{};
    Dec baseTredicesima{};
    // True when the relief's base differs from the taxable base or holds a thirteenth-month
    // advance; the later steps then split the amounts in proportion.
    bool proporzionato = false;
    Dec ncAliquota{};
    Dec ncLavoratore{};
    Dec aliquotaAggiuntiva{};
    // Set together with the rate below by fnQuotaLavoratoreDecontribuzioneSud and read again by
    // fnTassatoDecontribuzioneSud, which therefore has to run after it.
    bool spettacolo = false;
    char aliquotaSpettacolo[LD] = {};
};

// Whether the relief applies to the payslip's month: the company's option, the period after the
// company's month (unless recomputed), the employee's dipc data and relief period. The dipc data
// into `dipc`.
bool fnDecontribuzioneSudApplicabile(const DecontribuzioneSud& x, std::vector<char>& dipc) {
    const int anno = x.anno, mese = x.mese;
    if (!pds::inizia(x.recordAzienda, dt::DT_DECONTRIBUZIONE, "S")) return false;
    // A recomputation deals with earlier months, so it skips this limit and the one for January
    // 2021 below.
    if (!x.ricalcolo && fnPeriodoDopoMeseAzienda(mese, anno, x.recordAzienda) == 0) return false;
    const int numeroDipendente = pds::intero(x.busta, bu::BU_DIPENDENTE);
    dipc.assign(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    // No record, an exclusion mark or a missing start or end date each mean no relief. After a
    // true result both dates in `dipc` are set, and the caller uses them to limit the payslips.
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), anno, numeroDipendente,
                                                           lf::MODO_LEGGI, 0) != 0 ||
        pds::inizia(dipc.data(), dc::DC_ESCLUSO_DECONTRIBUZIONE, "S") ||
        pds::data(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE) == 0 ||
        pds::data(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE) == 0)
        return false;
    // January 2021 is a special case: outside a recomputation it needs its own entry in the
    // employee's data.
    if (!x.ricalcolo && anno == 2021 && mese == 1 &&
        pds::intero(dipc.data(), dc::DC_GENNAIO_2021) == 0)
        return false;
    return fnMeseNelPeriodo(mese, anno, pds::posto(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE),
                            pds::posto(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE)) == 1;
}

// The thirteenth month of December 2020 (or of the recomputed month) and its advance.
void sbTredicesimaDecontribuzioneSud(DecontribuzioneSud& x) {
    const char* busta = x.busta;
    char* teleR2 = x.teleR2;
    // Applies only to payslip number 0, and not to a company marked as having no thirteenth month.
    if (!(((x.anno == 2020 && x.mese == 12) || x.ricalcolo) &&
          pds::intero(busta, bu::BU_NUMERO) == 0 &&
          !pds::inizia(x.recordAzienda, dt::DT_SENZA_TREDICESIMA, "X")))
        return;
    x.regolaTredicesima = true;
    std::vector<char> bustaTredicesima(LUNGHEZZA_RECORD, '\0');
    char tredicesima[LD];
    fnImportoTredicesima(x.parametri, x.recordLavoratore, busta, x.causali, bustaTredicesima.data(),
                         tredicesima);
    // Adds to what the record already holds, so a second run on the same tele_r2 would count the
    // amount twice; the advance below works the same way.
    pds::setDec(teleR2, r2::TR2_TREDICESIMA,
                pds::dec(teleR2, r2::TR2_TREDICESIMA) + importo(tredicesima));
    std::vector<char> conguaglioTredicesima(LUNGHEZZA_RECORD, '\0');
    // The buffer starts as zero bytes, so a first byte of zero means that no thirteenth-month
    // payslip was filled in and there is no advance to look for.
    if (bustaTredicesima[0] != '\0' &&
        lf::fnLAVAccessoDatiNuovoConguaglioW32(
            bustaTredicesima.data(), conguaglioTredicesima.data(), lf::MODO_LEGGI, 0) == 0) {
        char anticipo[LD];
        fnAnticipoTredicesimaOttDic(x.dipendente, busta, bustaTredicesima.data(), anticipo);
        pds::setDec(teleR2, r2::TR2_ANTICIPO_TREDICESIMA,
                    pds::dec(teleR2, r2::TR2_ANTICIPO_TREDICESIMA) + importo(anticipo));
    }
}

// Base and rate of the relief: the month's base less the thirteenth month, with its advance;
// the record's rate, or the qualification's with the worker's rates.
void sbBaseAliquotaDecontribuzioneSud(DecontribuzioneSud& x) {
    const char* teleR = x.teleR;
    char* teleR2 = x.teleR2;
    const char* nuovoConguaglio = x.nuovoConguaglio;
    const char* qualifica = x.qualifica;
    x.t = pds::dec(teleR, tr::TR_IMPONIBILE);
    // With a taxable base of 2500, a thirteenth month of 500 and an advance of 100, the rest is
    // 2000, the relief's base 2100 and the thirteenth month's base 100.
    x.resto = x.t - pds::dec(teleR2, r2::TR2_TREDICESIMA);
    if (x.resto.segno() < 0) x.resto = Dec{};
    const Dec anticipo = pds::dec(teleR2, r2::TR2_ANTICIPO_TREDICESIMA);
    pds::setDec(teleR2, r2::TR2_BASE_SGRAVIO, x.resto + anticipo);
    pds::setDec(teleR2, r2::TR2_BASE_TREDICESIMA, anticipo);
    // In a normal run, kind 0, both the company's and the payslip's flag must be 'S'; in a
    // recomputation of kind 1 the payslip's flag decides alone.
    x.aliquoteLavoratore =
        fnTestFlagSS(x.ricalcolo, *pds::posto(x.recordAzienda, dt::DT_MODO_ALIQUOTE),
                     *pds::posto(x.busta, bu::BU_MEZZO_SGRAVIO)) == 1;
    x.aliquota = pds::dec(teleR, tr::TR_ALIQUOTA);
    // The qualification's rate replaces the record's only when the worker's rates apply and a
    // qualification was found; the adjustment rate is added to it when there is one.
    if (x.aliquoteLavoratore && qualifica != nullptr)
        x.aliquota =
            pds::dec(qualifica, tq::TQ_RIFERIMENTO_PRIMO) +
            (nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) : Dec{});
    // Has to be in the record before the contributions are computed, because
    // sbContributiAliquotaRecord reads the rate from there.
    pds::setDec(teleR2, r2::TR2_ALIQUOTA_SGRAVIO, x.aliquota);
    x.base = pds::dec(teleR2, r2::TR2_BASE_SGRAVIO);
    x.baseTredicesima = pds::dec(teleR2, r2::TR2_BASE_TREDICESIMA);
    // In the example above the advance alone makes this true. With neither thirteenth month nor
    // advance the two bases are equal, and the month's amounts are used whole.
    x.proporzionato = !x.baseTredicesima.zero() || x.base != x.t;
    x.ncAliquota =
        nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) : Dec{};
    x.ncLavoratore = nuovoConguaglio != nullptr
                         ? pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE)
                         : Dec{};
    x.aliquotaAggiuntiva =
        qualifica != nullptr ? pds::dec(qualifica, tq::TQ_ALIQUOTA_ADDIZIONALE) : Dec{};
}

// The thirteenth month's employer contributions, at the relief's rates.
Dec fnContributiTredicesimaSud(const DecontribuzioneSud& x) {
    const char* nuovoConguaglio = x.nuovoConguaglio;
    const Dec baseTredicesima = x.baseTredicesima;
    // Follows the same rates as sbContributiAliquotaRecord but on the thirteenth month's base and
    // without the tele_p amounts. A base of 1000 with both adjustment amounts set and a detail
    // number of 2 gets 14 + 10 from the adjustment.
    Dec tredicesima = percento(baseTredicesima, x.aliquota) +
                      percento(baseTredicesima, pds::dec(x.teleR, tr::TR_ALIQUOTA_ENTE_SPETTACOLO));
    if (nuovoConguaglio != nullptr) {
        if (!pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1).zero())
            tredicesima += percento(baseTredicesima, *Dec::daTesto("1.40"));
        if (!pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_2).zero())
            tredicesima +=
                percento(baseTredicesima,
                         *Dec::daTesto("0.50") *
                             Dec::daIntero(pds::intero(nuovoConguaglio, ab::AB_NUMERO_DETTAGLIO)));
    }
    // Rounded once, after all the shares are in, and the same rounded value goes both into the
    // record and into the month's contributions.
    tredicesima = arrotondatoValuta(tredicesima);
    pds::setDec(x.teleR2, r2::TR2_CONTRIBUTI_TREDICESIMA, tredicesima);
    return tredicesima;
}

// Employer contributions of the month: at the worker's rates, or the record's (with its tele_p
// contributions and the renewal items), in proportion when the base was reduced.
Dec fnContributiDecontribuzioneSud(const DecontribuzioneSud& x) {
    Dec contributi;
    // Here the relief's base equals the taxable base, so zero means that there is no pay to
    // relieve and no archive needs to be read.
    if (!x.proporzionato && x.base.zero()) return contributi;
    char* parametri = x.parametri;
    const char* recordLavoratore = x.recordLavoratore;
    const char* teleR = x.teleR;
    if (x.aliquoteLavoratore) {
        char campo[LD];
        // This total already includes the tele_p amounts, whether or not the base was reduced, and
        // takes no renewal items.
        sbContributiAliquotaRecord(parametri, recordLavoratore, teleR, x.teleR2, x.nuovoConguaglio,
                                   campo);
        contributi = importo(campo);
    } else {
        contributi = pds::dec(teleR, tr::TR_CONTRIBUTO);
        // On this path the tele_p amounts enter only for an unreduced base, while the renewal
        // items below are added in either case.
        if (!x.proporzionato) {
            std::vector<char> teleP(LUNGHEZZA_TELE_P, '\0');
            if (fnEsisteRecordTeleP(aziendaParametri(parametri), recordLavoratore, teleP.data()) ==
                1)
                for (const pds::Campo* importoTeleP : TP_CONTRIBUTI)
                    contributi += pds::dec(teleP.data(), *importoTeleP);
        }
        contributi += vociRinnovo(parametri, recordLavoratore, teleR, x.ricalcolo);
    }
    if (x.proporzionato) {
        // The whole month's amount is scaled to the rest: 700 on a base of 2500 becomes 560 for a
        // rest of 2000. The thirteenth month's part is added after this rounding, because it is
        // computed on its own base.
        contributi = arrotondatoValuta(inProporzione(contributi, x.resto, x.t));
        if (x.regolaTredicesima) contributi += fnContributiTredicesimaSud(x);
    }
    return contributi;
}

// The worker's share, in proportion (with the thirteenth month's part) when the base was
// reduced.
Dec fnQuotaLavoratoreDecontribuzioneSud(DecontribuzioneSud& x) {
    const char* busta = x.busta;
    Dec aliquotaLavoratore = pds::dec(busta, bu::BU_ALIQUOTA) - x.ncLavoratore;
    // Worked out on both paths, even where this function does not use it, because the rated items
    // need the result later.
    x.spettacolo = x.dipendente != nullptr && x.altriDati != nullptr &&
                   fnAliquotaTabae(x.dipendente, busta, x.altriDati, x.aliquotaSpettacolo) == 1;
    Dec quotaLavoratore;
    if (x.proporzionato) {
        if (x.spettacolo) aliquotaLavoratore += importo(x.aliquotaSpettacolo);
        // With a rate of 9, 225 on the full base of 2500 becomes 180 for a rest of 2000. Dividing
        // by the full base also gives zero, not an error, when that base is zero.
        quotaLavoratore =
            arrotondatoValuta(inProporzione(x.resto, percento(x.t, aliquotaLavoratore), x.t));
        // On a thirteenth-month base of 100 the same rate gives 9; that part is kept in its own
        // slot of the record and also counted in the month's total, here 189.
        const Dec parte = arrotondatoValuta(percento(x.baseTredicesima, aliquotaLavoratore));
        pds::setDec(x.teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parte, PARTE_LAVORATORE);
        quotaLavoratore += parte;
    } else if (!x.base.zero()) {
        // For an unreduced base the rate found above is not added to the worker's rate; the
        // amounts collected from the payslips and the two record fields are added instead.
        quotaLavoratore = arrotondatoValuta(percento(x.t, aliquotaLavoratore)) +
                          importo(x.buste.altriDati) + pds::dec(x.teleR2, r2::TR2_505) +
                          pds::dec(x.teleR2, r2::TR2_519);
    }
    return quotaLavoratore;
}

// The tele_s items of the worker record, for the companies that declare them.
Dec fnTeleSDecontribuzioneSud(const DecontribuzioneSud& x) {
    // Zero for the other companies, which also keeps the thirteenth month's tele_s slot from being
    // written.
    if (!pds::inizia(x.recordAzienda, dt::DT_VOCI_TELE_S, "S")) return Dec{};
    const char* recordLavoratore = x.recordLavoratore;
    char campo[LD];
    Dec{}.salva(campo, LD);
    const int32_t offsetTeleS[] = {pds::tele_s::TS_IMPORTO_G.offset};
    fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, aziendaParametri(x.parametri), 'C',
                                x.anno, x.mese, pds::posto(recordLavoratore, mt::MT_POSIZIONE),
                                pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                                pds::intero(recordLavoratore, mt::MT_PROGRESSIVO),
                                pds::intero(x.teleR, tr::TR_PROGRESSIVO_2), campo, 0, 1);
    return importo(campo);
}

// The new-adjustment, qualification and tele_s parts of the relief.
struct QuoteEscluseSud {
    Dec conguaglio{}, qualifica{}, teleS{};
};

// `teleS` is the whole month's amount. The result holds the totals including the thirteenth
// month's parts, while those parts are also written one by one into the record. With a zero base
// and no proportion all three stay zero.
QuoteEscluseSud fnQuoteEscluseDecontribuzioneSud(const DecontribuzioneSud& x, Dec teleS) {
    QuoteEscluseSud q;
    char* teleR2 = x.teleR2;
    const Dec t = x.t, resto = x.resto, baseTredicesima = x.baseTredicesima;
    if (x.proporzionato) {
        // The adjustment is rebuilt from its rate here, so the total collected by the payslip scan
        // is used only for an unreduced base.
        q.conguaglio = arrotondatoValuta(inProporzione(resto, percento(t, x.ncAliquota), t));
        const Dec parteConguaglio = arrotondatoValuta(percento(baseTredicesima, x.ncAliquota));
        pds::setDec(teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parteConguaglio, PARTE_CONGUAGLIO);
        q.conguaglio += parteConguaglio;
        if (x.qualifica != nullptr) {
            q.qualifica =
                arrotondatoValuta(inProporzione(resto, percento(t, x.aliquotaAggiuntiva), t));
            const Dec parteQualifica =
                arrotondatoValuta(percento(baseTredicesima, x.aliquotaAggiuntiva));
            pds::setDec(teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parteQualifica, PARTE_QUALIFICA);
            q.qualifica += parteQualifica;
        } else {
            // Without a qualification record there is no rate to split, so the scanned total is
            // taken whole and the thirteenth month's slot is not written.
            q.qualifica = importo(x.buste.qualifica);
        }
        if (!teleS.zero()) {
            // An amount and not a rate is split here: 50 on a base of 2500 gives 2 for a
            // thirteenth-month base of 100 and 40 for a rest of 2000, together 42.
            const Dec parteTeleS = arrotondatoValuta(inProporzione(baseTredicesima, teleS, t));
            pds::setDec(teleR2, r2::TR2_ESCLUSO_TREDICESIMA, parteTeleS, PARTE_TELE_S);
            q.teleS = arrotondatoValuta(inProporzione(resto, teleS, t)) + parteTeleS;
        }
    } else if (!x.base.zero()) {
        q.conguaglio = importo(x.buste.conguaglio);
        q.qualifica = importo(x.buste.qualifica);
        q.teleS = teleS;
    }
    return q;
}

// The rated items at the rate the relief does not cover.
Dec fnTassatoDecontribuzioneSud(const DecontribuzioneSud& x) {
    const Dec totaleTassato = arrotondatoValuta(importo(x.buste.tassato), 1);
    // Leaves early when there are no such items, before any category or rate is looked up.
    if (totaleTassato.zero()) return Dec{};
    const char* dipendente = x.dipendente;
    const char* busta = x.busta;
    const char* qualifica = x.qualifica;
    char categoria[2];
    sbCodiceOPredefinito(
        dipendente != nullptr ? pds::posto(dipendente, pds::dip::DIP_CATEGORIA) : "  ",
        x.altriDati != nullptr ? pds::posto(x.altriDati, ab::AB_CATEGORIA_PREDEFINITA) : "  ",
        categoria);
    Dec r;
    if (!x.aliquoteLavoratore ||
        (dipendente != nullptr && fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1)) {
        // What remains of the record's rates after the worker's and the adjustment's shares. The
        // worker's share of the adjustment is added back because it is contained in both
        // subtracted rates: 30 - 9 - 0.50 + 0.20 leaves 20.70, and an additional rate of 1 lowers
        // it to 19.70.
        r = pds::dec(x.teleR, tr::TR_ALIQUOTA) +
            pds::dec(x.teleR, tr::TR_ALIQUOTA_ENTE_SPETTACOLO) - pds::dec(busta, bu::BU_ALIQUOTA) -
            x.ncAliquota + x.ncLavoratore;
        if (x.spettacolo) r -= importo(x.aliquotaSpettacolo);
        if (qualifica != nullptr) r -= x.aliquotaAggiuntiva;
    } else {
        // At the worker's rates the starting point is the qualification's rate. Without a
        // qualification it is zero, so a positive payslip rate makes the result negative and the
        // limit below turns it into zero.
        r = (qualifica != nullptr
                 ? pds::dec(qualifica, tq::TQ_RIFERIMENTO_PRIMO) - x.aliquotaAggiuntiva
                 : Dec{}) -
            pds::dec(busta, bu::BU_ALIQUOTA);
    }
    if (r.segno() < 0) r = Dec{};
    return arrotondatoValuta(percento(totaleTassato, r));
}

// The worker record's marker for the declaration after all workers ("mtele700"; a
// recomputation writes its tele_r2 record first and marks "mtel7002").
void sbMarcatoreDecontribuzioneSud(const DecontribuzioneSud& x) {
    const char* recordLavoratore = x.recordLavoratore;
    // A copy, because the type is overwritten with "DS" while the caller's record must keep its
    // own. `recordLavoratore` has to be readable for the full length of the mtele layout.
    std::vector<char> marcatore(recordLavoratore, recordLavoratore + mt::tracciato.lunghezza);
    std::memcpy(marcatore.data(), "DS", 2);
    // In a normal run tele_r2 is not written to an archive here: the filled record stays in the
    // caller's buffer and only the marker is added.
    if (!x.ricalcolo) {
        fnAccodaArchivioTempMtele(marcatore.data(), x.busta, "mtele700");
        return;
    }
    // The key character comes from the untouched record, since the copy now has an 'S' in that
    // place. The marker is added only after a successful write, so none is left for a record that
    // the work archive does not hold.
    if (fnAccessoRecordTeleR2Path(0, percorsoTeleR2Ricalcolo().c_str(), recordLavoratore, x.teleR2,
                                  recordLavoratore[1], ACCESSO_SCRIVI) == 0)
        fnAccodaArchivioTempMtele(marcatore.data(), x.busta, "mtel7002");
}

}  // namespace

void sbDecontribuzioneSudMese(char* parametri, const char* recordAzienda, const char* dipendente,
                              const char* supplementari, const char* busta, const char* altriDati,
                              const char* causali, const char* nuovoConguaglio,
                              const char* qualifica, const char* recordLavoratore,
                              const char* teleR, char* teleR2, int ricalcolo) {
    // The steps below use these six pointers without testing them again; a null in any of them
    // ends the call with tele_r2 unchanged.
    if (parametri == nullptr || recordAzienda == nullptr || busta == nullptr ||
        recordLavoratore == nullptr || teleR == nullptr || teleR2 == nullptr)
        return;
    DecontribuzioneSud x{parametri,        recordAzienda, dipendente,      busta,
                         altriDati,        causali,       nuovoConguaglio, qualifica,
                         recordLavoratore, teleR,         teleR2,          ricalcolo};
    x.anno = annoParametri(parametri);
    x.mese = meseParametri(parametri);
    std::vector<char> dipc;
    // Must come before the scan, which needs the relief dates from `dipc`. When the relief does
    // not apply, nothing is written to tele_r2 and no marker is added.
    if (!fnDecontribuzioneSudApplicabile(x, dipc)) return;

    // The month's payslips.
    DecontribuzioneSudBuste& c = x.buste;
    c.parametri = parametri;
    c.recordAzienda = recordAzienda;
    c.dipendente = dipendente;
    c.supplementari = supplementari;
    c.recordLavoratore = recordLavoratore;
    c.busta = busta;
    c.inizioPeriodo = pds::data(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE);
    c.finePeriodo = pds::data(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    // Goes through the payslips of the payslip's own year and month for this employee; the
    // callback gathers its totals in `c`, which lives inside `x` for the later steps.
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), meseBusta,
                                             pds::intero(busta, bu::BU_DIPENDENTE), "ABCIL", 0,
                                             meseBusta, ' ', 0, 0, fnDecontribuzioneSud_Busta, &c);
    // The totals may be partial at this point, so they are dropped: the record stays as the caller
    // passed it, and the month is left to the other payslip.
    if (c.interrompi) return;

    // Runs before the base is worked out, because that step subtracts the thirteenth month and
    // adds the advance from the fields filled here.
    sbTredicesimaDecontribuzioneSud(x);
    sbBaseAliquotaDecontribuzioneSud(x);
    const Dec contributi = fnContributiDecontribuzioneSud(x);
    const Dec quotaLavoratore = fnQuotaLavoratoreDecontribuzioneSud(x);
    // The tele_s total is read for the whole month first and split inside the call when the base
    // was reduced.
    const QuoteEscluseSud quote = fnQuoteEscluseDecontribuzioneSud(x, fnTeleSDecontribuzioneSud(x));
    const Dec tassato = fnTassatoDecontribuzioneSud(x);
    pds::setDec(teleR2, r2::TR2_CONTRIBUTI, contributi);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quotaLavoratore, PARTE_LAVORATORE);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quote.conguaglio, PARTE_CONGUAGLIO);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quote.qualifica, PARTE_QUALIFICA);
    pds::setDec(teleR2, r2::TR2_ESCLUSO_337, tassato);
    pds::setDec(teleR2, r2::TR2_ESCLUSO, quote.teleS, PARTE_TELE_S);
    // Called only when the contributions and the excluded parts are all in the record, as it
    // receives the record itself and puts its result in the relief field.
    sbDecontribuzioneSud_Netto(teleR2, nullptr, pds::posto(teleR2, r2::TR2_SGRAVIO));
    // Comes last because in a recomputation this step writes tele_r2 to the work archive, and the
    // relief must already be in it.
    sbMarcatoreDecontribuzioneSud(x);
}

}  // namespace kal::filing
