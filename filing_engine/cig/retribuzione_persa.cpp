/*
 * Computes the pay lost through one event by valuing the matching pay items of the employee's
 * payslips in the event's month. fnCalcolaRetribuzionePersa clears the total and passes a
 * Scansione through the payslip reader to visitaBusta, which picks the rows belonging to the
 * event. sbRetribuzionePersaVoce then values each row, adding to the total and to the cigcongd
 * detail record. The total is reset at the start but cigcongd is not, so the caller must supply it
 * with valid decimals, zero for a fresh sum.
 */
#include "filing_engine/cig/retribuzione_persa.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/cig/busta_aggiuntiva_tipo124.hpp"
#include "filing_engine/cig/cigsol_busta.hpp"
#include "filing_engine/cig/evcigdip_dipendente.hpp"
#include "filing_engine/cig/eventi_cig_periodi_precedenti.hpp"
#include "filing_engine/cig/evento_figurativo.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace cd = pds::cigcongd;
namespace ec = pds::evcig;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int RIGHE_VOCI = 40;

namespace ab = pds::abuste;
namespace cs = pds::cigsol;
namespace ed = pds::evcigdip;
namespace rb = pds::rbuste;

// Passing this name as the temporary archive switches on the deduction of days or hours found in
// the presences; another name, or null, leaves the item's quantity whole.
constexpr const char* ARCHIVIO_TEMPORANEO_PRESENZE = "evcigtm3";
constexpr int CODICE_TABELLA_CAUSALI = 32;  // the item table's record kind, a blank

// The chosen number is stored in the detail record, so changing these values changes what readers
// of CCD_METODO find.
enum Metodo { EQUIVALENTE_MENSILE = 0, MENSILE = 1, ORARIO = 2, SETTIMANALE = 3 };

Dec d(long long n) {
    return Dec::daIntero(n);
}
Dec div(Dec a, Dec b) {
    return Dec::dividi(a, b);
}

// The pay figures of the new-adjustment data that value an hour of CIG.
struct Retribuzione {
    // These three figures are replaced together when another payslip becomes the source of the
    // pay. The number of monthly payments, the daily divisor and the kind of pay stay those of the
    // payslip being valued.
    Dec mensile;
    Dec divisoreOrario;
    Dec settimanaleB;
};

Retribuzione retribuzioneDa(const char* nuovoConguaglio) {
    return {pds::dec(nuovoConguaglio, ab::AB_NC_RATEO),
            pds::dec(nuovoConguaglio, ab::AB_NC_DIVISORE_ORARIO),
            pds::dec(nuovoConguaglio, ab::AB_NC_DIVISORE_SETTIMANALE_2)};
}

// The base payslip numbered 0 of the employee in another month, read with its new-adjustment
// data from the company's payroll archive.
bool bustaBaseMese(int azienda, const char* busta, int anno, int mese, std::vector<char>& base,
                   std::vector<char>& nuovo) {
    isam::ArchivioAperto buste(fmt::format("/usr/pag/{:04d}/buste", azienda), 'r', 'm');
    if (!buste) return false;
    base.assign(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    std::memcpy(base.data(), busta, bu::BU_NUMERO.fine());
    pds::setIntero(base.data(), bu::BU_ANNO, anno);
    pds::setIntero(base.data(), bu::BU_MESE, mese);
    *pds::posto(base.data(), bu::BU_GENERE) = 'B';
    pds::setIntero(base.data(), bu::BU_NUMERO, 0);
    if (buste.leggiEsatto(base) != 0) return false;
    nuovo.assign(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
    return lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(base.data(), nuovo.data(),
                                                              lf::MODO_LEGGI, azienda, 0) == 0;
}

// The days of the payslip's month, and those of the employment within it.
void giorniDaBusta(const char* busta, int* giorniPeriodo, int* giorniLavorati) {
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const int giorni = inizio.anno > 0 ? core::giorniNelMese(inizio.anno, inizio.mese) : 0;
    *giorniPeriodo = giorni;
    int dal = 1;
    int al = giorni;
    const core::DataCivile assunto = core::dataDaNumero(pds::data(busta, bu::BU_DATA_ASSUNZIONE));
    const core::DataCivile cessato = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    if (assunto.anno == inizio.anno && assunto.mese == inizio.mese) dal = assunto.giorno;
    if (cessato.anno == inizio.anno && cessato.mese == inizio.mese) al = cessato.giorno;
    *giorniLavorati = al >= dal ? al - dal + 1 : 0;
}

struct Causale {
    std::vector<char> definizione;
    bool letta = false;
};

// The definition is meaningful only when the result is true; before the read, and possibly after a
// failed one, it holds blanks.
bool leggiCausale(int codice, Causale& c) {
    c.definizione.assign(2048, ' ');
    c.letta =
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", c.definizione.data(), 1) == 1;
    return c.letta;
}

// Carries the caller's arguments through the reader's untyped pointer. It owns nothing: the
// pointers must stay valid until the reading ends, and retribuzionePersa and cigcongd are the
// places where results gather.
struct Scansione {
    const char* parametri;
    int azienda;
    const char* dipendente;
    const char* mtele;
    const char* evento;
    Dec* retribuzionePersa;
    char* cigcongd;
    const char* archivioTemporaneo;
    int flag;
};

// Filters one payslip, loads its two companion records and finds the rows tied to the event. Event
// types 11 and 12 are matched through the event numbers in the payslip's rbuste data, the others
// through the evcigbs archive.
int visitaBusta(char* busta, void* dati) {
    auto& s = *static_cast<Scansione*>(dati);
    // 'B' payslips pass; an 'A' payslip counts only when it is of type 124.
    if (*pds::posto(busta, bu::BU_GENERE) == 'A' && fnIsBustaAggiuntivaTipo124(busta) != 1)
        return 3;
    // With a worker record given, payslips whose BU_POSIZIONE_INPS is zero are left out; without
    // one they are kept.
    if (s.mtele != nullptr && pds::intero(busta, bu::BU_POSIZIONE_INPS) == 0) return 3;
    std::vector<char> nuovo(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
    std::vector<char> causali(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
    if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, nuovo.data(), lf::MODO_LEGGI,
                                                           s.azienda, 0) != 0 ||
        lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), lf::MODO_LEGGI, s.azienda,
                                                   0) != 0)
        return 3;
    // Built over buffers local to this visit, so it must not be kept after the return.
    const BustaRetribuzionePersa b{s.parametri,  s.azienda,      s.dipendente,         busta,
                                   nuovo.data(), causali.data(), s.archivioTemporaneo, s.flag};
    const int tipo = pds::intero(s.evento, ec::EC_TIPO);
    const int numeroEvento = pds::intero(s.evento, ec::EC_EVENTO);
    if (tipo == 11 || tipo == 12) {
        std::vector<char> datiR(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
        if (lf::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(busta, datiR.data(), lf::MODO_LEGGI,
                                                              s.azienda, 0) != 0)
            return 1;
        // The three fund events and the SOLFIG event, each with its pay item.
        for (int k = 0; k < rb::RB_EVENTO_FONDO.ripetizioni + 1; ++k) {
            const bool solfig = k == rb::RB_EVENTO_FONDO.ripetizioni;
            const int eventoFondo = solfig ? pds::intero(datiR.data(), rb::RB_EVENTO_SOLFIG)
                                           : pds::intero(datiR.data(), rb::RB_EVENTO_FONDO, k);
            if (eventoFondo != numeroEvento) continue;
            const int codice = solfig ? pds::intero(datiR.data(), rb::RB_CAUSALE_SOLFIG)
                                      : pds::intero(datiR.data(), rb::RB_CAUSALE_FONDO, k);
            if (codice == 0) continue;
            // Every row with this code is valued, since an item may occur more than once. The null
            // event skips the evcigdip adjustment, so the row's full quantity is taken as its
            // hours.
            for (int i = 0; i < RIGHE_VOCI; ++i)
                if (pds::intero(causali.data(), cb::CB_CODICE, i) == codice)
                    sbRetribuzionePersaVoce(b, i, nullptr, s.retribuzionePersa, s.cigcongd);
        }
        return 1;
    }
    // Other event types must pass this check before any row is looked at.
    if (fnIsEventoFigurativoValido(s.evento) != 1) return 1;
    const std::string percorsoEvCigBs = fmt::format("/usr/pag/{:04d}/evcigbs", s.azienda);
    for (int i = 0; i < RIGHE_VOCI; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        Causale c;
        if (!leggiCausale(codice, c)) continue;
        const char* classe = pds::posto(c.definizione.data(), pds::causa::CA_CLASSE);
        // The class has to be a CIG one, and those beginning with "ASSCI" are excluded even if
        // they are.
        if (fnIsCausaleCIG(classe) != 1 || std::memcmp(classe, "ASSCI", 5) == 0) continue;
        std::vector<char> riga(2048, 0);
        // The evcigbs record ties this payslip and item to the event number; without it the row
        // belongs to some other event, or to none, and is not valued.
        if (fnCercaEvCigBs(percorsoEvCigBs.c_str(), busta, codice, numeroEvento, riga.data()) != 1)
            continue;
        sbRetribuzionePersaVoce(b, i, s.evento, s.retribuzionePersa, s.cigcongd);
    }
    return 1;
}

}  // namespace

// Values one row and adds the result to the running figures. The order of the steps matters: the
// pay figures start from the payslip, may be replaced by those of a reference month, and are
// replaced again for a type 124 payslip, all before the monthly equivalent is taken.
void sbRetribuzionePersaVoce(const BustaRetribuzionePersa& b, int riga, const char* evento,
                             Dec* retribuzionePersa, char* cigcongd) {
    const int codice = pds::intero(b.causali, cb::CB_CODICE, riga);
    const Dec quantita = pds::dec(b.causali, cb::CB_QUANTITA, riga);
    const int dipendente = pds::intero(b.busta, bu::BU_DIPENDENTE);
    // 1. The hours of the item, or those the employee's evcigdip record cuts them to.
    Dec ore = quantita;
    // Applies only when the authorised hours are below the integrated ones. With 40 on the item,
    // 24 authorised and 32 integrated, a nonzero flag gives 24; a zero flag gives 32 if both event
    // counts are set, otherwise the 40 stay.
    if (evento != nullptr && *pds::posto(evento, ec::EC_440) == 'S') {
        std::vector<char> evcigdip(2048, 0);
        if (fnEsisteEvCigDip(b.azienda, evento, dipendente, evcigdip.data()) == 1 &&
            pds::dec(evcigdip.data(), ed::ED_ORE_AUTORIZZATE) <
                pds::dec(evcigdip.data(), ed::ED_ORE_INTEGRATE)) {
            if (b.flag != 0)
                ore = pds::dec(evcigdip.data(), ed::ED_ORE_AUTORIZZATE);
            else if (pds::intero(evento, ec::EC_CONTEGGIO_246) != 0 &&
                     pds::intero(evento, ec::EC_CONTEGGIO_248) != 0)
                ore = pds::dec(evcigdip.data(), ed::ED_ORE_INTEGRATE);
        }
    }
    // 2. The days of the period and those worked, from the item's cigsol record or the payslip.
    Retribuzione r = retribuzioneDa(b.nuovoConguaglio);
    int giorniPeriodo = 0;
    int giorniLavorati = 0;
    char tredici = ' ';
    bool orarioForzato = false;
    int giorniDedotti = 0;
    Dec oreDedotte;
    std::vector<char> cigsol(LUNGHEZZA_RECORD_CIGSOL, 0);
    // The cigsol record takes precedence over the payslip's dates for the day counts, and it alone
    // can supply a reference month and the 'S' mark.
    if (fnLeggiCigSol(b.azienda, codice, b.busta, cigsol.data()) == 1) {
        giorniPeriodo = pds::intero(cigsol.data(), cs::CS_GIORNI_PERIODO);
        giorniLavorati = pds::intero(cigsol.data(), cs::CS_GIORNI_LAVORATI);
        tredici = *pds::posto(cigsol.data(), cs::CS_TREDICI_MENSILITA);
        const int anno = pds::intero(cigsol.data(), cs::CS_ANNO_RIFERIMENTO);
        const int mese = pds::intero(cigsol.data(), cs::CS_MESE_RIFERIMENTO);
        std::vector<char> base;
        std::vector<char> nuovo;
        // A missing or unreadable reference month keeps the current pay. When it is found, its own
        // hourly setting can also force the hourly method.
        if (anno != 0 && mese != 0 && bustaBaseMese(b.azienda, b.busta, anno, mese, base, nuovo)) {
            r = retribuzioneDa(nuovo.data());
            orarioForzato = pds::intero(base.data(), bu::BU_METODO_ORARIO) != 0;
        }
        if (b.archivioTemporaneo != nullptr &&
            std::strcmp(b.archivioTemporaneo, ARCHIVIO_TEMPORANEO_PRESENZE) == 0) {
            char ore7[LD];
            Dec{}.salva(ore7, LD);
            // The deductions cover the interval of the cigsol record; without that record they
            // stay zero.
            fnGiorniOreCigPresenze(dipendente, pds::data(cigsol.data(), cs::CS_DAL),
                                   pds::data(cigsol.data(), cs::CS_AL), &giorniDedotti, ore7);
            oreDedotte = Dec::carica(ore7, LD);
        }
    } else {
        giorniDaBusta(b.busta, &giorniPeriodo, &giorniLavorati);
    }
    // 3. An additional payslip of its own CIG pay is valued at the relationship's last pay.
    if (fnIsBustaAggiuntivaTipo124(b.busta) == 1) {
        std::vector<char> ultima(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
        std::vector<char> nuovo(static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA), 0);
        if (fnCercaUltimaBustaRapportoCorrente(
                b.parametri, b.dipendente, pds::intero(b.busta, bu::BU_ANNO), ultima.data()) == 1 &&
            lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(ultima.data(), nuovo.data(),
                                                               lf::MODO_LEGGI, b.azienda, 0) == 0)
            r = retribuzioneDa(nuovo.data());
    }
    // 4. The monthly equivalent.
    const Dec mensilita = pds::dec(b.nuovoConguaglio, ab::AB_NC_MENSILITA);
    // The factors 1000 and 12000 amount to one twelfth. A monthly pay of 1800 with 14 payments
    // gives 1800 * 14 / 12 = 2100; with 'S', 12 replaces 14 and the result is 1800.
    Dec f = div(r.mensile * (tredici == 'S' ? d(12) : mensilita) * d(1000), d(12000));
    // 5. By the hour, the month, the week, or the monthly equivalent itself.
    const char tipoRetribuzione = *pds::posto(b.nuovoConguaglio, ab::AB_NC_TIPO_RETRIBUZIONE);
    const bool partTime = fnIsBustaPartTime(b.dipendente, b.busta) == 1;
    const Dec divisoreGiornaliero = pds::dec(b.nuovoConguaglio, ab::AB_NC_DIVISORE_GIORNALIERO);
    Dec settimanale = r.settimanaleB;
    // The pay source's own weekly divisor comes first; the current payslip's other divisor fills
    // in when it is zero.
    if (settimanale.zero())
        settimanale = pds::dec(b.nuovoConguaglio, ab::AB_NC_DIVISORE_SETTIMANALE);
    Dec oreMetodo = ore;
    if (b.archivioTemporaneo != nullptr &&
        std::strcmp(b.archivioTemporaneo, ARCHIVIO_TEMPORANEO_PRESENZE) == 0) {
        Causale c;
        const bool orarie =
            leggiCausale(codice, c) && pds::lettera(c.definizione, pds::causa::CA_TIPO_VOCE) == 'H';
        // The deduction has to be in the unit of the item: 40 hours less 8, or 5 days less 1. An
        // item that cannot be read is treated as counted in days. The subtraction starts from the
        // full quantity, so the evcigdip adjustment affects the recorded hours but not the value.
        oreMetodo = quantita - (orarie ? oreDedotte : d(giorniDedotti));
    }
    // If no branch below applies, the row is worth the whole monthly equivalent whatever its
    // hours, as for a part-time worker paid 'M' whose part-time type does not begin with "R", with
    // no weekly divisor.
    int metodo = EQUIVALENTE_MENSILE;
    // The hourly method is tested first and wins over the others: incomplete employment in the
    // period, a setting on either payslip, pay of kind 'G' or 'H', or part-time type "R" is each
    // enough.
    if (giorniLavorati != giorniPeriodo || pds::intero(b.busta, bu::BU_METODO_ORARIO) != 0 ||
        orarioForzato || tipoRetribuzione == 'G' || tipoRetribuzione == 'H' ||
        (partTime && pds::inizia(b.dipendente, pds::dip::DIP_TIPO_PART_TIME, "R"))) {
        metodo = ORARIO;
        // The 100 divided out here is multiplied back on the next line. With 2100, an hourly
        // divisor of 175 and 40 hours: 2100 / 175 / 100 = 0.12, then 0.12 * 40 * 100 = 480.
        f = div(div(f, r.divisoreOrario), d(100));
        f = f * oreMetodo * d(100);
    } else if (!partTime && tipoRetribuzione == 'M') {
        metodo = MENSILE;
        f = div(div(f, divisoreGiornaliero), d(100));
        // The daily divisor cancels out, so apart from digits dropped in the quotients this equals
        // the hourly result. With a daily divisor of 25: 2100 / 25 / 100 = 0.84, and 0.84 * 40 *
        // 100 * 25 * 100 / 175 / 100 = 480.
        f = div(div(f * oreMetodo * d(100) * divisoreGiornaliero * d(100), r.divisoreOrario),
                d(100));
    } else if (!settimanale.zero()) {
        metodo = SETTIMANALE;
        // Weekly and daily divisors both enter here and cancel in the last step, leaving the
        // equivalent times the hours over the hourly divisor. The order of the operations still
        // decides which digits are lost on the way.
        f = div(div(div(f * d(100), div(settimanale, d(1000))), divisoreGiornaliero), d(100));
        f = f * oreMetodo * d(100);
        // The last factor is applied as a product over a quotient: as a quotient of its own it
        // would keep too few decimals.
        f = div(f * divisoreGiornaliero * d(100),
                div(d(100000), settimanale) * r.divisoreOrario * d(100));
    }
    // 6. Into the lost pay and the detail record.
    *retribuzionePersa += arrotondatoValuta(f);
    // Monthly pay, hours and hourly divisors are summed over the valued rows, so two rows at 1800
    // leave 3600 here. Anyone reading the record has to treat these fields as sums, not as the
    // figures of one payslip.
    pds::setDec(cigcongd, cd::CCD_RETRIBUZIONI,
                pds::dec(cigcongd, cd::CCD_RETRIBUZIONI) + r.mensile);
    // Overwritten by each row, as are the daily and weekly divisors and the method: after several
    // rows they describe the last one valued.
    pds::setDec(cigcongd, cd::CCD_MENSILITA, mensilita);
    pds::setDec(cigcongd, cd::CCD_DIVISORE_GIORNALIERO, divisoreGiornaliero);
    // Records the hours from step 1, before any deduction for presences.
    pds::setDec(cigcongd, cd::CCD_ORE_CIG, pds::dec(cigcongd, cd::CCD_ORE_CIG) + ore);
    pds::setDec(cigcongd, cd::CCD_DIVISORI_ORARI,
                pds::dec(cigcongd, cd::CCD_DIVISORI_ORARI) + r.divisoreOrario);
    pds::setDec(cigcongd, cd::CCD_DIVISORE_SETTIMANALE, settimanale);
    pds::setIntero(cigcongd, cd::CCD_METODO, metodo);
}

// Year, month and employee come from the event, while the folder comes from the company record.
// The result is the reader's own return value; the lost pay comes back through retribuzionePersa,
// which is zero when no row matches.
int fnCalcolaRetribuzionePersa(const char* parametri, const char* azienda, const char* dipendente,
                               const char* mtele, const char* evento, Dec* retribuzionePersa,
                               char* cigcongd, const char* archivioTemporaneo, int flag) {
    *retribuzionePersa = Dec{};
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    Scansione s{parametri,         ditta,    dipendente,         mtele, evento,
                retribuzionePersa, cigcongd, archivioTemporaneo, flag};
    const int mese = pds::intero(evento, ec::EC_MESE);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    return lf::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), pds::intero(evento, ec::EC_ANNO), mese,
        pds::intero(evento, ec::EC_DIPENDENTE), "AB", 0, mese, ' ', 0, 0, visitaBusta, &s);
}

}  // namespace kal::filing
