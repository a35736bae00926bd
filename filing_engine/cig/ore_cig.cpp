/*
 * Turns attendance records into the hours, the money and the week classes of CIG events. For
 * money, sbImportoEventoCigBuste has the payslip reader call fnCumulaBusteVisitatore, which merges
 * the payslips into one context; the merged period then bounds the hours summed by
 * sbOreEventoCigPresenze, and sbCalcolaImportoOrarioEvento prices them. For classes,
 * sbClasseSettimanaCig asks fnCalendarioEventiCigDipendente which days are marked and splits the
 * week's hours by those marks. A day without an attendance record adds nothing, and results pass
 * between functions as 7-byte decimals.
 */
#include "filing_engine/cig/ore_cig.hpp"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/cig/evcigdip_dipendente.hpp"
#include "filing_engine/posting/causale_cigfi.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace ed = pds::evcigdip;
namespace ev = pds::eventi;
namespace pr = pds::pres;

// Size of the calendar buffers, one character per day of the month with no terminator, so day d
// sits at index d - 1 and a caller must supply 31 bytes.
constexpr int GIORNI_CALENDARIO = 31;
constexpr int SLOT_EVENTO = pr::PR_EVENTO.ripetizioni;
constexpr int CODICE_TABELLA_CAUSALI = 32;

// `giorno` is the day of the month counted from 1, while the repetitions of the field count from
// 0: day 1 reads repetition 0.
bool oreGiornoZero(const char* evento, int giorno) {
    return pds::dec(evento, pds::evcig::EC_ORE_GIORNO, giorno - 1).zero();
}

// Code 0 gives false without a read, and `causa` then keeps the record of an earlier call; a
// caller must not look at it unless this returned true.
bool leggiCausale(int codice, std::vector<char>& causa) {
    return codice != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                               "/usr/pag/base/causa", causa.data(), 1) > 0;
}

constexpr int LUNGHEZZA_DECIMALE = 7;

// A chain of KalBase operations on one 7-byte decimal, each truncating as the payroll does.
class Calcolo {
  public:
    // Works on its own copy, so the record field a chain starts from is not altered.
    explicit Calcolo(const char* valore) { std::memcpy(v_, valore, LUNGHEZZA_DECIMALE); }
    Calcolo& per(const char* b) {
        // Operand and result share the buffer. Since the steps truncate, their order is part of
        // the result, and regrouping a chain can change its last digits.
        base::mul_buf(v_, b, v_);
        return *this;
    }
    Calcolo& diviso(const char* b) {
        base::div_buf(v_, b, v_);
        return *this;
    }
    // The same with a constant written as text.
    Calcolo& perCostante(const char* testo) {
        return per(base::DecConst(testo, LUNGHEZZA_DECIMALE));
    }
    Calcolo& divisoCostante(const char* testo) {
        return diviso(base::DecConst(testo, LUNGHEZZA_DECIMALE));
    }
    // Points into the object: the bytes change with the next operation and are gone when the
    // object is.
    const char* valore() const { return v_; }

  private:
    char v_[LUNGHEZZA_DECIMALE];
};

// The day record of the employee in the attendance archive; false when missing.
bool leggiGiorno(isam::ArchivioAperto& presenze, int32_t giorno, int dipendente,
                 std::vector<char>& r) {
    const core::DataCivile g = core::dataDaNumero(giorno);
    // The buffer is reused from day to day, so it is cleared before the key is set; nothing of the
    // previous day can then remain in it.
    std::fill(r.begin(), r.end(), 0);
    *pds::posto(r.data(), pr::PR_TIPO) = 'A';
    pds::setIntero(r.data(), pr::PR_ANNO, g.anno);
    pds::setIntero(r.data(), pr::PR_MESE, g.mese);
    pds::setIntero(r.data(), pr::PR_GIORNO, g.giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
    return presenze.leggiEsatto(r) == 0;
}

// The hours of a day for CIG: the day's hours and those of each slot whose event is defined, has
// no pay item or a defined one, and is of kind 'A' or flagged 'S' with "T " at 47. With
// `esclusioneFestiva`, on a holiday a holiday slot of a class-4 holiday item does not count.
core::Dec oreGiornoCig(const char* p, bool esclusioneFestiva) {
    // Starts from the day's own hours and adds the accepted slots: 4 hours on the day and 4 in one
    // accepted slot give 8.
    core::Dec ore = core::Dec::carica(pds::posto(p, pr::PR_ORE), 7);
    std::vector<char> evento(LUNGHEZZA_EVENTO),
        causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza));
    for (int i = 0; i < SLOT_EVENTO; ++i) {
        if (fnLeggiEvento(pds::intero(p, pr::PR_EVENTO, i), NESSUN_ARCHIVIO_EVENTI,
                          evento.data()) != 1)
            continue;
        const int codiceCausale = pds::intero(evento.data(), ev::EV_CAUSALE);
        const bool conCausale = codiceCausale != 0;
        // A slot whose event names no pay item goes on to the next test, but one that names an
        // item which cannot be read is dropped.
        if (conCausale && !leggiCausale(codiceCausale, causa)) continue;
        const bool valido = *pds::posto(evento.data(), ev::EV_GENERE) == 'A' ||
                            (*pds::posto(evento.data(), ev::EV_122) == 'S' &&
                             std::memcmp(pds::posto(evento.data(), ev::EV_47), "T ", 2) == 0);
        if (!valido) continue;
        // `conCausale` must be tested before the category: without a pay item, `causa` may still
        // hold the item of an earlier slot.
        if (esclusioneFestiva && *pds::posto(p, pr::PR_FESTIVO) == 'S' &&
            std::memcmp(pds::posto(p, pr::PR_MARCA_EVENTO, i), "FES", 3) == 0 && conCausale &&
            pds::inizia(causa.data(), pds::causa::CA_CATEGORIA, "4"))
            continue;
        ore += core::Dec::carica(pds::posto(p, pr::PR_ORE_EVENTO, i), 7);
    }
    return ore;
}

}  // namespace

// Adds to `importo` instead of setting it, so the caller must have put a valid decimal there. In
// exact arithmetic the three formulas below agree on monthly pay times hours over monthly hours;
// they differ in the order of the steps, and so in what is truncated.
void sbCalcolaImportoOrarioEvento(const char*, const char*, const char* dipendente,
                                  const char* busta, const char* nuovoConguaglio, const char* ore,
                                  char* importo) {
    const core::DataCivile inizio = core::dataDaNumero(pds::intero(busta, bu::BU_PERIODO_INIZIO));
    const int giorniMese = fnGiorniMese(inizio.mese, inizio.anno);
    // Counts the days of the month between hiring and leaving, just to learn whether the month is
    // whole; the count does not scale the pay. Hired on the 11th and leaving on the 20th of a
    // 30-day month: 20, then 20 + 1 - 11 = 10, which differs from 30 and selects the first
    // formula.
    int giorni = giorniMese;
    const core::DataCivile cessazione =
        core::dataDaNumero(pds::intero(busta, bu::BU_DATA_CESSAZIONE));
    if (cessazione.anno == inizio.anno && cessazione.mese == inizio.mese && cessazione.giorno > 0)
        giorni = cessazione.giorno;
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::intero(busta, bu::BU_DATA_ASSUNZIONE));
    if (assunzione.anno == inizio.anno && assunzione.mese == inizio.mese && assunzione.giorno > 0)
        giorni = giorni + 1 - assunzione.giorno;

    // 1000 over 12000 is one twelfth: 1200 with a multiplier of 14 becomes 1400. Multiplying
    // before dividing keeps digits that an early division would truncate.
    Calcolo base(pds::posto(nuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA));
    base.per(pds::posto(nuovoConguaglio, ab::AB_NC_MENSILITA))
        .perCostante("1000")
        .divisoCostante("12000");

    const char* oreMese = pds::posto(nuovoConguaglio, ab::AB_NC_ORE);
    const char* oreSettimana = pds::posto(nuovoConguaglio, ab::AB_NC_ORE_SETTIMANALI);
    const char codiceOrario = *pds::posto(nuovoConguaglio, ab::AB_NC_CODICE_ORARIO);
    const bool partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    Calcolo risultato(base.valore());
    // An incomplete month, among other cases, takes the direct formula. The two hundreds cancel:
    // 1600 over 160 monthly hours, times 8 hours, is 80.
    if (giorni != giorniMese || pds::intero(busta, pds::buste::BU_METODO_ORARIO) != 0 ||
        codiceOrario == 'G' || codiceOrario == 'H' ||
        (partTime && pds::inizia(dipendente, pds::dip::DIP_TIPO_PART_TIME, "R"))) {
        risultato.diviso(oreMese).divisoCostante("100").per(ore).perCostante("100");
    } else if (!partTime && codiceOrario == 'M') {
        // The weekly hours divide first and multiply later, so they cancel and leave the same
        // ratio as the first formula, reached through other intermediate values.
        risultato.diviso(oreSettimana)
            .divisoCostante("100")
            .per(ore)
            .perCostante("100")
            .per(oreSettimana)
            .perCostante("100")
            .diviso(oreMese)
            .divisoCostante("100");
    } else {
        const char* percentuale2 = pds::posto(nuovoConguaglio, ab::AB_NC_SECONDA_PERCENTUALE);
        const char* percentuale = pds::posto(nuovoConguaglio, ab::AB_NC_PERCENTUALE_PART_TIME);
        const bool zero2 = core::Dec::carica(percentuale2, LUNGHEZZA_DECIMALE).zero();
        // The second percentage wins when it is not zero; the first is used only in its absence.
        // Testing both also keeps a zero out of the divisions by `p` that follow.
        if (!zero2 || !core::Dec::carica(percentuale, LUNGHEZZA_DECIMALE).zero()) {
            const char* p = zero2 ? percentuale : percentuale2;
            Calcolo quota(p);
            quota.divisoCostante("1000");
            // This half raises the pay by the percentage and prices the hours on the weekly hours.
            // With pay 800, percentage 50, 40 weekly hours and 8 event hours: 80000 / 0.05 / 40 /
            // 100 x 8 x 100 = 320000.
            risultato.perCostante("100")
                .diviso(quota.valore())
                .diviso(oreSettimana)
                .divisoCostante("100")
                .per(ore)
                .perCostante("100");
            // R = (W x 100) / ((100000 / P) x M x 100), the product formed left to right.
            Calcolo numeratore(oreSettimana);
            // This half brings the figure back to monthly hours. Continuing the example with 80
            // monthly hours: 4000 / (2000 x 80 x 100) = 0.00025, and 320000 x 0.00025 = 80, the
            // same as 800 x 8 / 80.
            numeratore.perCostante("100");
            Calcolo denominatore(base::DecConst("100000", LUNGHEZZA_DECIMALE));
            denominatore.diviso(p).per(oreMese).perCostante("100");
            numeratore.diviso(denominatore.valore());
            risultato.per(numeratore.valore());
        }
    }
    // Rounding needs a writable buffer and happens before the addition, so an `importo` built up
    // over several calls is a sum of rounded amounts.
    char valore[LUNGHEZZA_DECIMALE];
    std::memcpy(valore, risultato.valore(), LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(valore, 0, statoCalcolo().gestioneEuro);
    base::piu_dec(importo, valore, importo);
}

// Works with days of the month, rebuilt below in the year and month of the event's start, so the
// event and the payslip period are expected to lie in that one month.
void sbOreEventoCigPresenze(const char* parametri, const char* busta, const char* eventoCig,
                            char* ore) {
    // Zeroed before anything can fail, so `ore` also holds a valid zero when the attendance
    // archive does not open. A null `ore` is accepted and nothing is summed.
    if (ore != nullptr) core::Dec().salva(ore, 7);
    int32_t primo = pds::intero(eventoCig, ec::EC_PERIODO_INIZIO);
    int32_t ultimo = pds::intero(eventoCig, ec::EC_PERIODO_FINE);
    const core::DataCivile inizioEvento = core::dataDaNumero(primo);
    const int32_t inizioBusta = pds::intero(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fineBusta = pds::intero(busta, bu::BU_PERIODO_FINE);
    int da = inizioEvento.giorno, a = core::dataDaNumero(ultimo).giorno;
    // Narrows the event to the payslip period: an event from the 5th to the 25th on a payslip from
    // the 10th to the 31st counts days 10 to 25. A period end of zero sets no upper limit.
    if (inizioBusta > primo) da = core::dataDaNumero(inizioBusta).giorno;
    if (fineBusta != 0 && fineBusta < ultimo) a = core::dataDaNumero(fineBusta).giorno;
    isam::ArchivioAperto presenze(
        fmt::format("/usr/pag/{:04d}/pres", pds::intero(parametri, pds::parametri::PAR_AZIENDA)),
        'r', 'm');
    if (!presenze) return;
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool giornoPerGiorno = *pds::posto(eventoCig, ec::EC_ORE_PER_GIORNO) == 'S';
    core::Dec totale;
    for (int d = da; d <= a; ++d) {
        const int32_t giorno = core::numeroGiorno(inizioEvento.anno, inizioEvento.mese, d);
        if (giorno == 0 || !leggiGiorno(presenze, giorno, dipendente, r)) continue;
        if (*pds::posto(r.data(), pr::PR_FESTIVO) != 'N' || ore == nullptr) continue;
        // In an event with hours given day by day, a day with zero hours is outside the event even
        // when it falls between its dates.
        if (giornoPerGiorno && oreGiornoZero(eventoCig, d)) continue;
        // No holiday exclusion is needed here, since days not marked 'N' were passed over above.
        totale += oreGiornoCig(r.data(), false);
    }
    if (ore != nullptr) totale.salva(ore, 7);
}

// `giorno` is a day number, not a day of the month, and both ends of the event count as inside.
// The hours are added to what `ore` already holds, so one total can run over several days; a
// return of 0 leaves it as it was. With a null `ore` the function just answers whether the day
// belongs to the event.
int fnOreGiornoEventoCig(int azienda, int dipendente, const char* eventoCig, int giorno,
                         char* ore) {
    if (eventoCig == nullptr || fnIsTipoEvento15_18(eventoCig) == 0 ||
        fnEsisteEvCigDip(azienda, eventoCig, dipendente, nullptr) == 0 ||
        giorno < pds::intero(eventoCig, ec::EC_PERIODO_INIZIO) ||
        giorno > pds::intero(eventoCig, ec::EC_PERIODO_FINE))
        return 0;
    isam::ArchivioAperto presenze(fmt::format("/usr/pag/{:04d}/pres", azienda), 'r', 'm');
    if (!presenze) return 0;
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    if (!leggiGiorno(presenze, giorno, dipendente, r)) return 0;
    if (*pds::posto(eventoCig, ec::EC_ORE_PER_GIORNO) == 'S' &&
        oreGiornoZero(eventoCig, core::dataDaNumero(giorno).giorno))
        return 0;
    // The exclusion is on because this function, unlike the period total, does not filter out
    // holidays beforehand.
    if (ore != nullptr) (core::Dec::carica(ore, 7) + oreGiornoCig(r.data(), true)).salva(ore, 7);
    return 1;
}

// Folds one more payslip into the context: the latest one supplies the general data, while
// theoretical pay and hours are summed and the period is widened. Two payslips with 800 and 80
// hours for days 1 to 15, and 700 and 70 hours for days 16 to 31, end as 1500, 150 hours and days
// 1 to 31.
int fnCumulaBusteVisitatore(char* busta, void* contesto) {
    auto* c = static_cast<ContestoCumulaBuste*>(contesto);
    // Both blocks are read into local buffers, so a payslip for which either read fails leaves the
    // context untouched.
    std::vector<char> altri(sizeof c->altriDati, ' '), nc(sizeof c->nuovoConguaglio, ' ');
    if (labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(
            busta, altri.data(), 1, pds::intero(c->parametri, pds::parametri::PAR_AZIENDA), 0) !=
            0 ||
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) != 0)
        return 1;
    // The totals so far must be taken out now, because the copies below overwrite the fields that
    // hold them.
    const core::Dec paga = pds::dec(c->nuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA);
    const core::Dec oreMese = pds::dec(c->nuovoConguaglio, ab::AB_NC_ORE);
    const int32_t inizio = pds::data(c->busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(c->busta, bu::BU_PERIODO_FINE);
    std::memcpy(c->busta, busta, sizeof c->busta);
    std::memcpy(c->altriDati, altri.data(), sizeof c->altriDati);
    std::memcpy(c->nuovoConguaglio, nc.data(), sizeof c->nuovoConguaglio);
    // On the first payslip the saved values come from no payslip, so they are neither added nor
    // compared.
    if (c->trovato) {
        char* n = c->nuovoConguaglio;
        pds::setDec(n, ab::AB_NC_RETRIBUZIONE_TEORICA,
                    pds::dec(n, ab::AB_NC_RETRIBUZIONE_TEORICA) + paga);
        pds::setDec(n, ab::AB_NC_ORE, pds::dec(n, ab::AB_NC_ORE) + oreMese);
        char* b = c->busta;
        if (inizio < pds::intero(b, bu::BU_PERIODO_INIZIO))
            pds::setIntero(b, bu::BU_PERIODO_INIZIO, inizio);
        if (fine > pds::intero(b, bu::BU_PERIODO_FINE))
            pds::setIntero(b, bu::BU_PERIODO_FINE, fine);
    }
    c->trovato = 1;
    return 1;
}

void sbImportoEventoCigBuste(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const void*, const char* eventoCig,
                             char* importo) {
    // The pricing step adds to `importo`, so it has to start from zero; this is also the answer
    // when no payslip is found.
    core::Dec().salva(importo, 7);
    auto contesto = std::make_unique<ContestoCumulaBuste>();
    contesto->parametri = parametri;
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/buste", pds::intero(recordAzienda, pds::ditte::DT_DITTA));
    const int anno = pds::intero(eventoCig, ec::EC_ANNO);
    const int mese = pds::intero(eventoCig, ec::EC_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), anno, mese, pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0, mese,
        32, 0, 0, fnCumulaBusteVisitatore, contesto.get());
    if (!contesto->trovato) return;
    char ore[7];
    // Must follow the reading of the payslips: the merged period limits the days, and the merged
    // payslip names the employee.
    sbOreEventoCigPresenze(parametri, contesto->busta, eventoCig, ore);
    sbCalcolaImportoOrarioEvento(parametri, recordAzienda, dipendente, contesto->busta,
                                 contesto->nuovoConguaglio, ore, importo);
}

// Returns 1 once a row links the employee to an event of that month and position, even if the
// event itself cannot be read and no day gets marked. Marks of several events add up in one
// calendar. A null `calendario` gives 0.
int fnCalendarioEventiCigDipendente(int azienda, int anno, int mese, int posizione, int dipendente,
                                    char* calendario) {
    if (calendario != nullptr) std::memset(calendario, ' ', GIORNI_CALENDARIO);
    isam::ArchivioAperto a(fmt::format("/usr/pag/{:04d}/evcigdip", azienda), 'r', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), ed::ED_ANNO, anno);
    pds::setIntero(r.data(), ed::ED_MESE, mese);
    pds::setIntero(r.data(), ed::ED_POSIZIONE, posizione);
    std::vector<char> evento(static_cast<std::size_t>(ec::tracciato.lunghezza), 0);
    int esito = 0;
    // Starts at the given year, month and position with the other fields zero, and stops at the
    // first row where one of the three changes. Rows of other employees lie in between, so they
    // are skipped and do not end the scan.
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), ed::ED_ANNO) != anno ||
            pds::intero(r.data(), ed::ED_MESE) != mese ||
            pds::intero(r.data(), ed::ED_POSIZIONE) != posizione)
            break;
        if (pds::intero(r.data(), ed::ED_DIPENDENTE) != dipendente || calendario == nullptr)
            continue;
        esito = 1;
        if (fnLeggiEventoCIG(azienda, anno, mese, posizione, pds::intero(r.data(), ed::ED_EVENTO),
                             evento.data()) != 1)
            continue;
        const bool giornoPerGiorno = *pds::posto(evento.data(), ec::EC_ORE_PER_GIORNO) == 'S';
        // An event without day-by-day hours marks all 31 positions whatever its dates, including
        // days the month does not have; the reader of the calendar must limit the days itself.
        for (int d = 1; d <= GIORNI_CALENDARIO; ++d)
            if (!giornoPerGiorno || !oreGiornoZero(evento.data(), d)) calendario[d - 1] = 'X';
    }
    return esito;
}

// `classe` is written only at the very end, so it keeps the caller's value when the employee has
// no event, when a sickness event turns up, or when no hours are found.
void sbClasseSettimanaCig(int azienda, char* classe, const char* recordSettimana, const char* busta,
                          int settimana, int, const char* dataRiferimento) {
    char calendario[GIORNI_CALENDARIO];
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (fnCalendarioEventiCigDipendente(
            azienda, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), dipendente, calendario) == 0)
        return;
    const int32_t riferimento = core::caricaInt32(dataRiferimento);
    const core::DataCivile rif = core::dataDaNumero(riferimento);
    const int32_t primoDelMese = core::numeroGiorno(rif.anno, rif.mese, 1);
    const int32_t ultimoDelMese =
        core::numeroGiorno(rif.anno, rif.mese, fnGiorniMese(rif.mese, rif.anno));
    const int annoSettimana =
        // A kind 'C' week record carries the week's year.
        recordSettimana[0] == 'C' ? pds::intero(recordSettimana, pds::tele_r::TR_ANNO_RIFERIMENTO_C)
                                  : rif.anno;
    char inizio[4], fine[4];
    sbDateSettimana(settimana, annoSettimana, inizio, fine);
    const int32_t domenica = core::caricaInt32(inizio), sabato = core::caricaInt32(fine);

    core::Dec oreCig, altreOre;
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (presenze) {
        // Opened once for the whole week and passed on as a handle; if it does not open, the
        // lookups get the no-archive value instead.
        isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
        const int archivioEventi = eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI;
        std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
        std::vector<char> evento(LUNGHEZZA_EVENTO), secondo(LUNGHEZZA_EVENTO);
        std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza));
        // Cuts off the days of an earlier month of the same year: with a reference date in March,
        // a week from 27 February to 5 March is read from 1 March.
        int32_t primo = domenica;
        if (rif.mese > core::dataDaNumero(domenica).mese && domenica < primoDelMese)
            primo = primoDelMese;
        for (int32_t giorno = primo; giorno <= sabato && giorno <= ultimoDelMese; ++giorno) {
            const core::DataCivile g = core::dataDaNumero(giorno);
            std::fill(r.begin(), r.end(), 0);
            *pds::posto(r.data(), pr::PR_TIPO) = 'A';
            pds::setIntero(r.data(), pr::PR_ANNO, g.anno);
            pds::setIntero(r.data(), pr::PR_MESE, g.mese);
            pds::setIntero(r.data(), pr::PR_GIORNO, g.giorno);
            pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
            if (presenze.leggiEsatto(r) != 0) continue;
            const char* p = r.data();
            const bool festivo = *pds::posto(p, pr::PR_FESTIVO) == 'S';
            // A marked day counts as CIG only if attendance has 'N' for it; the hours of a marked
            // holiday go to the other total.
            const bool giornoCig =
                *pds::posto(p, pr::PR_FESTIVO) == 'N' && calendario[g.giorno - 1] == 'X';
            (giornoCig ? oreCig : altreOre) += core::Dec::carica(pds::posto(p, pr::PR_ORE), 7);
            auto slotFestivo = [&](int i) {
                return std::memcmp(pds::posto(p, pr::PR_MARCA_EVENTO, i), "FES", 3) == 0;
            };
            auto leggiSlot = [&](int i, std::vector<char>& e) {
                return fnLeggiEvento(pds::intero(p, pr::PR_EVENTO, i), archivioEventi, e.data()) ==
                       1;
            };

            // Holiday pass: a holiday slot on a holiday, and whether its item is of class 4.
            bool festaVista = false, festaClasse4 = false;
            // Slot order matters. A class 4 holiday slot followed by a non-holiday slot with 'N'
            // withdraws the holiday, and its hours are left out below; if the 'N' slot comes
            // first, nothing is withdrawn.
            for (int i = 0; i < SLOT_EVENTO; ++i) {
                if (!leggiSlot(i, evento) ||
                    !leggiCausale(pds::intero(evento.data(), ev::EV_CAUSALE), causa))
                    continue;
                if (festivo && slotFestivo(i)) {
                    festaVista = true;
                    if (pds::inizia(causa.data(), pds::causa::CA_CATEGORIA, "4"))
                        festaClasse4 = true;
                } else if (festaClasse4 &&
                           *pds::posto(evento.data(), ev::EV_PAGATO_AZIENDA) == 'N') {
                    festaVista = false;
                    break;
                }
            }

            // Hours pass.
            for (int i = 0; i < SLOT_EVENTO; ++i) {
                if (!leggiSlot(i, evento)) continue;
                // Leaves the whole function, not just the day: one sickness slot discards the
                // hours of the days already added and the class stays as it was.
                if (std::memcmp(pds::posto(evento.data(), ev::EV_MARCA), "MAL", 3) == 0) return;
                bool salta = false;
                // The event of the second slot decides for a holiday slot, wherever that slot
                // stands. It is read into its own buffer because `evento` is still needed for the
                // pay item.
                if (slotFestivo(i))
                    salta = leggiSlot(1, secondo) && fnIsCausaleCIGFI(secondo.data()) == 1;
                // A slot without a pay item is dropped here, whereas oreGiornoCig accepts one.
                if (!leggiCausale(pds::intero(evento.data(), ev::EV_CAUSALE), causa)) continue;
                const core::Dec ore = core::Dec::carica(pds::posto(p, pr::PR_ORE_EVENTO, i), 7);
                // A holiday slot on a holiday counts only while the holiday pass saw it.
                const bool festaEsclusa = festivo && slotFestivo(i) && !festaVista;
                if (salta) continue;
                // The holiday test is not needed on the CIG side, because a CIG day is marked 'N'
                // and so is no holiday.
                if (giornoCig)
                    oreCig += ore;
                else if (!festaEsclusa)
                    altreOre += ore;
            }
        }
    }
    // 24 CIG hours and 16 others give '2', 40 CIG hours alone give '1', and 40 other hours alone
    // give 'X'.
    if (!oreCig.zero() && !altreOre.zero())
        *classe = '2';
    else if (!oreCig.zero())
        *classe = '1';
    else if (!altreOre.zero())
        *classe = 'X';
}

}  // namespace kal::filing
