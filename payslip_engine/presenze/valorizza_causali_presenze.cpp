/*
 * Counts the attendance of the payslip month and the month before into paid, contribution and
 * absence quantities, worked weeks and deduction days, and writes them into the payslip and its
 * companion records. sbValorizzaCausaliPresenze clears the results, marks two day tables from pay
 * items and statements, then loads the attendance sheets over those marks, because the marks
 * decide how event hours are classed. The month before is counted first, the payslip month is
 * walked week by week, and the counts are limited and turned into hours or days. Counters and
 * record pointers travel in one ValorizzazionePresenze, and closing steps correct what was
 * written.
 */
#include "payslip_engine/presenze/valorizza_causali_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/presenze/calendario_lavoro.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/tabella_edile_contributi.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace orr = pds::orari;
namespace pr = pds::pres;
namespace tc = pds::tabco;
using core::Dec;

// Ceiling of the paid and contribution days of a month; a full month without absences is also
// raised to it, whatever its real number of working days.
constexpr int GIORNI_MASSIMI = 26;
// Event slots in the sheet record of a day, each with a code, hours and a class; a code of 0 is an
// empty slot.
constexpr int SLOT = 5;
const char* const ARCHIVIO_TABCO_BASE = "/usr/pag/base/tabco";

void errore(const char* formato, int valore) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, valore);
    sbErroreBusta(99, testo);
}

std::string_view nome(const GiornoPresenze& g) {
    // The view borrows the three characters of the table entry, which have no terminator.
    return {g.nomeGiorno, sizeof g.nomeGiorno};
}

bool conOre(const GiornoPresenze& g) {
    // Absence hours and unpaid hours are not presence, so a day with only those is treated as a
    // day without hours.
    return !g.oreLavorate.zero() || !g.oreEventiPagati.zero() || !g.oreEventiP.zero() ||
           !g.oreFestive.zero();
}

bool notZero(Dec d) {
    return !d.zero();
}

Dec nonNegativo(Dec d) {
    return d.segno() < 0 ? Dec{} : d;
}

int intero(Dec d) {
    // Decimals are cut, not rounded: 27.27 becomes 27.
    return static_cast<int>(d.parteIntera());
}

// The events and pay items a valuation reads, each once.
class Letture {
  public:
    // Codes of zero or below are answered with null without a lookup, so an empty slot costs no
    // read; callers test the pointer before they read a field.
    const char* evento(int codice) { return codice <= 0 ? nullptr : letti_.evento(codice); }
    const char* causale(int codice) { return codice <= 0 ? nullptr : letti_.causale(codice); }
    // The pay item of an event, when both can be read.
    const char* causaleEvento(int codice) {
        const char* e = evento(codice);
        return e == nullptr ? nullptr : causale(pds::intero(e, ev::EV_CAUSALE));
    }

  private:
    EventiFoglio letti_;
};

bool personalizzazioneTra(const char* definizione, std::initializer_list<std::string_view> codici) {
    if (definizione == nullptr) return false;
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    // Only as many characters as the given code has are compared, so CIGFI also accepts longer
    // items, and the blank at the end of "FERSO " demands a blank in the sixth place.
    for (std::string_view c : codici)
        if (p.substr(0, c.size()) == c) return true;
    return false;
}

bool leggiOrario(int codice, std::vector<char>& orario) {
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    // An archive with records shorter than the layout is refused, since fields read later would
    // lie beyond the buffer.
    if (!orari || orari.lunghezzaRecord() < orr::tracciato.lunghezza) return false;
    orario.assign(static_cast<std::size_t>(orari.lunghezzaRecord()), '\0');
    pds::setLettera(orario.data(), orr::OR_TIPO, 'A');
    pds::setIntero(orario.data(), orr::OR_CODICE, codice);
    return orari.leggiEsatto(orario) == 0;
}

bool contrattoPresente(const char* anagrafica) {
    // A table number of zero means no contract; callers then leave out the contribution quantity
    // and the contract minimum.
    return pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) != 0;
}

// The paid and contribution counts of the payslip month.
struct ConteggioMese {
    // These counters start at zero and are only added to until sbLimitaGiorniMese adjusts them.
    // The month before adds to nonContributivi and oreNonContributive as well, not just to the
    // fields named after it.
    int pagati = 0, assenze = 0, contributivi = 0, nonContributivi = 0, coperti = 0;
    int fuoriSupplementare = 0;
    Dec oreCoperte, oreNonContributive, oreLavorateEPagate, oreP, oreFestive, oreAssenza;
    Dec oreNonPagatePrecedente;
    int assenzePrecedente = 0;  // absence days of the month before (payslip 1787)
    int assentiPrecedente = 0;  // days of the month before without any hours
};

// Step 7: the month before the payslip month.
void contaMesePrecedente(CalcoloBustaContext* ctx, const char* anagrafica,
                         const TabellaGiorniMese& t, int anno, int mese, bool calendarioS,
                         ConteggioMese& c) {
    const bool ciclo = fnOrarioConCiclo(anagrafica, anno, mese) == 1;
    const bool dichiarate = pds::lettera(anagrafica, dip::DIP_1831) == 'S' ||
                            pds::lettera(anagrafica, dip::DIP_ORE_DICHIARATE) == 'S';
    (void)ctx;
    // Two separate counts run through the loop. feriali and assenze lead to assentiPrecedente,
    // while settimana and senzaPresenza help to build assenzePrecedente, so the two results can
    // differ for the same month.
    Dec settimana, settimanaLavorata;
    bool senzaPresenza = true;
    int feriali = 0, assenze = 0;
    const int giorni = core::giorniNelMese(anno, mese);
    for (int d = 1; d <= giorni; ++d) {
        const GiornoPresenze& g = t[static_cast<std::size_t>(d - 1)];
        const int settimanale = core::giornoSettimana(core::numeroGiorno(anno, mese, d));
        // Sundays take no part in either count, so a week runs from Monday to Saturday.
        if (settimanale == 7) continue;
        const bool sabato = settimanale == 6;
        // Unpaid hours make a day absent only when no worked or paid hours stand beside them: 4
        // unpaid and 4 worked hours still make a day of presence.
        if (notZero(g.oreNonPagate)) {
            c.oreNonPagatePrecedente += g.oreNonPagate;
            if (conOre(g))
                ++feriali;
            else
                ++assenze;
        } else if (!sabato) {
            ++feriali;
        } else if (d > 1 && calendarioS && feriali == 0) {
            // A Saturday is absent when no day since the last Saturday counted as present. With
            // unpaid hours alone from Monday to Friday, feriali is 0 and assenze goes from 5 to 6.
            // A Saturday on the 1st has no week to follow and is left out.
            ++assenze;
        }
        if (sabato) feriali = 0;
        if (conOre(g) || nome(g) == "   ") {
            // A day without a sheet record comes here too, with all its sums at zero; what can
            // still matter for it is the contribution mark left by a statement.
            settimana += g.oreLavorate + g.oreEventiPagati + g.oreEventiP;
            settimanaLavorata += g.oreLavorate;
            if (notZero(g.oreLavorate) || notZero(g.oreEventiPagati) || notZero(g.oreEventiP))
                senzaPresenza = false;
            if (g.segno5 == 'N') {
                // The payslip month adds to these same two counters afterwards, so covered days of
                // the month before can also lower its contribution days and hours.
                ++c.nonContributivi;
                c.oreNonContributive += g.oreEventiPagati;
            }
        } else if (sabato && d >= 2) {
            if (ciclo && notZero(g.oreAssenza)) {
                ++c.assenzePrecedente;
            } else if (calendarioS && !dichiarate) {
                // The Saturday follows its week: five absent weekdays leave settimana at zero and
                // assenzePrecedente at 5, and the Saturday makes it 6. A week with presence leaves
                // the count as it is.
                if (settimana.zero() && c.assenzePrecedente > 0) ++c.assenzePrecedente;
            } else if (g.segno3 == 'S' && notZero(g.oreNonPagate)) {
                ++c.assenzePrecedente;
            }
            settimana = Dec{};
            settimanaLavorata = Dec{};
        } else if (g.segno3 == 'S' && notZero(g.oreNonPagate)) {
            ++c.assenzePrecedente;
        } else if (g.oreNonPagate.zero()) {
            // The 1 is a sign of presence, not an hour: a recorded day with neither hours nor
            // unpaid hours must keep the following Saturday from being counted as absent.
            settimana += Dec::daIntero(1);
            senzaPresenza = false;
        }
    }
    (void)settimanaLavorata;
    // With no presence in the whole month, 24 or 25 absence days are raised to a full 26; with any
    // presence they stay as counted.
    if (c.assenzePrecedente > GIORNI_MASSIMI)
        c.assenzePrecedente = GIORNI_MASSIMI;
    else if (c.assenzePrecedente >= 24 && senzaPresenza)
        c.assenzePrecedente = GIORNI_MASSIMI;
    c.assentiPrecedente = assenze;
}

// Reads the contract's weekly hours (kind '1' record of the master's contract and level).
bool oreSettimanaliContratto(const char* anagrafica, Dec* ore) {
    // The key fields are set before the read, which fills the same buffer. The caller's value is
    // left unchanged when the record is not found.
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
    pds::copia(contratto.data(), anagrafica, dip::DIP_CONTRATTO);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(anagrafica, dip::DIP_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO_BASE, contratto.data(), 1) !=
        1)
        return false;
    *ore = pds::dec(contratto.data(), tc::TC_ORE_SETTIMANALI);
    return true;
}

}  // namespace

// The conditions must hold together: a monthly figure of exactly 22 is enough, and monthly hours
// of the employee's own rule the answer out.
int fnOrarioSeiGiorniDivisore22(CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    return pds::lettera(a, dip::DIP_CLASSE_ORARIO) == '3' &&
                   pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S' &&
                   pds::dec(a, dip::DIP_ORE_MENSILI) >= Dec::daIntero(22) &&
                   fnDipendenteConImportoFisso(ctx) == 0
               ? 1
               : 0;
}

// Narrows the test above to calendars with 'S' days. Its answer opens the rest days of the
// rotation and changes how a covered Saturday is counted.
int fnOrarioSeiGiorniConCalendario(CalcoloBustaContext* ctx) {
    return fnOrarioSeiGiorniDivisore22(ctx) == 1 &&
                   fnCalendarioHaGiorniS(
                       ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO)) == 1
               ? 1
               : 0;
}

// Places the day in the rotation and reads the rest letter of that place. The month's offset in
// the master is the position of the 1st, or of the hiring day in the month of hiring; an offset of
// 0 means that no rotation applies and gives 0.
int fnGiornoRiposoCicloOrario(CalcoloBustaContext* ctx, const char* anagrafica, int anno, int mese,
                              int giorno) {
    if (mese < 1 || mese > 12) return 0;
    const int spostamento = pds::intero(anagrafica, dip::DIP_INIZIO_TURNO, mese - 1);
    if (spostamento == 0 || fnOrarioSeiGiorniConCalendario(ctx) == 0) return 0;
    // The code found for this employee and month comes first; the master's code is used only when
    // there is none.
    int codice = fnCodiceOrarioRipres(pds::intero(anagrafica, dip::DIP_NUMERO), anno, mese);
    if (codice == 0) codice = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    std::vector<char> orario;
    if (!leggiOrario(codice, orario)) return 0;
    const int lunghezza = pds::intero(orario.data(), orr::OR_LUNGHEZZA_TURNO);
    // The loops below add or subtract the length until the position fits, so with a length of zero
    // they would not end.
    if (lunghezza <= 0) return 0;
    int posizione = giorno + spostamento - 1;
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
    // Day 12 with offset 3 gives 14, which in a 7-day cycle is position 0. For someone hired on
    // the 10th of that month it is 14 + 1 - 10 = 5.
    if (assunzione.anno == anno && assunzione.mese == mese) posizione += 1 - assunzione.giorno;
    while (posizione < 0)
        posizione += lunghezza;
    while (posizione > lunghezza - 1)
        posizione -= lunghezza;
    // A cycle may be longer than the list of rest letters; a position beyond the list is answered
    // as not a rest day.
    if (posizione >= orr::OR_RIPOSO.ripetizioni) return 0;
    return pds::lettera(orario.data(), orr::OR_RIPOSO, posizione) == 'S' ? 1 : 0;
}

void sbDatePeriodoSupplementare(CalcoloBustaContext* ctx, int32_t* inizio, int32_t* fine) {
    *inizio = 0;
    *fine = 0;
    // Both dates stay zero when the record is not read or either date is missing, so callers never
    // see a half-open period.
    std::vector<char> dati(DIMENSIONE_RECORD, '\0');
    const char* busta = ctx->recordBusta;
    if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            dati.data(), pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 1,
            1) != 0)
        return;
    const int32_t dal = pds::data(dati.data(), pds::dipf::DF_DATA_ELAM);
    const int32_t al = pds::data(dati.data(), pds::dipf::DF_DATA_FINE);
    if (dal <= 0 || al <= 0) return;
    *inizio = dal;
    *fine = al;
}

// Reads one month of the sheet and sorts the event hours of each day into its table entry. The
// marks must already be laid, since marks 1, 2 and 5 steer the sorting. Mode 'S' is the payslip
// month; any other mode is treated as the month before, where unpaid hours are collected. A day
// that cannot be read keeps its blank name and the marks it had. Returns 1 when the sheet archive
// cannot be opened.
int fnCaricaGiorniDaFoglioPresenze(CalcoloBustaContext* ctx, GiornoPresenze* tabella,
                                   int dipendente, int anno, int mese, char modo) {
    const bool ciclo = fnOrarioConCiclo(ctx->anagraficaDipendente, anno, mese) == 1;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) {
        errore("Errore <%d> in apertura archivio: pres", pres.errore());
        return 1;
    }
    const bool meseDiviso = pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'V';
    Letture letture;
    // The buffer never falls below 128 bytes, even if the archive reports a shorter record or
    // none.
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    const int giorni = core::giorniNelMese(anno, mese);
    for (int d = 1; d <= giorni; ++d) {
        if (leggiGiornoFoglio(pres, r, dipendente, anno, mese, d) != 0) continue;
        const char* giorno = r.data();
        GiornoPresenze& g = tabella[d - 1];

        // 1-2. The day's name and its ordinary hours.
        std::memcpy(g.nomeGiorno, pds::posto(giorno, pr::PR_GIORNO_SETTIMANA), 3);
        const bool domenica = nome(g) == "DOM";
        // Under a rotation the count uses mark 3 in place of the weekday test, so the Sunday has
        // to be taken out of the working days here.
        if (ciclo && domenica) g.segno3 = 'N';
        // Days of kind '1' or '2' leave the ordinary hours at zero; their events are still sorted
        // below.
        const char genereGiorno = pds::lettera(giorno, pr::PR_FESTIVO);
        if (genereGiorno != '1' && genereGiorno != '2')
            g.oreLavorate = pds::dec(giorno, pr::PR_ORE);

        // 3. A holiday whose item stays with the holiday, on a rest day, covers the day when an
        // event of it is not paid by the company.
        if (g.segno1 == ' ' && genereGiorno == 'S') {
            // Once a qualifying holiday slot is met, that slot and the ones after it are searched;
            // slots before it are ignored. Only a day whose mark 1 is still blank gets here, so a
            // mark from a statement or a waiting period wins.
            bool armato = false;
            for (int k = 0; k < SLOT; ++k) {
                const int codice = pds::intero(giorno, pr::PR_EVENTO, k);
                if (codice == 0) continue;
                if (!armato) {
                    const char* voce = letture.causaleEvento(codice);
                    armato = pds::testo(giorno, pr::PR_MARCA_EVENTO, k) == "FES" &&
                             voce != nullptr && pds::lettera(voce, ca::CA_CATEGORIA) == '4';
                    if (!armato) continue;
                }
                const char* e = letture.evento(codice);
                if (e != nullptr && pds::lettera(e, ev::EV_PAGATO_AZIENDA) == 'N') {
                    g.segno1 = 'N';
                    break;
                }
            }
        }

        // 4-6. The event slots.
        bool assenza = false;
        // Slots are taken in order and each sees the marks left by the earlier ones, so the order
        // of a day's events can change how their hours are classed.
        for (int k = 0; k < SLOT; ++k) {
            const int codice = pds::intero(giorno, pr::PR_EVENTO, k);
            if (codice == 0) continue;
            const Dec ore = pds::dec(giorno, pr::PR_ORE_EVENTO, k);
            const std::string_view classe = pds::testo(giorno, pr::PR_MARCA_EVENTO, k);
            const bool festivo = classe == "FES";
            const char* e = letture.evento(codice);
            const char* voce =
                e != nullptr ? letture.causale(pds::intero(e, ev::EV_CAUSALE)) : nullptr;
            // Mark 4 makes the day a holiday day: its hours stay out of the week's sums, and level
            // 1 holiday hours go to oreEventiP instead of oreFestive.
            if (festivo && domenica && genereGiorno == 'S' && g.segno4 == 'N')
                g.segno4 = 'S';
            else if (festivo && personalizzazioneTra(voce, {"FERSO ", "FECSO "})) {
                g.segno4 = 'S';
                g.segno2 = 'S';
            }
            if (domenica) {
                // An event on a Sunday outside a rotation replaces a statement's 'N' in mark 2, so
                // a Sunday with hours is not counted as covered.
                if (!ciclo || genereGiorno == 'S') g.segno2 = 'S';
            } else if (festivo && g.segno2 == 'N') {
                // 'F' still counts as covered when the day has hours; the letter only keeps a
                // covered holiday apart from a plain covered day.
                g.segno2 = 'F';
            }
            // Confirms a provisional waiting day. It stands before the null test, so the class on
            // the sheet is enough. The 'S' then makes the event's hours paid in the payslip month,
            // whatever the event's own setting.
            if (g.segno1 == 'C' && fnIsClasseEventoMalattia(classe) == 1) g.segno1 = 'S';
            if (e == nullptr) continue;

            const char genere = pds::lettera(e, ev::EV_GENERE);
            const bool assente = genere == 'A';
            if (assente) assenza = true;
            // Level 0 is no holiday treatment, 1 a holiday item outside category '4', and 2 a
            // category '4' item on a day with mark 1 'N'. In the payslip month level 2 hours are
            // not paid; they can only become absence hours, when the event is of kind 'A'.
            int livello = 0;
            if (festivo && voce != nullptr && (genereGiorno == 'S' || ciclo)) {
                if (pds::lettera(voce, ca::CA_CATEGORIA) != '4')
                    livello = 1;
                else if (g.segno1 == 'N')
                    livello = 2;
            }
            // With the company option 'V' an event counts as paid unless
            // fnIsVocePresenzeCigSolidarieta claims it; without the option the event's own setting
            // and mark 1 decide.
            const bool pagato =
                meseDiviso && fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, d, e, 'C') == 0;
            // True only for a holiday in the first slot whose second slot carries one of the
            // listed items. The holiday's hours are then kept out of both the paid event hours and
            // the absence hours.
            bool cigDopo = false;
            if (festivo && k == 0) {
                const char* seconda = letture.causaleEvento(pds::intero(giorno, pr::PR_EVENTO, 1));
                cigDopo = personalizzazioneTra(seconda, {"CIGFI", "CGSFI", "CGDFI"});
            }
            const char pagaAzienda = pds::lettera(e, ev::EV_PAGATO_AZIENDA);

            if (modo == 'S') {
                // Eight paid hours of a level 1 holiday go to oreFestive, or to oreEventiP when
                // mark 4 is 'S'; those of a kind 'P' event go to oreEventiP, and other paid events
                // to oreEventiPagati. Unpaid hours are kept only for events of kind 'A'.
                if ((pagato || pagaAzienda == 'S' || g.segno1 == 'S') && livello != 2) {
                    if (livello == 1 && g.segno4 == 'N')
                        g.oreFestive += ore;
                    else if (genere == 'P' || livello == 1)
                        g.oreEventiP += ore;
                    else if (!cigDopo)
                        g.oreEventiPagati += ore;
                } else if (assente && !cigDopo) {
                    g.oreAssenza += ore;
                }
                // The first slot that settles mark 5 decides, and a mark laid by a statement or
                // waiting period is already settled; only a holiday with a level turns 'N' back to
                // 'S'. A mark that stays blank counts as a contribution day.
                if (g.segno5 == ' ') {
                    if (pagato)
                        g.segno5 = 'S';
                    else if (fnIsCausaleNonContributiva(e) == 1)
                        g.segno5 = 'N';
                } else if (g.segno5 == 'N' && livello != 0) {
                    g.segno5 = 'S';
                }
            } else {
                // In the month before, unpaid hours also wipe the paid event hours gathered from
                // the day's earlier slots. Their total can later be deducted from the hours of the
                // payslip month.
                const auto nonPagate = [&] {
                    g.oreNonPagate += ore;
                    g.oreEventiPagati = Dec{};
                };
                // A paid waiting day keeps its hours by kind. On other days a paid event leaves a
                // trace only as holiday hours, or as unpaid hours when the company does not pay it
                // or the day is covered.
                if (pagato && g.segno1 == 'S') {
                    if (livello != 0 && g.segno4 == 'N')
                        g.oreFestive += ore;
                    else if (genere == 'P' || livello != 0)
                        g.oreEventiP += ore;
                    else
                        g.oreEventiPagati += ore;
                } else if (pagato) {
                    if (festivo && genereGiorno == 'S' && g.segno4 == 'N') g.oreFestive += ore;
                    if (pagaAzienda == 'N')
                        nonPagate();
                    else if (g.segno1 == 'N')
                        nonPagate();
                } else if (g.segno1 == 'N') {
                    nonPagate();
                }
            }
        }
        // 7. Under a rotation a day without work or absence is not a working day.
        if (ciclo && g.oreLavorate.zero() && !assenza) g.segno3 = 'N';
    }
    return 0;
}

namespace {

bool stessaBusta(const char* certificato, const pds::Campo& chiave, const char* busta) {
    // The payslip record begins with its own key, so the statement's link is compared with the
    // first bytes of the record and not with a named field.
    return std::memcmp(pds::posto(certificato, chiave), busta,
                       static_cast<std::size_t>(chiave.lunghezza)) == 0;
}

// The statements of the payslip's employee and month in `percorso` (kind `genere` in the key),
// one by one, while year, employee and month stay those of the payslip. 1 when the archive cannot
// be opened.
// The key fields of a statement archive, laid out as the payslips'.
struct ChiaveCertificati {
    const pds::Campo &tipo, &anno, &dipendente, &mese, &genere, &numero;
};
constexpr ChiaveCertificati CHIAVE_BUSTE{bu::BU_TIPO, bu::BU_ANNO,   bu::BU_DIPENDENTE,
                                         bu::BU_MESE, bu::BU_GENERE, bu::BU_NUMERO};
constexpr ChiaveCertificati CHIAVE_INFOR{pds::infor::IF_TIPO,       pds::infor::IF_ANNO,
                                         pds::infor::IF_DIPENDENTE, pds::infor::IF_MESE,
                                         pds::infor::IF_GENERE,     pds::infor::IF_NUMERO};

// Calls visita for each record in turn, passing a pointer into a buffer that the next read
// overwrites, so the visitor must copy what it wants to keep. The kind is only the starting point
// of the scan: later kinds of the same month are visited too, and the visitor has to test the kind
// itself.
template <typename Visita>
int scorriCertificati(const char* percorso, const ChiaveCertificati& k, char genere,
                      const char* busta, Visita visita) {
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        char testo[160];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      archivio.errore(), percorso);
        sbErroreBusta(99, testo);
        return 1;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(archivio.lunghezzaRecord());
    std::vector<char> r(std::max<std::size_t>(lunghezza, DIMENSIONE_RECORD), '\0');
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), k.tipo, 'B');
    pds::setIntero(r.data(), k.anno, anno);
    pds::setIntero(r.data(), k.dipendente, dipendente);
    pds::setIntero(r.data(), k.mese, mese);
    pds::setLettera(r.data(), k.genere, genere);
    pds::setIntero(r.data(), k.numero, 0);
    // The buffer may be larger than the record, but the span handed to the archive covers just the
    // record length.
    const std::span<char> immagine(r.data(), lunghezza);
    for (int rc = archivio.leggiDaChiave(immagine); rc == 0;
         rc = archivio.leggiSuccessivo(immagine)) {
        const char* m = r.data();
        if (pds::intero(m, k.anno) != anno || pds::intero(m, k.dipendente) != dipendente ||
            pds::intero(m, k.mese) != mese)
            break;
        visita(m);
    }
    return 0;
}

// Marks the waiting days `dal`..`al` as paid contribution days, paid whole at 100 per cent.
void marcaAttesa(CalcoloBustaContext* ctx, GiornoPresenze* corrente, GiornoPresenze* precedente,
                 const char* busta, int32_t dal, int32_t al, bool intero) {
    // Has to run after the same statement was marked as covered: covering sets marks 2 and 5 to
    // 'N', and mark 1 too unless it is 'S', and these calls then put 'S' on the waiting days.
    sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al, MarcaturaPeriodo::AttesaPagata);
    sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al, MarcaturaPeriodo::Contributivo);
    if (intero)
        sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al,
                             MarcaturaPeriodo::PagatoIntero);
}

}  // namespace

// Marks the days of the sickness statements linked to this payslip: each statement is first laid
// whole as covered, then its waiting days and the dated periods with an amount go over it. Returns
// 1 when the archive cannot be opened and 0 otherwise, also when no statement is found.
int fnMarcaGiorniCertificatiMalattia(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                                     GiornoPresenze* precedente, const char* busta) {
    const int cassa = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    return scorriCertificati("buste", CHIAVE_BUSTE, 'M', busta, [&](const char* m) {
        const char genere = pds::lettera(m, bu::BU_GENERE);
        if ((genere != 'M' && genere != 'N') || !stessaBusta(m, bu::BU_CHIAVE_COLLEGATA, busta))
            return;
        const int32_t dal = pds::data(m, bu::BU_PRIMO_GIORNO_PROSPETTO);
        const int32_t al = pds::data(m, bu::BU_ULTIMO_GIORNO_PROSPETTO);
        sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al, MarcaturaPeriodo::Coperto);
        const Dec percentuale = pds::dec(m, bu::BU_M_PERCENTUALE_PROSPETTO);
        // A window opening on the 10th reaches the 12th, or the 11th if the statement ends there.
        // A statement that starts after the window gives an empty range and marks nothing.
        if (pds::lettera(m, bu::BU_CARENZA_M) == 'S' &&
            pds::intero(m, bu::BU_M_GIORNI_PROSPETTO) != 0 && !percentuale.zero() &&
            (pds::lettera(m, bu::BU_M_CARENZA_NON_INTEGRATA) == 'N' ||
             !pds::dec(m, bu::BU_M_INTEGRAZIONE_CARENZA).zero()))
            marcaAttesa(ctx, corrente, precedente, busta, dal,
                        std::min(pds::data(m, bu::BU_INIZIO_FINESTRA) + 2, al),
                        percentuale == Dec::daIntero(100));
        // The dated periods set mark 1 alone. Their days become paid ones but keep the covering
        // 'N' in marks 2 and 5, unless waiting marks lie on them as well.
        if (!pds::dec(m, bu::BU_M_IMPORTO_ULTERIORE).zero() ||
            (cassa != 0 && fnCassaEdileConContributi(ctx, cassa, 0) == 1 &&
             !pds::dec(m, bu::BU_M_IMPORTO_CASSA_EDILE).zero())) {
            const int32_t fini[3] = {pds::data(m, bu::BU_M_FINE_PERIODO_1),
                                     pds::data(m, bu::BU_M_FINE_PERIODO_2),
                                     pds::data(m, bu::BU_M_FINE_PERIODO_3)};
            for (int k = 0; k < 3; ++k)
                if (!pds::dec(m, bu::BU_M_IMPORTI_DATATI, k).zero())
                    sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta,
                                         pds::data(m, bu::BU_DATE_EVENTO_M, k), fini[k],
                                         MarcaturaPeriodo::AttesaPagata);
        }
    });
}

// Uses the same layering as the sickness statements, with the injury archive and separate rules
// for the day of the event and the days that follow.
int fnMarcaGiorniCertificatiInfortunio(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                                       GiornoPresenze* precedente, const char* busta) {
    namespace inf = pds::infor;
    // Zero means that no building fund applies, and the fund's contributions are then not looked
    // up.
    const int cassa = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    return scorriCertificati("infor", CHIAVE_INFOR, 'I', busta, [&](const char* m) {
        if (pds::lettera(m, inf::IF_GENERE) != 'I' ||
            !stessaBusta(m, inf::IF_BUSTA_COLLEGATA, busta))
            return;
        const int32_t dal = pds::data(m, inf::IF_INIZIO);
        const int32_t al = pds::data(m, inf::IF_FINE);
        sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al, MarcaturaPeriodo::Coperto);
        // The type is a two-character field, so "1 " is compared together with its padding blank.
        const std::string_view tipo = pds::testo(m, inf::IF_TIPO_EVENTO);
        const char regime = pds::lettera(m, inf::IF_REGIME_EVENTO);
        const bool primo = pds::lettera(m, inf::IF_PRIMO_PROSPETTO) == 'S';
        // For an event on the 10th and a statement from the 10th, the waiting days run from the
        // 11th to the 13th, or to an earlier end of the statement. A continuation starting on the
        // 15th asks for the 16th to the 13th and marks nothing.
        const int32_t evento = pds::data(m, inf::IF_DATA_EVENTO);
        // The day of the injury, paid by the company.
        if (pds::dec(m, inf::IF_ORE).zero() &&
            ((regime == 'U' && (tipo == "1 " || tipo == "2 " || (tipo == "1R" && primo))) ||
             (regime == 'P' && pds::lettera(m, inf::IF_APERTURA_EVENTO) == 'A' && primo &&
              evento == dal)))
            marcaAttesa(ctx, corrente, precedente, busta, dal, dal,
                        pds::dec(m, inf::IF_PERCENTUALE_GIORNO_EVENTO) == Dec::daIntero(100));
        // The waiting days that follow it.
        if (pds::intero(m, inf::IF_GIORNI_PROSPETTO) != 0 &&
            !pds::dec(m, inf::IF_IMPORTO_CARENZA).zero())
            marcaAttesa(ctx, corrente, precedente, busta, dal + 1, std::min(evento + 3, al),
                        pds::dec(m, inf::IF_PERCENTUALE) == Dec::daIntero(100));
        if (!pds::dec(m, inf::IF_IMPORTO).zero() ||
            (cassa != 0 && fnCassaEdileConContributi(ctx, cassa, 1) == 1 &&
             !pds::dec(m, inf::IF_INDENNITA_EDILI).zero())) {
            for (int k = 0; k < 5; ++k) {
                if (pds::dec(m, inf::IF_IMPORTO_FASCIA, k).zero()) continue;
                // The first two bands and the other three lie in two separate repeated fields, so
                // band 2 reads entry 0 of the second field.
                const int32_t inizio = k < 2 ? pds::data(m, inf::IF_INIZIO_FASCIA, k)
                                             : pds::data(m, inf::IF_INIZIO_FASCIA_ALTRE, k - 2);
                const int32_t fine = k < 2 ? pds::data(m, inf::IF_FINE_FASCIA, k)
                                           : pds::data(m, inf::IF_FINE_FASCIA_ALTRE, k - 2);
                sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, inizio, fine,
                                     MarcaturaPeriodo::AttesaPagata);
            }
        }
    });
}

namespace {

// One valuation of the attendance quantities: the records it reads and writes, the employee's
// options and the counts the steps leave for the later ones.
struct ValorizzazionePresenze {
    // The records belong to the caller and are written in place. conguaglio and sbuste may be null
    // and are tested before use; the other pointers are used without a test.
    CalcoloBustaContext* ctx;
    char* anagrafica;
    char* busta;
    char* altriDati;
    char* conguaglio;
    char* sbuste;
    int anno;
    int mese;
    int dipendente;
    bool sabatoOre = false;
    bool orarioFisso = false;
    bool dichiarate = false;
    bool dipendente1831 = false;
    bool calendarioS = false;
    ConteggioMese c{};
    int settimane = 0;
};

// The payslip month as the day count sees it: the rest days of the rotation, the period of the
// payslip within the month and the employee's week.
struct MesePresenze {
    int giorniMese = 0;
    bool ciclo = false;
    // Entry 0 is day 1; entries past the month's last day stay false.
    bool riposo[GIORNI_TABELLA_MESE] = {};
    bool conRiposi = false;
    bool seiGiorni = false;
    int32_t inizioSupplementare = 0;
    int32_t fineSupplementare = 0;
    // First and last day of the payslip within the month. primo can be one more than the month's
    // length, which puts every day outside the period.
    int primo = 0;
    int ultimo = 0;
    bool cessato = false;
    bool settimanaCalendario = false;
    // True only when the Saturday option is on and the contract record was read; oreSettimanali is
    // not to be used otherwise.
    bool conOreSettimanali = false;
    Dec oreSettimanali;
};

// The hours and the other weekdays with presence of the week running.
struct SettimanaPresenze {
    // oreLavorate holds ordinary hours only and is what the contract's weekly hours are measured
    // against; oreContributive leaves out the days with mark 5 'N'.
    Dec ore, oreLavorate, oreContributive;
    int altriGiorni = 0;
};

// One day of the payslip month as the count sees it.
struct GiornoConteggio {
    // Refers to the table entry and does not copy it, so the value must not outlive the table.
    const GiornoPresenze& g;
    int giorno;
    bool domenica;
    bool sabato;
    bool ore;
    // Matters only for days outside the payslip period, where a working day becomes an absence.
    bool lavorativo;
    bool fuoriSupplementare;
    // The day that closes the week: the Saturday, or the rotation's rest day when the month has
    // any.
    bool fineSettimana;
};

// Clears the quantities the valuation writes; false when the employee is valued by the length of
// the period and nothing more is counted.
bool fnAzzeraQuantitaPresenze(ValorizzazionePresenze& v) {
    std::vector<char> supplementari(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), v.anno,
                                                                       v.dipendente, 1, 0) != 0)
        std::fill(supplementari.begin(), supplementari.end(), '\0');
    // A supplementary record that could not be read was zeroed above, so it is treated as one
    // without the Saturday option.
    v.sabatoOre = pds::lettera(supplementari.data(), pds::dipa::DA_SABATO_ORE_SETTIMANALI) == 'S';
    pds::setDec(v.busta, bu::BU_GG_ORE_RETRIBUITE, Dec{});
    pds::setIntero(v.busta, bu::BU_GIORNI_PART_TIME, 0);
    pds::setDec(v.busta, bu::BU_GG_ORE_MINIMALE, Dec{});
    pds::setIntero(v.busta, bu::BU_SETTIMANE, 0);
    pds::setDec(v.altriDati, ab::AB_QUANTITA_CONTRATTO_MESE, Dec{});
    pds::setIntero(v.altriDati, ab::AB_GIORNI_CONTRATTO_MESE, 0);
    pds::setDec(v.altriDati, ab::AB_ORE_MESE, Dec{});
    if (v.conguaglio != nullptr) pds::setDec(v.conguaglio, ab::AB_NC_ORE_MESE, Dec{});
    // Everything is zeroed before this question, so an employee valued by the period keeps no
    // quantities from an earlier valuation.
    return fnGiorniSettimanaSeiGiorniDomicilio(v.ctx, v.altriDati) != 1;
}

// Lays the waiting periods, the statements and the two attendance sheets on the day tables; 0,
// or the answer of the reader that failed.
int fnMarcaGiorniPresenze(ValorizzazionePresenze& v, TabellaGiorniMese& corrente,
                          TabellaGiorniMese& precedente, int annoPrima, int mesePrima) {
    CalcoloBustaContext* ctx = v.ctx;
    int esito = 0;
    // The waiting items go first. Where a statement covers the same days, their 'C' gives way to
    // the statement's mark; only days without a statement still carry it when the sheets are read.
    sbMarcaAttesaCausali(ctx, corrente.data(), precedente.data(), v.busta);
    if (pds::lettera(v.busta, bu::BU_MALATTIA) == 'S')
        esito = fnMarcaGiorniCertificatiMalattia(ctx, corrente.data(), precedente.data(), v.busta);
    if (esito == 0 && pds::lettera(v.busta, bu::BU_INFORTUNIO) == 'S')
        esito =
            fnMarcaGiorniCertificatiInfortunio(ctx, corrente.data(), precedente.data(), v.busta);
    // Both sheets need the finished marks, because a statement can mark days in either table.
    // After a failure the remaining steps are skipped and the first non-zero answer is returned.
    if (esito == 0)
        esito = fnCaricaGiorniDaFoglioPresenze(ctx, precedente.data(), v.dipendente, annoPrima,
                                               mesePrima, 'N');
    if (esito == 0)
        esito =
            fnCaricaGiorniDaFoglioPresenze(ctx, corrente.data(), v.dipendente, v.anno, v.mese, 'S');
    return esito;
}

// The rest days of the rotation, the payslip period within the month and the employee's week.
MesePresenze fnMesePresenze(const ValorizzazionePresenze& v) {
    MesePresenze m;
    CalcoloBustaContext* ctx = v.ctx;
    const int anno = v.anno, mese = v.mese;
    m.giorniMese = core::giorniNelMese(anno, mese);
    m.ciclo = fnOrarioConCiclo(v.anagrafica, anno, mese) == 1;
    // One rest day is enough to make the rest days, instead of the Saturdays, close the weeks of
    // the whole month.
    for (int d = 1; d <= m.giorniMese; ++d) {
        m.riposo[d - 1] = fnGiornoRiposoCicloOrario(ctx, v.anagrafica, anno, mese, d) == 1;
        m.conRiposi = m.conRiposi || m.riposo[d - 1];
    }
    m.seiGiorni = fnOrarioSeiGiorniConCalendario(ctx) == 1;
    sbDatePeriodoSupplementare(ctx, &m.inizioSupplementare, &m.fineSupplementare);
    // A date before the month becomes day 1, one after it becomes fuori. In an April payslip a
    // period from 20 March gives primo 1, and one from 3 May gives 31, past the 30 days of April.
    const auto giornoDelMese = [&](int32_t data, int fuori) {
        const core::DataCivile x = core::dataDaNumero(data);
        if (x.anno * 12 + x.mese < anno * 12 + mese) return 1;
        if (x.anno * 12 + x.mese > anno * 12 + mese) return fuori;
        return x.giorno;
    };
    m.primo = giornoDelMese(pds::data(v.busta, bu::BU_PERIODO_INIZIO), m.giorniMese + 1);
    // A missing period end means that the payslip runs to the end of the month.
    m.ultimo = pds::data(v.busta, bu::BU_PERIODO_FINE) == 0
                   ? m.giorniMese
                   : giornoDelMese(pds::data(v.busta, bu::BU_PERIODO_FINE), m.giorniMese);
    m.cessato = pds::data(v.busta, bu::BU_DATA_CESSAZIONE) != 0;
    // Only in this case can a Saturday without hours earn its pay from the week; otherwise it
    // counts as an absence when mark 3 is 'S'.
    m.settimanaCalendario = v.calendarioS && !v.dipendente1831 && !v.dichiarate;
    m.conOreSettimanali = v.sabatoOre && oreSettimanaliContratto(v.anagrafica, &m.oreSettimanali);
    return m;
}

// A paid day without hours of its own: covered by an event or not, and outside the
// supplementary period.
void sbPagaGiorno(ConteggioMese& c, const GiornoConteggio& d, bool coperto) {
    ++c.pagati;
    if (coperto) {
        ++c.coperti;
        c.oreCoperte += d.g.oreEventiPagati;
    }
    if (d.fuoriSupplementare) ++c.fuoriSupplementare;
}

// A day of the period with hours.
void sbContaGiornoConOre(ConteggioMese& c, const GiornoConteggio& d, SettimanaPresenze& s) {
    // The day counts once whatever its hours: 5 worked and 3 absent give one paid day, 5 hours in
    // oreLavorateEPagate and 3 in oreAssenza. The holiday and oreEventiP hours are summed apart
    // because the quantities add them separately.
    const GiornoPresenze& g = d.g;
    c.oreAssenza += g.oreAssenza;
    ++c.pagati;
    if (g.segno2 == 'N' || g.segno2 == 'F') {
        ++c.coperti;
        c.oreCoperte += g.oreEventiPagati;
    } else if (!d.domenica) {
        // Counts the uncovered days with hours; they later decide whether the Saturday of the week
        // is a covered day.
        ++s.altriGiorni;
    }
    if (d.fuoriSupplementare) ++c.fuoriSupplementare;
    if (g.segno5 == 'N') {
        ++c.nonContributivi;
        c.oreNonContributive += g.oreEventiPagati;
    } else {
        ++c.contributivi;
    }
    c.oreLavorateEPagate += g.oreLavorate + g.oreEventiPagati;
    c.oreP += g.oreEventiP;
    c.oreFestive += g.oreFestive;
}

// A Saturday (or rest day) without hours on a calendar with Saturdays: paid when the week earned
// it, and counted for contributions likewise.
void sbContaSabatoCalendario(ValorizzazionePresenze& v, const MesePresenze& m,
                             const GiornoConteggio& d, SettimanaPresenze& s) {
    ConteggioMese& c = v.c;
    const GiornoPresenze& g = d.g;
    if (v.sabatoOre) {
        // The ordinary hours have to reach the contract's weekly hours: with 40 required, 40 pay
        // the Saturday, while 38 count it neither as paid nor as absent.
        if (m.conOreSettimanali && s.oreLavorate >= m.oreSettimanali) {
            if (g.segno2 == 'N') {
                sbPagaGiorno(c, d, true);
            } else {
                sbPagaGiorno(c, d, false);
                ++s.altriGiorni;
            }
        }
    } else if (notZero(s.ore) || (d.giorno == 1 && g.segno1 != 'N') ||
               (m.seiGiorni && g.segno1 == 'N')) {
        // On the six-day timetable a mark 1 of 'N' makes the day an absence, even if the week has
        // hours.
        if (m.seiGiorni && g.segno1 == 'N') {
            ++c.assenze;
        } else {
            // For a Saturday this comes down to altriGiorni == 0: a week of covered days alone
            // makes it covered, and one uncovered day with hours makes it plainly paid. On another
            // rest day mark 2 'N' is enough as well.
            const bool copre =
                (!d.sabato || s.altriGiorni == 0) && (g.segno2 == 'N' || s.altriGiorni == 0);
            sbPagaGiorno(c, d, copre);
        }
    }
    // Contributions follow the same pattern on their own sum and mark 5, independently of the pay,
    // so a week of non-contributory hours can pay the Saturday without adding a contribution day.
    // On the 1st no earlier hours of the week are known and the mark decides instead.
    if (notZero(s.oreContributive) || (d.giorno == 1 && g.segno5 != 'N') ||
        (m.seiGiorni && g.segno5 == 'N')) {
        if (m.seiGiorni && g.segno5 == 'N')
            ++c.nonContributivi;
        else
            ++c.contributivi;
    }
}

// A day of the period without hours.
void sbContaGiornoSenzaOre(ValorizzazionePresenze& v, const MesePresenze& m,
                           const GiornoConteggio& d, SettimanaPresenze& s) {
    ConteggioMese& c = v.c;
    const GiornoPresenze& g = d.g;
    // The tests below run from days that do not count, through plain weekdays, to Saturdays and
    // rest days; moving one changes which days become absences.
    const bool riposo = m.riposo[d.giorno - 1];
    c.oreAssenza += g.oreAssenza;
    // A rotation's rest day must still reach the Saturday rules, although loading the sheet set
    // its mark 3 to 'N' for having neither work nor absence.
    const bool riposoCiclo = m.ciclo && riposo;
    if ((!m.ciclo && d.domenica) || (g.segno3 != 'S' && !riposoCiclo)) {
        // not a day of the count
    } else if (!d.sabato && !riposo) {
        if (g.segno3 == 'S') {
            ++c.assenze;
            ++c.nonContributivi;
        }
    } else if (m.ciclo && notZero(g.oreAssenza)) {
        // Under a rotation, absence hours on the sheet outrank the hours of the week, so such a
        // Saturday or rest day is not paid.
        ++c.assenze;
        ++c.nonContributivi;
    } else if (m.settimanaCalendario) {
        sbContaSabatoCalendario(v, m, d, s);
    } else if (g.segno3 == 'S') {
        ++c.assenze;
        ++c.nonContributivi;
    }
}

// The end of the week: a week with hours is a worked week.
void sbChiudiSettimana(ValorizzazionePresenze& v, const MesePresenze& m, const GiornoConteggio& d,
                       SettimanaPresenze& s) {
    if (d.giorno >= m.primo && d.giorno <= m.ultimo) {
        // Any hours at all make the week count. On a calendar with Saturdays a week ending on the
        // 1st counts as well unless the day is covered, since its other days lie in the month
        // before.
        if (notZero(s.ore) || (m.settimanaCalendario && d.giorno == 1 && d.g.segno1 != 'N'))
            ++v.settimane;
        s.oreLavorate = Dec{};
        s.ore = Dec{};
        s.oreContributive = Dec{};
        s.altriGiorni = 0;
    }
    // There are hours left here only when the week ends outside the period, because the block
    // above clears them; after a termination that broken last week is still counted.
    if (notZero(s.ore) && m.cessato) ++v.settimane;
    s.ore = Dec{};
    s.oreContributive = Dec{};
    s.altriGiorni = 0;
}

// The days of the payslip month: paid, absent, contribution and covered days, their hours and
// the worked weeks.
void sbContaGiorniMese(ValorizzazionePresenze& v, const TabellaGiorniMese& corrente,
                       const MesePresenze& m) {
    ConteggioMese& c = v.c;
    // Weeks are counted only at their closing day, so the days after the month's last week end add
    // no week to this payslip.
    SettimanaPresenze s;
    for (int d = 1; d <= m.giorniMese; ++d) {
        const GiornoPresenze& g = corrente[static_cast<std::size_t>(d - 1)];
        const int settimanale = core::giornoSettimana(core::numeroGiorno(v.anno, v.mese, d));
        const bool domenica = settimanale == 7;
        const bool sabato = settimanale == 6;
        const GiornoConteggio giorno{g,
                                     d,
                                     domenica,
                                     sabato,
                                     conOre(g),
                                     m.ciclo ? g.segno3 == 'S' : !domenica,
                                     fnGiornoFuoriPeriodoSupplementare(v.ctx, m.inizioSupplementare,
                                                                       m.fineSupplementare, d) == 1,
                                     m.conRiposi ? m.riposo[d - 1] : sabato};
        // The week's hours.
        if (d <= m.ultimo && giorno.ore && g.segno4 != 'S') {
            // The day's hours enter the week before the day is judged, so that a Saturday or rest
            // day without hours finds the sums of the days before it. Days before the payslip
            // period add to the week too; days after it and holiday days do not.
            const Dec tutte = g.oreLavorate + g.oreEventiPagati + g.oreEventiP + g.oreFestive;
            s.ore += tutte;
            s.oreLavorate += g.oreLavorate;
            if (g.segno5 != 'N') s.oreContributive += tutte;
        }
        if (d < m.primo || d > m.ultimo) {
            // A working day outside the payslip period is an absence.
            if (giorno.lavorativo) {
                // A payslip that starts on the 10th gets the working days from the 1st to the 9th
                // as absences, and the completion to 26 days then takes them off.
                ++c.assenze;
                ++c.nonContributivi;
            }
        } else if (giorno.ore) {
            sbContaGiornoConOre(c, giorno, s);
        } else {
            sbContaGiornoSenzaOre(v, m, giorno, s);
        }
        // The week is closed last, since judging this very day still needs its sums.
        if (giorno.fineSettimana) sbChiudiSettimana(v, m, giorno, s);
    }
}

// The days are completed to the month, or only limited when the month is partial or the
// quantities are declared.
void sbLimitaGiorniMese(ValorizzazionePresenze& v, const MesePresenze& m) {
    ConteggioMese& c = v.c;
    const char* anagrafica = v.anagrafica;
    const char* busta = v.busta;
    const core::DataCivile a = core::dataDaNumero(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
    const core::DataCivile f = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    // In such a month the counts are only cut, never raised: 15 paid days stay 15 even with no
    // absence counted. Hiring on the 1st or termination on the last day does not by itself make
    // the month partial.
    const bool parziale =
        (pds::lettera(v.ctx->recordDitta, dt::DT_GIORNI_MESE_PARZIALE_PRESENZE) == 'S' &&
         ((a.anno == v.anno && a.mese == v.mese && a.giorno > 1) ||
          (f.anno == v.anno && f.mese == v.mese && f.giorno < m.giorniMese) ||
          (pds::data(busta, bu::BU_DATA_EVENTO) != 0 &&
           pds::data(busta, bu::BU_DATA_EVENTO_2) != 0))) ||
        v.dipendente1831 || v.dichiarate || v.sabatoOre ||
        (v.orarioFisso && (pds::lettera(anagrafica, dip::DIP_TIPO_ORARIO) == 'M' ||
                           pds::lettera(anagrafica, dip::DIP_TIPO_ORARIO) == 'V'));
    if (parziale) {
        c.pagati = std::min(c.pagati, GIORNI_MASSIMI);
        c.contributivi = std::min(c.contributivi, GIORNI_MASSIMI);
    } else {
        // Without absences, 25 paid days are raised to 26. In a month of 27 days with 3 absent, 24
        // paid days are cut to 26 - 3 = 23, while 22 would stay 22. With 26 absences or more the
        // counted days stand.
        if (c.assenze == 0)
            c.pagati = GIORNI_MASSIMI;
        else if (c.assenze < GIORNI_MASSIMI)
            c.pagati = std::min(c.pagati, GIORNI_MASSIMI - c.assenze);
        // The contribution days follow the same rule, except that a count of none stays none as
        // long as some days are non-contributory.
        if (c.nonContributivi == 0)
            c.contributivi = GIORNI_MASSIMI;
        else if (c.contributivi != 0 && c.nonContributivi < GIORNI_MASSIMI)
            c.contributivi = std::min(c.contributivi, GIORNI_MASSIMI - c.nonContributivi);
    }
}

// The pay and contribution quantities of an employee on a fixed timetable: hours.
void sbQuantitaOrarioFisso(ValorizzazionePresenze& v, const MesePresenze& m, bool contratto) {
    const ConteggioMese& c = v.c;
    char* busta = v.busta;
    char* altriDati = v.altriDati;
    const Dec mensili = pds::dec(v.anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    Dec h;
    if (pds::lettera(v.anagrafica, dip::DIP_TIPO_PART_TIME) == 'I') {
        // For part-time type 'I' a whole month starts from the monthly hours less the absences, as
        // in 100 - 8 = 92. Otherwise the hours found are taken, at most the monthly 100. Holiday
        // hours come on top in both cases.
        const bool meseIntero = m.primo == 1 && m.ultimo == m.giorniMese &&
                                pds::data(busta, bu::BU_DATA_EVENTO) == 0 &&
                                pds::data(busta, bu::BU_DATA_EVENTO_2) == 0;
        h = meseIntero ? mensili - c.oreAssenza : std::min(c.oreLavorateEPagate, mensili);
        h += c.oreFestive;
    } else {
        h = c.oreLavorateEPagate + c.oreFestive;
    }
    h += c.oreP;
    // Without a paid day the quantities keep the zeros set at the start.
    if (c.pagati != 0) {
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, h);
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, c.pagati);
        if (contratto) pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, h - c.oreNonContributive);
        // The unpaid hours of the month before are taken off only after the paid and contribution
        // hours have been stored, so they reduce the contract quantity alone.
        h = nonNegativo(h - c.oreNonPagatePrecedente);
        pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE, h);
    }
    // Unlike the quantity above, this sum leaves out oreP and the deduction for the month before.
    if (v.dichiarate)
        pds::setDec(altriDati, ab::AB_ORE_MESE,
                    pds::dec(altriDati, ab::AB_ORE_MESE) + c.oreLavorateEPagate + c.oreFestive);
}

// The pay and contribution quantities of an employee paid by the day.
void sbQuantitaGiornaliere(ValorizzazionePresenze& v, bool contratto, int assentiPrecedente) {
    const ConteggioMese& c = v.c;
    char* busta = v.busta;
    char* altriDati = v.altriDati;
    // The field that holds hours for a fixed timetable holds days here, so a reader must look at
    // orarioFisso first, as sbGiorniDetrazioneDichiarate does.
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(c.pagati));
    pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, 0);
    if (contratto) pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec::daIntero(c.contributivi));
    if (v.dichiarate) {
        // With declared quantities the paid quantity stays in days, but the contract quantity is
        // kept in hours, net of the unpaid ones of the month before.
        const Dec h =
            nonNegativo(c.oreLavorateEPagate + c.oreP + c.oreFestive - c.oreNonPagatePrecedente);
        pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE, h);
        pds::setDec(altriDati, ab::AB_ORE_MESE,
                    pds::dec(altriDati, ab::AB_ORE_MESE) + c.oreLavorateEPagate + c.oreFestive);
    } else {
        // 26 paid days and 3 absent days in the month before give 23; the floor covers a payslip
        // with fewer paid days than earlier absences.
        pds::setIntero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE,
                       std::max(0, c.pagati - assentiPrecedente));
    }
    // If the employee also has declared quantities, sbGiorniDetrazioneDichiarate may replace this
    // value later.
    if (v.dipendente1831) pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE, c.pagati);
}

// The contract's monthly minimum quantity replaces the counted one, for the companies that ask
// for it.
void sbMinimiQuantitaMese(ValorizzazionePresenze& v, bool contratto) {
    char* busta = v.busta;
    char* altriDati = v.altriDati;
    if (pds::lettera(v.ctx->recordDitta, dt::DT_MINIMI_QUANTITA_MESE) != 'S' || !contratto) return;
    std::vector<char> minimi(DIMENSIONE_RECORD, ' ');
    pds::setIntero(minimi.data(), tc::TC_CONTRATTO_NUMERO,
                   pds::intero(v.anagrafica, dip::DIP_TABELLA_MINIMI));
    pds::setLettera(minimi.data(), tc::TC_LIVELLO, 'M');
    // The minimum applies only if the record is found and its monthly amount is not zero;
    // otherwise the counted quantities stand.
    if (fnLeggiTabellaBusta(0, 0, '4', ARCHIVIO_TABCO_BASE, minimi.data(), 0) != 1 ||
        pds::dec(minimi.data(), tc::TC_MINIMO_IMPORTO_MESE).zero())
        return;
    const Dec q = pds::dec(minimi.data(), tc::TC_MINIMO_QUANTITA_MESE);
    if (v.orarioFisso) {
        // The minimum is a number of days, so a fixed timetable needs it in hours: 22 days at 4
        // hours become 88.
        const Dec ore = q * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, ore);
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, intero(ore));
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, ore);
        pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE, ore);
    } else {
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, q);
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, 0);
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, q);
        pds::setIntero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE, intero(q));
    }
}

// Counts the two months laid on the day tables into the payslip's quantities.
void sbContaPresenze(ValorizzazionePresenze& v, const TabellaGiorniMese& corrente,
                     const TabellaGiorniMese& precedente, int annoPrima, int mesePrima) {
    // The month before comes first, since it shares counters with the payslip month and its absent
    // days are needed by the daily quantities.
    contaMesePrecedente(v.ctx, v.anagrafica, precedente, annoPrima, mesePrima, v.calendarioS, v.c);
    // sbQuantitaNonNegative reads this field back to reduce the contribution quantity.
    pds::setIntero(v.busta, bu::BU_GIORNI_ASSENZA_PRECEDENTE, v.c.assenzePrecedente);
    const int assentiPrecedente = v.c.assentiPrecedente;
    const MesePresenze m = fnMesePresenze(v);
    sbContaGiorniMese(v, corrente, m);
    pds::setIntero(v.busta, bu::BU_SETTIMANE, v.settimane);
    // The limits need the finished counts and the quantities need the limited ones. The contract
    // minimum overwrites the quantities, so it has to stay last.
    sbLimitaGiorniMese(v, m);
    const bool contratto = contrattoPresente(v.anagrafica);
    if (v.orarioFisso)
        sbQuantitaOrarioFisso(v, m, contratto);
    else
        sbQuantitaGiornaliere(v, contratto, assentiPrecedente);
    sbMinimiQuantitaMese(v, contratto);
}

// No quantity stays below zero; the absence days of the month before leave the contribution
// quantity.
void sbQuantitaNonNegative(ValorizzazionePresenze& v) {
    char* busta = v.busta;
    char* altriDati = v.altriDati;
    const core::DataCivile fine = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    // For an employment that ended in an earlier month of the same year the calculated fields are
    // handled first, so the corrections below work on what that call leaves.
    if (fine.anno == v.anno && fine.mese > 0 && fine.mese < v.mese)
        sbAzzeraCampiCalcolatiBusta(v.ctx, altriDati);
    if (pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE).segno() < 0)
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec{});
    if (pds::intero(busta, bu::BU_GIORNI_PART_TIME) < 0)
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, 0);
    // Days become hours for a fixed timetable: 2 absent days at 8 hours take 16 from the
    // contribution hours. Repeating the subtraction would take them off twice, so this step runs
    // once per valuation.
    Dec assentiPrima = Dec::daIntero(pds::intero(busta, bu::BU_GIORNI_ASSENZA_PRECEDENTE));
    if (v.orarioFisso) assentiPrima = assentiPrima * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE,
                nonNegativo(pds::dec(busta, bu::BU_GG_ORE_MINIMALE) - assentiPrima));
    pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE,
                nonNegativo(pds::dec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE)));
    pds::setIntero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE,
                   std::max(0, pds::intero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE)));
    pds::setDec(altriDati, ab::AB_ORE_MESE, nonNegativo(pds::dec(altriDati, ab::AB_ORE_MESE)));
    pds::setIntero(busta, bu::BU_SETTIMANE, std::max(0, pds::intero(busta, bu::BU_SETTIMANE)));
    if (v.conguaglio != nullptr)
        pds::setDec(v.conguaglio, ab::AB_NC_ORE_MESE,
                    nonNegativo(pds::dec(v.conguaglio, ab::AB_NC_ORE_MESE)));
}

// The deduction days of an employee with declared quantities, by the master's option.
void sbGiorniDetrazioneDichiarate(ValorizzazionePresenze& v) {
    char* busta = v.busta;
    // Only options '2', '3' and '4' write the field; with any other letter it keeps its value.
    switch (pds::lettera(v.anagrafica, dip::DIP_GIORNI_ORE_DICHIARATE)) {
        case '2':
            pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE, pds::intero(busta, bu::BU_GIORNI));
            break;
        case '3':
            pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE,
                           v.orarioFisso ? pds::intero(busta, bu::BU_GIORNI_PART_TIME)
                                         : intero(pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE)));
            break;
        case '4': {
            pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE, 0);
            // Scales the payslip's days to calendar days: 20 days in a month of 30 with 22 working
            // days give 600 / 22 = 27.27, stored as 27. The zero set above remains when the
            // calendar cannot be counted or has no working days.
            const int prodotto =
                pds::intero(busta, bu::BU_GIORNI) * core::giorniNelMese(v.anno, v.mese);
            char giorni[7] = {}, ore[7] = {};
            if (prodotto > 0 &&
                fnContaGiorniCalendario(v.ctx, giorni, ore, 1, v.mese, v.anno) == 0) {
                const Dec lavorativi = Dec::carica(giorni, 7);
                if (!lavorativi.zero())
                    pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE,
                                   intero(Dec::dividi(Dec::daIntero(prodotto), lavorativi)));
            }
            break;
        }
        default:
            break;
    }
}

// The days (or hours) of the month net of the covered days, kept in the new-adjustment record
// for the employees with the ceiling option from November 2015.
void sbGiorniNettiPresenze(ValorizzazionePresenze& v) {
    const ConteggioMese& c = v.c;
    const char* busta = v.busta;
    // The caller has tested this pointer, and it is used here without a check.
    char* conguaglio = v.conguaglio;
    const bool dal2015 = v.anno > 2015 || (v.anno == 2015 && v.mese >= 11);
    if (dal2015 && pds::lettera(v.anagrafica, dip::DIP_OPZIONE_MASSIMALE) == 'S' && !v.dichiarate &&
        pds::lettera(busta, bu::BU_GENERE) != 'A') {
        int giorni = v.orarioFisso ? pds::intero(busta, bu::BU_GIORNI_PART_TIME)
                                   : intero(pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE));
        // Covered days are taken off in the adjustment record only: 26 counted and 5 covered give
        // 21 here, while the payslip keeps its 26.
        if (c.coperti > 0) giorni = std::max(0, giorni - c.coperti);
        pds::setIntero(conguaglio, ab::AB_GIORNI_MESE, giorni);
        // A fixed timetable stores net hours and the other employees net days; the net field of
        // the other kind is not touched.
        if (v.orarioFisso)
            pds::setDec(conguaglio, ab::AB_NC_ORE_NETTE_PRESENZE,
                        nonNegativo(pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) - c.oreCoperte));
        else
            pds::setIntero(conguaglio, ab::AB_NC_GIORNI_NETTI_PRESENZE, giorni);
    } else {
        // The fields are cleared when the option does not apply, so that no earlier value stays in
        // the record.
        pds::setIntero(conguaglio, ab::AB_GIORNI_MESE, 0);
        pds::setIntero(conguaglio, ab::AB_NC_GIORNI_NETTI_PRESENZE, 0);
        pds::setDec(conguaglio, ab::AB_NC_ORE_NETTE_PRESENZE, Dec{});
    }
}

// The closing steps, run whether or not the count could be made.
void sbChiusuraPresenze(ValorizzazionePresenze& v) {
    // The correction comes first, because the deduction days and the net days are derived from the
    // quantities it leaves.
    sbQuantitaNonNegative(v);
    if (v.dichiarate) sbGiorniDetrazioneDichiarate(v);
    // fuoriSupplementare counts paid days only, so absences outside the supplementary period are
    // not in it; the field is written as 0 when there are none.
    if (v.sbuste != nullptr)
        pds::setIntero(v.sbuste, pds::sbuste::SB_GIORNI_ESCLUSI_RIDUZIONE,
                       v.c.fuoriSupplementare > 0 && v.c.pagati > 0 ? v.c.fuoriSupplementare : 0);
    sbRateoMeseAssunzione(v.ctx);
    if (v.conguaglio != nullptr) sbGiorniNettiPresenze(v);
}

}  // namespace

int sbValorizzaCausaliPresenze(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                               char* altriDati) {
    // The initializers follow the member order of the struct, so a new member among them shifts
    // the values; the options stay false and the counters zero until set later.
    ValorizzazionePresenze v{ctx,
                             anagrafica,
                             busta,
                             altriDati,
                             ctx->datiNuovoConguaglio,
                             ctx->datiSBuste,
                             pds::intero(busta, bu::BU_ANNO),
                             pds::intero(busta, bu::BU_MESE),
                             pds::intero(busta, bu::BU_DIPENDENTE)};
    // This exit skips the closing steps as well and reports success.
    if (!fnAzzeraQuantitaPresenze(v)) return 0;
    TabellaGiorniMese corrente{}, precedente{};
    // The tables need their initial marks before any range is laid on them, since a blank in mark
    // 1 or 5 is read as undecided.
    sbInizializzaGiorniMese(corrente.data(), GIORNI_TABELLA_MESE);
    sbInizializzaGiorniMese(precedente.data(), GIORNI_TABELLA_MESE);
    // The options must be known before the counting, because the payslip's week, the limits and
    // the choice between hours and days depend on them.
    v.orarioFisso = fnDipendenteConImportoFisso(ctx) == 1;
    v.dichiarate = pds::lettera(anagrafica, dip::DIP_ORE_DICHIARATE) == 'S';
    v.dipendente1831 = pds::lettera(anagrafica, dip::DIP_1831) == 'S';
    v.calendarioS =
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO)) == 1;
    // January looks back to December of the year before.
    const int annoPrima = v.mese == 1 ? v.anno - 1 : v.anno;
    const int mesePrima = v.mese == 1 ? 12 : v.mese - 1;
    const int esito = fnMarcaGiorniPresenze(v, corrente, precedente, annoPrima, mesePrima);
    // A failed reading skips the counting but not the closing, which then works on the cleared
    // quantities; the failure still reaches the caller as the return value.
    if (esito == 0) sbContaPresenze(v, corrente, precedente, annoPrima, mesePrima);
    sbChiusuraPresenze(v);
    return esito;
}

}  // namespace kal::payslip
