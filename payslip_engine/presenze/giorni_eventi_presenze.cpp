/*
 * Counts the days of a payslip's month taken up by wage-supplement, own-allowance and
 * unjustified-absence events and takes them off the day counts of the payslip. ConteggioEventi
 * fills a table of days from the periodic events, then from the daily sheet, extends events over
 * weekends and adds up. fnGiorniEventiPresenzeMese runs it on the reference month and, for some
 * payslips of split-month companies, has the month before counted too. The remaining functions
 * classify an event by its class letters and by the personalisation of its pay item, and the count
 * relies on the same tests.
 */
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/release_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/eventi_periodici.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using core::Dec;

// Matches the whole value, unlike personalizzazioneTra, which accepts any personalisation
// beginning with a listed code.
bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), v) != elenco.end();
}

// The personalisation of the event's pay item (six characters, blank-padded); empty when the
// event has no item or the item cannot be read.
std::string personalizzazioneEvento(const char* evento) {
    // The pay item is read from the archive at each call; inside a count EventiLetti::prove keeps
    // the outcome so that this happens once per event and test.
    const int causale = pds::intero(evento, ev::EV_CAUSALE);
    if (causale == 0) return {};
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                            1) < 1)
        return {};
    return std::string(pds::testo(definizione.data(), ca::CA_CLASSE));
}

// Five-letter codes match every personalisation that begins with them.
bool personalizzazioneTra(const std::string& p, std::initializer_list<std::string_view> codici) {
    if (p.empty()) return false;
    for (std::string_view c : codici)
        if (p.compare(0, c.size(), c) == 0) return true;
    return false;
}

std::string_view classeEvento(const char* evento) {
    return pds::testo(evento, ev::EV_MARCA);
}

// The release that computed the payslip; a payslip not stamped yet (a new one being computed) is
// measured by the installed program's release.
long releaseBusta(const char* busta) {
    const long release = labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta);
    return release != 0 ? release : fnReleaseInstallata();
}

// Gives 0 for payslips up to April 2021 whatever their release; from May 2021 the release must be
// strictly above the limit. With limit 14302, release 14302 gives 0 and 14303 gives 1.
int releaseOltre(const char* busta, long limite) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (anno < 2021 || (anno == 2021 && mese <= 4)) return 0;
    return releaseBusta(busta) > limite ? 1 : 0;
}

// The events read during one count, each read (and reported when missing) once.
class EventiLetti {
  public:
    // The event record, or nullptr when the code is 0 or the event cannot be read.
    const char* evento(int codice) { return eventi_.evento(codice); }
    // The event's tests, worked out once per event.
    struct Prove {
        bool cigAssegni = false, assing = false;
        int classe = CLASSE_EVENTO_NESSUNA;
    };
    // The outcome is stored under the code alone, so `e` must be the record of `codice`. The
    // reference stays good while other events are added, because a std::map does not move its
    // elements.
    const Prove& prove(int codice, const char* e) {
        auto [it, nuovo] = prove_.try_emplace(codice);
        if (nuovo) {
            it->second.cigAssegni = fnIsEventoCigAssegni(e) == 1;
            it->second.assing = fnIsEventoAssing(e) == 1;
            it->second.classe = fnClasseEvento(e);
        }
        return it->second;
    }

  private:
    EventiFoglio eventi_;
    std::map<int, Prove> prove_;
};

// One day of the month in the two day tables: X the allowance-relevant events, Y the
// unjustified absences.
struct GiornoEventi {
    std::string nome;  // weekday name of the sheet ("LUN" ... "DOM"), empty without record
    Dec oreA;          // hours worked
    // Left out of conOre: a day filled only with these hours still counts as an event day, while
    // worked hours or covered absences take it out of the count.
    Dec oreB;          // hours of wage-supplement or own-allowance events
    Dec oreE;          // hours of covered absences
    bool marcaX = false;
    bool marcaY = false;
    bool conOre() const { return !oreA.zero() || !oreE.zero(); }
};

// giorniEvento adds the X days without other hours and the Y days; giorniFeriali has the X days
// alone, without Sundays when they are told apart. giornoNormale turns true at the first day,
// Sundays aside, that is not an X day.
struct Conteggio {
    int giorniEvento = 0;
    int giorniFeriali = 0;
    bool giornoNormale = false;
    bool cigVista = false;
};

// The sheet of one employee and month, read day by day by its primary key.
class FoglioPresenze {
  public:
    FoglioPresenze(isam::ArchivioAperto& pres, int dipendente, int anno, int mese)
        : pres_(pres),
          dipendente_(dipendente),
          anno_(anno),
          mese_(mese),
          record_(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0') {}
    // The record of day `giorno`, or nullptr when the sheet has none.
    const char* giorno(int giorno) {
        // Each call reuses the same buffer, so the caller must finish with one day's record before
        // asking for the next.
        return leggiGiornoFoglio(pres_, record_, dipendente_, anno_, mese_, giorno) == 0
                   ? record_.data()
                   : nullptr;
    }

  private:
    isam::ArchivioAperto& pres_;
    int dipendente_, anno_, mese_;
    std::vector<char> record_;
};

// What steps 2 to 5 of the count need of the payslip and its month.
struct MeseConteggio {
    int anno = 0, mese = 0;
    int primo = 1, ultimo = 31;  // days of the month counted
    char modo = 'C';             // split-month test of the month's sheet
    bool conFeriali = true;      // Sundays and weekdays told apart
};

// One object serves one count: giorni_ and cigVista_ gather through the steps and are not cleared,
// so esegui must run once per object, as both callers do with a temporary.
class ConteggioEventi {
  public:
    ConteggioEventi(CalcoloBustaContext* ctx, const char* supplementari, const char* busta,
                    const MeseConteggio& m)
        : ctx_(ctx),
          busta_(busta),
          m_(m),
          eventoProprio_(pds::intero(supplementari, da::DA_EVENTO_ASSEGNI)),
          meseDiviso_(pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'V'),
          ditta_(ctx->recordDitta) {}

    void esegui(isam::ArchivioAperto& pres, Conteggio* esito) {
        const int dipendente = pds::intero(busta_, bu::BU_DIPENDENTE);
        FoglioPresenze foglio(pres, dipendente, m_.anno, m_.mese);
        // The order matters from here: ponti needs the marks and hours of both earlier steps,
        // since a covered absence found on the sheet can stop a weekend from being joined, and
        // conta needs the weekend marks.
        periodici(foglio);
        giornalieri(foglio);
        ponti();
        conta(esito);
    }

  private:
    // 1 when the event of `giorno` belongs to this payslip, by the company's split-month test.
    int accettato(int giorno, const char* evento) {
        // Companies without the 'V' setting do not split the month, so every event belongs to the
        // payslip and the test is not called.
        if (!meseDiviso_) return 1;
        return fnIsVocePresenzeCigSolidarieta(ditta_, giorno, evento, m_.modo) != 0 ? 1 : 0;
    }

    // Step 2: the month's periodic events of the timetable resumption.
    void periodici(FoglioPresenze& foglio) {
        // The buffer starts at zero: if the read puts nothing in it, the first start day is 0 and
        // the loop below ends at once.
        std::vector<char> ripres(2 * DIMENSIONE_RECORD, '\0');
        const int dipendente = pds::intero(busta_, bu::BU_DIPENDENTE);
        fnLeggiRipres(dipendente, m_.anno, m_.mese, ripres.data());
        const int32_t inizioMese = core::numeroGiorno(m_.anno, m_.mese, 1);
        for (int i = 0; i < labor::svc5::MAX_NUM_EV_PERIOD; ++i) {
            const int primo = pds::intero(ripres.data(), rp::RP_EVP_INIZIO, i);
            // The list is taken as filled from the front, so the first entry without a start day
            // ends it.
            if (primo == 0) break;
            const int codice = pds::intero(ripres.data(), rp::RP_EVP_CODICE, i);
            const char* e = eventi_.evento(codice);
            if (e == nullptr) continue;
            // The split-month test is made once, on the event's first day, and its answer holds
            // for all the event's days.
            if (accettato(primo, e) == 0) continue;
            const auto& p = eventi_.prove(codice, e);
            const bool proprio = eventoProprio_ != 0 && codice == eventoProprio_;
            if (!p.cigAssegni && !proprio && !p.assing) continue;
            if (p.cigAssegni) cigVista_ = true;
            // The event's days within the counted days of the month.
            const int32_t fineEvento = pds::data(ripres.data(), rp::RP_EVP_FINE, i);
            int dal = std::max(primo, m_.primo);
            int al = m_.ultimo;
            // Turns the end date into a day of this month: an end nine days after the 1st gives 9
            // + 1 = 10. An end in a later month exceeds the last counted day and is cut by the
            // minimum; one in an earlier month gives 0 or less and the loop does not run. Without
            // an end the event lasts to the last counted day.
            if (fineEvento > 0) al = std::min<int32_t>(al, fineEvento - inizioMese + 1);
            for (int g = dal; g <= al; ++g) {
                const char* r = foglio.giorno(g);
                // A day without a sheet record is left unmarked even though the event covers it.
                if (r == nullptr) continue;
                GiornoEventi& d = giorni_[g];
                // Only the mark and the worked hours are set here; oreB comes from the sheet's own
                // event slots in step 3, and conta may require it.
                if (p.cigAssegni || proprio) {
                    d.nome = std::string(pds::testo(r, pr::PR_GIORNO_SETTIMANA));
                    d.oreA = pds::dec(r, pr::PR_ORE);
                    d.marcaX = true;
                }
                if (p.assing) d.marcaY = true;
            }
        }
    }

    // Step 3: the events of each day of the sheet.
    void giornalieri(FoglioPresenze& foglio) {
        const bool fissoMese = fnDipendenteConImportoFissoMese(ctx_) == 1;
        for (int g = m_.primo; g <= m_.ultimo; ++g) {
            const char* r = foglio.giorno(g);
            if (r == nullptr) continue;
            GiornoEventi& d = giorni_[g];
            d.nome = std::string(pds::testo(r, pr::PR_GIORNO_SETTIMANA));
            d.oreA = pds::dec(r, pr::PR_ORE);
            // A holiday whose wage supplement of the allowance stands in the second slot.
            const char* secondo = eventi_.evento(pds::intero(r, pr::PR_EVENTO, 1));
            const bool cigSecondo =
                secondo != nullptr &&
                eventi_.prove(pds::intero(r, pr::PR_EVENTO, 1), secondo).cigAssegni;
            // Empty slots have code 0, for which evento returns nullptr, so gaps between the slots
            // do no harm.
            for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
                const int codice = pds::intero(r, pr::PR_EVENTO, k);
                const char* e = eventi_.evento(codice);
                if (e == nullptr) continue;
                if (accettato(g, e) == 0) continue;
                const auto& p = eventi_.prove(codice, e);
                const Dec ore = pds::dec(r, pr::PR_ORE_EVENTO, k);
                // Keeps the holiday's hours out of oreE. With an 8-hour holiday in the first slot,
                // 8 hours of wage supplement in the second and no work, oreE stays 0 and the day
                // counts as an event day; with the 8 hours in oreE, conOre would be true and the
                // day would be dropped.
                const bool cigDopo = classeEvento(e) == "FES" && fissoMese && cigSecondo;
                // Must come before the protected class: an event can pass both tests, and its
                // hours in oreE instead of oreB would make conOre true and cancel the very mark
                // set here.
                if (p.cigAssegni || (eventoProprio_ != 0 && codice == eventoProprio_)) {
                    d.oreB = d.oreB + ore;
                    d.marcaX = true;
                    if (p.cigAssegni) cigVista_ = true;
                } else if (p.classe == CLASSE_EVENTO_TUTELATO) {
                    if (!cigDopo) d.oreE = d.oreE + ore;
                } else if (p.assing && pds::lettera(e, ev::EV_44) != 'S') {
                    d.marcaY = true;
                }
            }
        }
    }

    // Step 4: a Friday and the Monday after it both within an event take the weekend with them.
    void ponti() {
        const int giorniMese = core::giorniNelMese(m_.anno, m_.mese);
        // The Monday must fall in the same month: with 30 days, Friday 27 is joined to Monday 30,
        // but Friday 28 is not examined. Days outside the counted range have no weekday name, so
        // they cannot start or end a bridge.
        for (int g = 1; g + 3 <= giorniMese; ++g) {
            const GiornoEventi& ven = giorni_[g];
            const GiornoEventi& lun = giorni_[g + 3];
            if (ven.nome == "VEN" && ven.marcaX && !ven.conOre() && lun.nome == "LUN" &&
                lun.marcaX && !lun.conOre()) {
                // The weekend gets only the mark: hours worked or covered on the Saturday or
                // Sunday still exclude that day in conta.
                giorni_[g + 1].marcaX = true;
                giorni_[g + 2].marcaX = true;
            }
        }
    }

    // Step 5.
    void conta(Conteggio* esito) {
        const bool releaseAnf = fnBustaReleaseCorrenteAnf(busta_) == 1;
        const int giorniMese = core::giorniNelMese(m_.anno, m_.mese);
        Conteggio c;
        // Runs over the whole month, not just the counted days. A day outside the payslip's period
        // has neither name nor mark, so it sets giornoNormale, and a month begun or ended midway
        // is not taken as wholly covered.
        for (int g = 1; g <= giorniMese; ++g) {
            const GiornoEventi& d = giorni_[g];
            const bool domenica = m_.conFeriali && d.nome == "DOM";
            if (d.marcaX && !d.conOre()) {
                // From the later release on, a day needs event hours on the sheet to count here.
                // Take Friday and Monday with 8 hours each in oreB and the empty weekend between
                // them: giorniEvento gets 2 with that release and 4 without, while giorniFeriali
                // gets 3 in both cases when the Sunday is told apart.
                if (!releaseAnf || !d.oreB.zero()) ++c.giorniEvento;
                if (!domenica) ++c.giorniFeriali;
            } else if (!domenica) {
                c.giornoNormale = true;
            }
            // Separate from the X test and from conOre: a Y day counts even when hours were worked
            // on it.
            if (d.marcaY) ++c.giorniEvento;
        }
        c.cigVista = cigVista_;
        *esito = c;
    }

    CalcoloBustaContext* ctx_;
    const char* busta_;
    MeseConteggio m_;
    int eventoProprio_;
    bool meseDiviso_;
    const char* ditta_;
    bool cigVista_ = false;
    EventiLetti eventi_;
    // Indexed by day of the month, 1 to 31; element 0 is not used.
    std::array<GiornoEventi, 32> giorni_{};
};

int apriPres(isam::ArchivioAperto& pres) {
    if (pres) return 0;
    sbErroreAperturaArchivio("pres", pres.errore());
    return -1;
}

// Subtracts from the value already stored and stops at 0: 20 less 26 gives 0. The field must hold
// its full count beforehand, because a second run on the same payslip would take the days off
// again.
void sottraiGiorni(char* busta, const pds::Campo& campo, int giorni) {
    pds::setIntero(busta, campo, std::max(0, pds::intero(busta, campo) - giorni));
}

// Brings a period limit into the given month: a date before the month gives day 1, one after it
// the last day, and a missing date `altrimenti`.
int giornoNelMese(int32_t data, int anno, int mese, int altrimenti) {
    if (data <= 0) return altrimenti;
    const core::DataCivile c = core::dataDaNumero(data);
    // Year times 12 plus month numbers the months without a gap: December 2023 is 24288 and
    // January 2024 is 24289, so a period begun in December counts from day 1 of January.
    if (c.anno * 12 + c.mese < anno * 12 + mese) return 1;
    if (c.anno * 12 + c.mese > anno * 12 + mese) return core::giorniNelMese(anno, mese);
    return c.giorno;
}

}  // namespace

int fnBustaReleaseCorrente(const char* busta) {
    return releaseOltre(busta, 14302);
}

// The limit is higher than in fnBustaReleaseCorrente, so for a payslip from May 2021 computed by
// release 14303 or 14304 that one gives 1 and this one 0.
int fnBustaReleaseCorrenteAnf(const char* busta) {
    return releaseOltre(busta, 14304);
}

int fnIsCausaleEventoTutelato(const char* evento) {
    return personalizzazioneTra(
               personalizzazioneEvento(evento),
               {"FIMIN1", "FIMIN2", "FIMIN3", "ASMIN1", "ASMIN2", "ASMIN3", "FAHAN2", "HANDIC",
                "FAHAN1", "ALCIN",  "CP35C2", "FIHAN1", "FIOTT1", "FIOTT2", "FIOTT3", "ASOTT1",
                "ASOTT2", "ASOTT3", "CONOR",  "CDVVGG", "CDVVHH", "ASHAND", "CON151"})
               ? 1
               : 0;
}

int fnIsEventoCigAssegni(const char* evento) {
    return personalizzazioneTra(personalizzazioneEvento(evento), {"CIGFI", "CGSFI", "CGDFI"}) ? 1
                                                                                              : 0;
}

// Returns -1 for the codes that fnIsEventoCigAssegni accepts and 0 for an event of no listed kind.
// No listed prefix begins with another, so the order of the tests is free; a longer code starting
// with one of them would have to be tested first.
int fnTipoEventoCig(const char* evento) {
    const std::string p = personalizzazioneEvento(evento);
    if (personalizzazioneTra(p, {"CIGO"})) return 1;
    if (personalizzazioneTra(p, {"CIGS"})) return 2;
    if (personalizzazioneTra(p, {"CIGDE"})) return 3;
    if (personalizzazioneTra(p, {"ASSCI"})) return 4;
    if (personalizzazioneTra(p, {"CIGFI", "CGSFI", "CGDFI"})) return -1;
    return 0;
}

int fnLeggiEventoCigSolidarieta(int codice, char* evento, int tipo) {
    // The event is read into a local buffer and copied out only when accepted, so `evento` is
    // untouched when the result is 0. The caller's buffer must hold a full record of the events
    // layout. A `tipo` other than 1 or 2 accepts nothing.
    std::vector<char> letto(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    if (fnLeggiTabellaEventi(codice, letto.data()) != 1) return 0;
    const std::string p = personalizzazioneEvento(letto.data());
    const bool accettato =
        tipo == 1   ? personalizzazioneTra(p, {"CIGOR", "CIGOS", "CIGST", "CIGSS", "ASSCI", "CIGFI",
                                               "CGSFI", "CGDFI", "CIGDE"})
        : tipo == 2 ? personalizzazioneTra(p, {"SOLID1", "SOLID2", "SOLID3"})
                    : false;
    if (!accettato) return 0;
    std::copy(letto.begin(), letto.end(), evento);
    return 1;
}

int fnIsEventoAssing(const char* evento) {
    const int causale = pds::intero(evento, ev::EV_CAUSALE);
    // These two pay items are recognised by code alone, before their definition is read, so they
    // qualify whatever their personalisation.
    if (causale == 10455 || causale == 10456) return 1;
    return personalizzazioneEvento(evento).compare(0, 6, "ASSING") == 0 ? 1 : 0;
}

// The protected class wins over the others: an event of class "STR" with EV_PAGATO_AZIENDA 'S' is
// protected, not overtime. The list of class letters comes first and spares the pay-item read for
// the events it settles.
int fnClasseEvento(const char* evento) {
    const std::string_view classe = classeEvento(evento);
    if (unoDi(classe, {"MAL", "RIC", "MFI", "MAS", "CAR", "MAO", "MAF", "INF", "RIN", "MAP", "RIS",
                       "DON", "IDS", "CIG", "CIS", "RID", "ALL", "EMO", "RIE"}))
        return CLASSE_EVENTO_TUTELATO;
    if (fnIsCausaleEventoTutelato(evento) == 1 ||
        pds::lettera(evento, ev::EV_PAGATO_AZIENDA) == 'S')
        return CLASSE_EVENTO_TUTELATO;
    if (classe == "STR") return CLASSE_EVENTO_STRAORDINARIO;
    if (pds::lettera(evento, ev::EV_GENERE) == 'A') return CLASSE_EVENTO_ASSENZA;
    return CLASSE_EVENTO_NESSUNA;
}

// On success the caller also gets the event's record in `evento`. Code 0 and a failed read both
// give CLASSE_EVENTO_NESSUNA, the same answer as an event without a class, so the result does not
// tell them apart.
int fnClasseEventoDaCodice(int codice, char* evento) {
    if (codice == 0) return CLASSE_EVENTO_NESSUNA;
    if (fnLeggiTabellaEventi(codice, evento) != 1) return CLASSE_EVENTO_NESSUNA;
    return fnClasseEvento(evento);
}

int fnGiorniEventiPresenzeMese(CalcoloBustaContext* ctx, const char* anagrafica,
                               const char* supplementari, char* busta, int flag) {
    (void)anagrafica;
    (void)flag;
    // Cleared before anything can return or be skipped, so no earlier value survives when the
    // sheet does not open, no wage-supplement event is met or step 7 does not apply.
    pds::setIntero(busta, bu::BU_GIORNI_FONDO, 0);
    MeseConteggio m;
    m.anno = ctx->annoRiferimento;
    m.mese = ctx->meseRiferimento;
    m.primo = giornoNelMese(pds::data(busta, bu::BU_PERIODO_INIZIO), m.anno, m.mese, 1);
    m.ultimo = giornoNelMese(pds::data(busta, bu::BU_PERIODO_FINE), m.anno, m.mese,
                             core::giorniNelMese(m.anno, m.mese));
    m.modo = 'C';
    Conteggio c;
    {
        // The inner block ends this archive object before step 8, where the count of the month
        // before opens the same archive for itself.
        isam::ArchivioAperto pres("pres", 'r', 'm');
        if (apriPres(pres) != 0) return -1;
        ConteggioEventi(ctx, supplementari, busta, m).esegui(pres, &c);
    }

    // Step 5: the weekdays of the events stand for the allowance days unless the whole month is
    // the event's.
    const int settimanali = c.giornoNormale ? c.giorniFeriali : 26;
    // Step 6.
    sottraiGiorni(busta, bu::BU_NUMERO_POSIZIONE, c.giorniEvento);
    // Step 7.
    if (fnAssegniFamiliariAttivi(ctx) == 1 && fnBustaReleaseCorrente(busta) == 0) {
        // Employees without a fixed amount always have their allowance days reduced; those with
        // one only when the company's DT_MODO_GIORNI_ASSEGNI is 2. The fund days below do not
        // depend on this choice.
        const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
        if (!fisso || pds::intero(ctx->recordDitta, dt::DT_MODO_GIORNI_ASSEGNI) == 2)
            sottraiGiorni(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, settimanali);
        if (c.cigVista) pds::setIntero(busta, bu::BU_GIORNI_FONDO, std::min(settimanali, 26));
    }
    // Step 8.
    if (pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0 &&
        pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'V') {
        // Takes the month before's days off BU_NUMERO_POSIZIONE on top of step 6. Its result is
        // not passed on: if the sheet cannot be opened again, step 6 stands and the return is
        // still 0.
        fnGiorniEventiPresenzeMesePrecedente(ctx, anagrafica, supplementari, busta);
    }
    return 0;
}

int fnGiorniEventiPresenzeMesePrecedente(CalcoloBustaContext* ctx, const char* anagrafica,
                                         const char* supplementari, char* busta) {
    (void)anagrafica;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (apriPres(pres) != 0) return -1;
    // The month before the payslip's period start (the context month without a start).
    int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    // The period start decides which month is the one before, even when it differs from the
    // reference month.
    if (inizio <= 0) inizio = core::numeroGiorno(ctx->annoRiferimento, ctx->meseRiferimento, 1);
    const core::DataCivile c0 = core::dataDaNumero(inizio);
    MeseConteggio m;
    // January goes back to December of the year before: a start on 15 January 2024 gives December
    // 2023, counted from day 1 to 31.
    m.anno = c0.mese == 1 ? c0.anno - 1 : c0.anno;
    m.mese = c0.mese == 1 ? 12 : c0.mese - 1;
    m.primo = 1;
    m.ultimo = core::giorniNelMese(m.anno, m.mese);
    // Tells the split-month test that the previous month's sheet is being read, where the count of
    // the current month passes 'C'.
    m.modo = 'P';
    // Only giorniEvento is used from this count, and that figure does not depend on the Sunday
    // test.
    m.conFeriali = false;
    Conteggio c;
    ConteggioEventi(ctx, supplementari, busta, m).esegui(pres, &c);
    sottraiGiorni(busta, bu::BU_NUMERO_POSIZIONE, c.giorniEvento);
    return 0;
}

}  // namespace kal::payslip
