#include "filing_engine/calendar/eventi_settimanali.hpp"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/classi_evento_giorno.hpp"
#include "filing_engine/calendar/eventi_antecedenti_assunzione.hpp"
#include "filing_engine/calendar/eventi_periodo.hpp"
#include "filing_engine/calendar/importo_evento_fondo.hpp"
#include "filing_engine/calendar/ratei_cassa_edile.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;
using core::Dec;

constexpr int SABATO = 6;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;

constexpr int LUNGHEZZA_BUS_CAUSA = pds::buscausa::tracciato.lunghezza;

// The warning list of pay items without their certificate code.
constexpr char LISTA_SENZA_CODICE = 83;

constexpr uint32_t bitAlto(int bit) {
    return 1u << (bit - 32);
}

bool solo(uint32_t bassi, uint32_t alti, int bit) {
    if (bit < 32) return alti == 0 && bassi == (1u << bit);
    return bassi == 0 && alti == bitAlto(bit);
}

bool soloUnoDi(uint32_t bassi, uint32_t alti, std::initializer_list<int> bit) {
    for (int b : bit)
        if (solo(bassi, alti, b)) return true;
    return false;
}

bool pieno(std::string_view t) {
    for (char c : t)
        if (c != ' ' && c != '\0') return true;
    return false;
}

// What the walk of one period reads once.
struct Contesto {
    const char* azienda;
    const char* parametri;
    const char* dipendente;
    const char* busta;
    const PeriodoEventoSettimanale& p;
    int codiceDipendente = 0;
    int annoBusta = 0;
    int meseBusta = 0;
    bool conOrari = false;
    bool tipo3 = false;
    bool orario = false;  // hourly worker or hourly part-time of kind R
    Dec oreGiornaliere{}, pagaOraria{}, pagaGiornaliera{}, mensile{}, astfr{};
    // The type-3 worker's rebuilt hourly rate, when a divisor is given.
    bool conTariffaRicostruita = false;
    Dec tariffaRicostruita{};
    // Whether the payslip carries CIG events that ended before the hiring (asked once, when a day
    // of the period first needs the attendance test): -1 not yet asked.
    mutable int cigPrimaAssunzione = -1;
};

bool giornoHaClasse(const Contesto& c, int32_t giorno, const char* eventoCig, char* ore) {
    char data[4];
    core::salvaInt32(data, giorno);
    return fnGiornoHaClasseEvento(c.codiceDipendente, data, c.p.tipiBassi, c.p.tipiAlti, ore,
                                  eventoCig) == 1;
}

// The attendance test of a day inside the period. A worker with CIG events that ended before his
// hiring was rehired: the days of the period may lie in his earlier relationship, so every
// employment record of the person in force on the day is tested, under its own employee code.
bool giornoDelPeriodoHaClasse(const Contesto& c, int32_t giorno, const char* eventoCig) {
    if (c.cigPrimaAssunzione < 0)
        c.cigPrimaAssunzione =
            fnEventiCigAntecedentiAssunzione(c.azienda, c.dipendente, c.busta, nullptr) == 1;
    if (c.cigPrimaAssunzione == 0) return giornoHaClasse(c, giorno, eventoCig, nullptr);
    char data[4];
    core::salvaInt32(data, giorno);
    return fnGiornoHaClasseEventoPersona(pds::intero(c.azienda, pds::ditte::DT_DITTA),
                                         pds::posto(c.dipendente, dp::DIP_CODICE_LAVORATORE), data,
                                         c.p.tipiBassi, c.p.tipiAlti, nullptr) == 1;
}

// Working days of [dal, al] by the worker's calendar; the five-day Saturdays into `sabati`.
int giorniCalendario(const Contesto& c, int32_t dal, int32_t al, int* sabati, int* flagClassi,
                     char* classi) {
    char d1[4], d2[4];
    core::salvaInt32(d1, dal);
    core::salvaInt32(d2, al);
    int giorni = 0;
    sbContaGiorniCalendario(c.azienda, c.parametri, c.dipendente, c.busta, &giorni, sabati, d1, d2,
                            nullptr, flagClassi, classi);
    return giorni;
}

// The special daily amount of a type-3 worker paid by the month for a period of kind low bit 22
// alone: his month's pay over the month's working days.
bool importoGiornalieroTipo3(const Contesto& c, bool cinque, int* flagClassi, char* classi,
                             Dec& importo) {
    const int32_t inizio = pds::data(c.busta, bu::BU_PERIODO_INIZIO);
    if (inizio <= 0) return false;
    const core::DataCivile d = core::dataDaNumero(inizio);
    const int32_t primo = core::numeroGiorno(d.anno, d.mese, 1);
    const int32_t ultimo =
        core::numeroGiorno(d.mese == 12 ? d.anno + 1 : d.anno, d.mese == 12 ? 1 : d.mese + 1, 1) -
        1;
    int sabati = 0;
    Dec giorni = Dec::daIntero(giorniCalendario(c, primo, ultimo, &sabati, flagClassi, classi));
    if (cinque) giorni = (giorni - Dec::daIntero(sabati)) * *Dec::daTesto("1.2");
    if (giorni.segno() <= 0) return false;
    Dec base;
    if (pds::lettera(c.busta, bu::BU_PART_TIME) == 'F') {
        base = c.mensile;
    } else {
        const Dec percentuale = pds::dec(c.busta, bu::BU_PERCENTUALE_PART_TIME);
        if (!percentuale.zero())
            base = Dec::dividi(c.mensile * percentuale, Dec::daIntero(100));
        else
            base = Dec::dividi(c.mensile, pds::dec(c.dipendente, dp::DIP_ORE_TEMPO_PIENO)) *
                   pds::dec(c.dipendente, dp::DIP_ORE_MENSILI_PROPRIE);
    }
    importo = Dec::dividi(base, giorni);
    return true;
}

// The hourly rate of a day: the other month's daily pay over the daily hours, else the type-3
// worker's rebuilt rate, else the payslip's hourly pay.
Dec tariffaOraria(const Contesto& c, bool conAltra, Dec altra) {
    if (conAltra) return Dec::dividi(altra, c.oreGiornaliere);
    if (c.conTariffaRicostruita) return c.tariffaRicostruita;
    return c.pagaOraria;
}

// The buscausa record of the period's pay item: 1 read.
int leggiBusCausa(const Contesto& c, char* record) {
    if (c.p.rigaCausale <= 0) return 0;
    char percorso[512];
    if (fnPathArchivioBusCausa(aziendaParametri(c.parametri), percorso, sizeof percorso) <= 0)
        return 0;
    return fnLeggiBusCausa(percorso, c.busta, c.p.rigaCausale, record) == 1 ? 1 : 0;
}

void scriviIdentificativo(RigaEvento& r, char tipo, std::string_view valore) {
    r.tipoIdentificativo = tipo;
    std::memset(r.identificativo, ' ', LUNGHEZZA_IDENTIFICATIVO);
    // A code that could not be read is an empty view with no characters behind it.
    if (!valore.empty())
        std::memcpy(r.identificativo, valore.data(),
                    std::min<std::size_t>(valore.size(), LUNGHEZZA_IDENTIFICATIVO));
}

// The identifier of an event day that the payslip data give (certificate codes of the item's
// buscausa record, the worker's code, the sickness record).
void identificativoDaBusta(const Contesto& c, RigaEvento& r, bool spettacolo, int32_t inizio) {
    const uint32_t tb = c.p.tipiBassi, ta = c.p.tipiAlti;
    if (soloUnoDi(tb, ta, {0, 8, 9, 34, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49})) {
        std::vector<char> nc(lf::LUNGHEZZA_RECORD_BUSTA, 0), sb(lf::LUNGHEZZA_RECORD_SBUSTE, 0);
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(c.busta, nc.data(), lf::MODO_LEGGI, 0) != 0 ||
            lf::fnLAVAccessoDatiArchivioSBusteW32(c.busta, sb.data(), lf::MODO_LEGGI_ESTESO, 0) !=
                0)
            return;
        std::vector<char> bc(LUNGHEZZA_BUS_CAUSA, 0);
        if (leggiBusCausa(c, bc.data()) != 1) return;
        const std::string_view codice = pds::testo(bc.data(), pds::buscausa::BC_CODICE);
        if (solo(tb, ta, 0) && (c.p.qualificatoriAlti & bitAlto(34)) != 0) {
            if (pieno(codice)) {
                scriviIdentificativo(r, 'C', codice);
            } else {
                const core::DataCivile d =
                    core::dataDaNumero(pds::data(bc.data(), pds::buscausa::BC_DATA));
                char t[LUNGHEZZA_IDENTIFICATIVO + 1];
                std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.anno, d.mese, d.giorno);
                scriviIdentificativo(r, 'D', t);
            }
            return;
        }
        if (solo(tb, ta, 9) && spettacolo && inizio < core::numeroGiorno(2023, 8, 1)) return;
        scriviIdentificativo(r, 'C', codice);
        return;
    }
    if (soloUnoDi(tb, ta, {36, 37})) {
        if ((c.p.qualificatoriBassi & (1u << 15)) != 0)
            scriviIdentificativo(r, 'C', pds::testo(c.dipendente, dp::DIP_CODICE_LAVORATORE));
        else
            scriviIdentificativo(r, 'C', "");
        return;
    }
    if (soloUnoDi(tb, ta, {38, 39, 40})) {
        r.tipoIdentificativo = 'M';
        return;
    }
    const bool certificato = (c.p.qualificatoriAlti & (0x1Fu << (37 - 32))) != 0 ||
                             (c.p.qualificatoriBassi & (1u << 12)) != 0;
    if (solo(tb, ta, 3) || (certificato && soloUnoDi(tb, ta, {5, 6, 7, 11, 12, 13, 22}))) {
        std::vector<char> bc(LUNGHEZZA_BUS_CAUSA, 0);
        std::string_view codice;
        if (leggiBusCausa(c, bc.data()) == 1)
            codice = pds::testo(bc.data(), pds::buscausa::BC_CODICE);
        scriviIdentificativo(r, 'C', codice);
        if (!pieno(codice)) {
            const DatiLavoratoreLista dati{c.codiceDipendente,
                                           pds::posto(c.dipendente, dp::DIP_CODICE_LAVORATORE),
                                           pds::posto(c.dipendente, dp::DIP_COGNOME),
                                           pds::posto(c.dipendente, dp::DIP_NOME)};
            fnScriviLavTmp(&dati, LISTA_SENZA_CODICE);
        }
    }
}

// The building workers' fund or additional-month accruals on the day's two amounts.
void rateiEvento(const Contesto& c, RigaEvento& r) {
    char primo[LD], secondo[LD];
    r.pagaGiorno.salva(primo, LD);
    r.pagaEvento.salva(secondo, LD);
    sbRateiEventoCassaEdile(c.dipendente, c.busta, c.azienda, c.p.tipiBassi, c.p.tipiAlti, r.stato,
                            primo, secondo);
    r.pagaGiorno = Dec::carica(primo, LD);
    r.pagaEvento = Dec::carica(secondo, LD);
}

// One pay item's period laid on the day rows: the options and kinds, the period and its weeks,
// the calendar and the amounts the days take, as the steps work them out.
struct PeriodoSulleRighe {
    Contesto& c;
    RigaEvento* righe;
    int* flagClassi;
    char* classi;
    OpzioniPeriodo opzioni;
    uint32_t tb = 0, ta = 0, qb = 0, qa = 0;
    bool spettacolo = false;
    Dec importo{};
    int32_t s = 0;  // the period's first and last day
    int32_t e = 0;
    int32_t inizio = 0;  // the first and last day of its weeks
    int32_t fine = 0;
    const char* eventoCig = nullptr;
    bool trovato = true;
    bool cinque = false;
    bool sabatiLavorativi = false;
    bool conImportoTipo3 = false;
    Dec importoTipo3{};
    Dec oreGiornoSenzaOrari{};
    bool conImportoOrarioFondo = false;
    Dec importoOrarioFondo{};
};

// The type-3 worker's daily amount, or his hourly rate rebuilt without "ASTFR" over the
// period's divisor.
void sbImportiTipo3Periodo(PeriodoSulleRighe& x) {
    Contesto& c = x.c;
    const PeriodoEventoSettimanale& periodo = c.p;
    const char* busta = c.busta;
    if (c.tipo3 && pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) == 0 &&
        pds::intero(busta, bu::BU_GIORNI) == 0 && pds::dec(busta, bu::BU_ORE_LAVORATE).zero()) {
        if (solo(x.tb, x.ta, 22))
            x.conImportoTipo3 =
                importoGiornalieroTipo3(c, x.cinque, x.flagClassi, x.classi, x.importoTipo3);
    }
    if (!c.tipo3 || !periodo.conDivisore || periodo.divisore.zero()) return;
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' && periodo.causali != nullptr) {
        char astfr[LD] = {};
        lf::fnLAVLeggiImportoCausaleW32(periodo.causali, astfr, "ASTFR", 0);
        c.astfr = Dec::carica(astfr, LD);
        if (c.astfr.segno() < 0) c.astfr = -c.astfr;
    }
    c.conTariffaRicostruita = true;
    c.tariffaRicostruita = Dec::dividi(c.mensile - c.astfr, periodo.divisore);
    if (pds::lettera(busta, bu::BU_PART_TIME) == 'P' &&
        pds::lettera(c.dipendente, dp::DIP_TIPO_PART_TIME) == 'I') {
        const Dec oreBusta = pds::dec(busta, bu::BU_ORE);
        if (!oreBusta.zero())
            c.tariffaRicostruita = Dec::dividi(
                c.tariffaRicostruita * pds::dec(c.dipendente, dp::DIP_ORE_TEMPO_PIENO), oreBusta);
    }
}

// Hours of the event per day without timetables: spread over the days that are not five-day
// Saturdays.
void sbOreGiornoSenzaOrari(PeriodoSulleRighe& x) {
    const Contesto& c = x.c;
    x.oreGiornoSenzaOrari = c.p.ore;
    if (c.conOrari) return;
    int sabati = 0;
    const int d = giorniCalendario(c, x.s, x.e, &sabati, x.flagClassi, x.classi);
    if (d - sabati > 0)
        x.oreGiornoSenzaOrari = Dec::dividi(c.p.ore * Dec::daIntero(d), Dec::daIntero(d - sabati));
}

// The hourly amount of a fund event from the payslips' fund days.
void sbImportoOrarioFondoPeriodo(PeriodoSulleRighe& x) {
    const Contesto& c = x.c;
    const PeriodoEventoSettimanale& periodo = c.p;
    const char* busta = c.busta;
    if (!x.opzioni.importoOrarioBusta || periodo.collegato == nullptr ||
        pds::intero(busta, bu::BU_GIORNI_FONDO) == 0)
        return;
    char totale[LD] = {};
    fnImportoEventoFondoBuste(c.dipendente, aziendaParametri(c.parametri), c.annoBusta, c.meseBusta,
                              c.codiceDipendente, periodo.collegato, totale, 0);
    const int32_t b1 = std::max(x.s, pds::data(busta, bu::BU_PERIODO_INIZIO));
    const int32_t b2 = std::min(x.e, pds::data(busta, bu::BU_PERIODO_FINE));
    int giorni = 0;
    for (int32_t g = b1; g <= b2; ++g)
        if (giorniCalendario(c, g, g, nullptr, x.flagClassi, x.classi) > 0 &&
            (!c.conOrari || giornoHaClasse(c, g, x.eventoCig, nullptr)))
            ++giorni;
    if (giorni > 0) {
        x.conImportoOrarioFondo = true;
        x.importoOrarioFondo = Dec::dividi(Dec::carica(totale, LD), Dec::daIntero(giorni));
    }
}

// The day's hours and pay: by the item's exposure, the pay of the day's own month for a day of
// another month, the timetable's hours with timetables.
Dec fnPagaGiornoPeriodo(const PeriodoSulleRighe& x, int32_t g, bool conAltra, Dec altra,
                        Dec& oreGiorno) {
    const Contesto& c = x.c;
    const PeriodoEventoSettimanale& periodo = c.p;
    oreGiorno = c.oreGiornaliere;
    if (!c.conOrari || (!c.orario && periodo.esposizione != 'H')) {
        if (periodo.esposizione == 'H') return tariffaOraria(c, conAltra, altra) * c.oreGiornaliere;
        if (conAltra) return altra;
        if (periodo.esposizione == ' ' && pds::lettera(c.dipendente, dp::DIP_CLASSE_ORARIO) == '1')
            return c.pagaOraria * c.oreGiornaliere;
        return c.pagaGiornaliera;
    }
    char data[4], ore[LD] = {};
    core::salvaInt32(data, g);
    fnOreOrarioGiorno(c.busta, ore, data, c.parametri, c.azienda, c.dipendente);
    oreGiorno = Dec::carica(ore, LD);
    if (oreGiorno.zero()) oreGiorno = c.oreGiornaliere;
    if (periodo.esposizione == 'G' && (x.qa & bitAlto(34)) == 0)
        return conAltra ? altra : c.pagaGiornaliera;
    return tariffaOraria(c, conAltra, altra) * oreGiorno;
}

// A day of the period's weeks outside the period: an extension day with the day's pay (and
// the kinds, when the attendance has the class).
void sbGiornoEstensionePeriodo(const PeriodoSulleRighe& x, RigaEvento& r, int32_t g, Dec paga) {
    const Contesto& c = x.c;
    const bool eraLibero = r.stato == GIORNO_LIBERO;
    r.stato = GIORNO_ESTENSIONE;
    r.pagaEvento = paga;
    if (!c.conOrari || giornoHaClasse(c, g, x.eventoCig, nullptr)) {
        r.tipiBassi = x.tb;
        r.tipiAlti = x.ta;
        r.qualificatoriBassi = x.qb;
        r.qualificatoriAlti = x.qa;
    }
    if (eraLibero) {
        r.pagaGiorno = x.conImportoTipo3 ? x.importoTipo3 : paga;
        if (!x.opzioni.senzaImportiCalendario) rateiEvento(c, r);
    }
}

// The identifier and the hours of a new event day.
void sbNuovoGiornoEvento(const PeriodoSulleRighe& x, RigaEvento& r, int32_t g, bool sabato) {
    const Contesto& c = x.c;
    const PeriodoEventoSettimanale& periodo = c.p;
    if (periodo.collegato != nullptr) {
        sbIdentificativoDaCollegato(r, periodo.collegato, x.tb, x.ta, x.qa);
        if (x.conImportoOrarioFondo) r.importoOrario = x.importoOrarioFondo;
    } else {
        identificativoDaBusta(c, r, x.spettacolo, x.s);
    }
    if (c.conOrari) {
        char ore[LD] = {};
        giornoHaClasse(c, g, x.eventoCig, ore);
        r.oreEvento = Dec::carica(ore, LD);
    } else if (!(x.cinque && sabato)) {
        r.oreEvento = x.oreGiornoSenzaOrari;
    }
    r.oreGiorno = periodo.ore;
}

// One day of the period's weeks: an extension day outside the period, a Sunday holiday, a new
// event day when the attendance has the class, or a day an earlier item of the same kinds
// wrote (only its pay is brought up to date); then the day's pay and the event's.
void sbGiornoPeriodo(const PeriodoSulleRighe& x, RigaEvento& r, int32_t g, char classe, bool sabato,
                     Dec paga) {
    const Contesto& c = x.c;
    const PeriodoEventoSettimanale& periodo = c.p;
    Dec pagaEvento;
    bool scritto = false;
    if (r.stato != GIORNO_EVENTO && r.stato != GIORNO_EVENTO_FESTIVO) {
        if (g < x.s || g > x.e) {
            sbGiornoEstensionePeriodo(x, r, g, paga);
            return;
        }
        if (classe == GIORNO_FESTIVO_DOMENICA) {
            r.stato = GIORNO_EVENTO_FESTIVO;
            r.pagaGiorno = paga;
            r.pagaEvento = paga;
            return;
        }
        if (!periodo.importoOrario.zero()) pagaEvento = periodo.importoOrario * c.oreGiornaliere;
        const bool conClasse = !c.conOrari || giornoDelPeriodoHaClasse(c, g, x.eventoCig) ||
                               !x.trovato || solo(x.tb, x.ta, 19);
        if (conClasse) {
            r.stato = GIORNO_EVENTO;
            r.tipiBassi = x.tb;
            r.tipiAlti = x.ta;
            r.qualificatoriBassi = x.qb;
            r.qualificatoriAlti = x.qa;
            if (fnQualificatoreGiornoEvento(x.tb, x.ta, x.s, x.spettacolo))
                r.qualificatoriBassi |= QUALIFICATORE_GIORNO_EVENTO;
            scritto = true;
        }
    }
    if (scritto) {
        sbNuovoGiornoEvento(x, r, g, sabato);
        pagaEvento += x.importo;
    } else if ((r.stato == GIORNO_EVENTO || r.stato == GIORNO_EVENTO_FESTIVO) && g >= x.s &&
               g <= x.e) {
        if (!periodo.importoOrario.zero()) pagaEvento = periodo.importoOrario * c.oreGiornaliere;
        pagaEvento += x.importo;
    } else {
        return;
    }
    if ((r.stato == GIORNO_EVENTO || r.stato == GIORNO_EVENTO_FESTIVO) && r.tipiBassi == x.tb &&
        r.tipiAlti == x.ta) {
        r.pagaGiorno = x.conImportoTipo3 ? x.importoTipo3 : paga;
        if (pagaEvento.segno() < 0)
            r.pagaGiorno += pagaEvento;
        else
            r.pagaEvento = pagaEvento;
        if (!x.opzioni.senzaImportiCalendario) rateiEvento(c, r);
    }
}

// The days of the period's weeks, with the daily pay of a month other than the payslip's.
void sbGiorniPeriodo(const PeriodoSulleRighe& x) {
    const Contesto& c = x.c;
    int meseAltra = 0, annoAltra = 0;
    bool conAltra = false;
    Dec altra;
    for (int32_t g = x.inizio; g <= x.fine; ++g) {
        const int k = fnIndiceGiornoFinestra(c.parametri, g);
        if (k < 1) continue;
        if (k > GIORNI_FINESTRA) break;
        RigaEvento& r = x.righe[k];
        const char classe = x.classi[k];
        if (r.stato == GIORNO_NON_IN_FORZA || classe == ' ' || classe == GIORNO_DOMENICA ||
            classe == GIORNO_NESSUNO || classe == GIORNO_SENZA_ORE_TURNO)
            continue;
        const bool sabato = core::giornoSettimana(g) == SABATO;
        if (x.cinque && sabato && classe != GIORNO_SABATO_TURNO && !x.sabatiLavorativi) continue;
        const core::DataCivile dc = core::dataDaNumero(g);
        if (dc.anno == c.annoBusta && dc.mese == c.meseBusta) {
            conAltra = false;
            meseAltra = annoAltra = 0;
        } else if (dc.anno != annoAltra || dc.mese != meseAltra) {
            annoAltra = dc.anno;
            meseAltra = dc.mese;
            char paga[LD] = {};
            conAltra = fnPagaGiornalieraMese(c.dipendente, c.busta, dc.anno, dc.mese, paga,
                                             c.p.esposizione, nullptr) == 0;
            altra = Dec::carica(paga, LD);
            conAltra = conAltra && !altra.zero();
        }
        Dec oreGiorno;
        const Dec paga = fnPagaGiornoPeriodo(x, g, conAltra, altra, oreGiorno);
        sbGiornoPeriodo(x, r, g, classe, sabato, paga);
    }
}

// A Saturday of the weeks that took no kinds and whose amounts differ is free.
void sbSabatiLiberiPeriodo(const PeriodoSulleRighe& x) {
    if (solo(x.tb, x.ta, 20)) return;
    for (int32_t g = x.inizio; g <= x.fine; ++g) {
        if (core::giornoSettimana(g) != SABATO) continue;
        const int k = fnIndiceGiornoFinestra(x.c.parametri, g);
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        RigaEvento& r = x.righe[k];
        if (r.stato == GIORNO_ESTENSIONE && r.tipiBassi == 0 && r.tipiAlti == 0 &&
            r.pagaGiorno != r.pagaEvento)
            r.stato = GIORNO_LIBERO;
    }
}

}  // namespace

int fnCostruisciEventiSettimanali(RigaEvento* righe, const char* azienda, const char* parametri,
                                  const char* dipendente, const char* busta,
                                  const PeriodoEventoSettimanale& periodo, int* flagClassi,
                                  char* classi) {
    const OpzioniPeriodo opzioni = fnOpzioniPeriodo(periodo.qualificatoriBassi);
    char categoria[2];
    std::memcpy(categoria, pds::posto(dipendente, dp::DIP_CATEGORIA), 2);
    const bool spettacolo =
        fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1 && annoParametri(parametri) > 2014;
    Dec importo = periodo.importo;
    if (!importo.zero() && importo > -*Dec::daTesto("0.01") && importo < *Dec::daTesto("0.01"))
        importo = importo.arrotondato(2);

    if (*flagClassi == 0) {
        if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi, nullptr) !=
            0)
            return 0;
        *flagClassi = 1;
    }
    const int32_t s = periodo.dataInizio;
    const int32_t e = periodo.dataFine;
    // A pay item without both dates, or with the last before the first, has no period.
    if (s <= 0 || e < s) return 0;

    Contesto c{azienda, parametri, dipendente, busta, periodo};
    c.codiceDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    c.annoBusta = pds::intero(busta, bu::BU_ANNO);
    c.meseBusta = pds::intero(busta, bu::BU_MESE);
    c.conOrari = pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    c.tipo3 = fnIsDipendenteTipo3ConOpzione(dipendente) != 0;
    c.orario = pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO) == '1' ||
               fnIsPartTimeTipoR(dipendente, busta) != 0;
    c.oreGiornaliere = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    c.pagaOraria = pds::dec(busta, bu::BU_PAGA_ORARIA);
    c.pagaGiornaliera = pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    c.mensile = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    PeriodoSulleRighe x{c, righe, flagClassi, classi, opzioni};
    x.tb = periodo.tipiBassi;
    x.ta = periodo.tipiAlti;
    x.qb = opzioni.qualificatoriBassi;
    x.qa = periodo.qualificatoriAlti;
    x.spettacolo = spettacolo;
    x.importo = importo;
    x.s = s;
    x.e = e;

    // With the option, the period only starts on a day whose attendance has the class.
    x.eventoCig = opzioni.soloGiorniConClasse ? nullptr : periodo.eventoCig;
    if (c.conOrari && opzioni.soloGiorniConClasse) {
        x.trovato = false;
        for (int32_t g = s; g <= e && !x.trovato; ++g)
            x.trovato = giornoHaClasse(c, g, nullptr, nullptr);
    }
    x.inizio = s;
    x.fine = e;
    sbEstendiPeriodoSettimane(x.inizio, x.fine, pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE));
    x.cinque =
        fnIsGiornoFestivoCalendario(
            azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, c.annoBusta, c.meseBusta),
            c.annoBusta, c.meseBusta, c.codiceDipendente) == 1;
    x.sabatiLavorativi = fnIsDipendenteTipo3OltreSoglia(dipendente, busta) != 0;
    sbImportiTipo3Periodo(x);
    sbOreGiornoSenzaOrari(x);
    sbImportoOrarioFondoPeriodo(x);
    sbGiorniPeriodo(x);
    sbSabatiLiberiPeriodo(x);
    return 0;
}

void sbMediaGiornalieraEvento(Dec& tariffa, const char* azienda, const char* parametri,
                              const char* dipendente, const char* busta, const char* primo,
                              const char* ultimo, Dec& oreEvento, Dec importo, int* flagClassi,
                              char* classi, uint32_t tipiBassi, uint32_t tipiAlti) {
    const bool conOrari = pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    const int codice = pds::intero(busta, bu::BU_DIPENDENTE);
    int giorni = 0;
    Dec ore;
    for (int32_t g = core::caricaInt32(primo); g > 0 && g <= core::caricaInt32(ultimo); ++g) {
        char data[4], oreGiorno[LD] = {};
        core::salvaInt32(data, g);
        if (conOrari &&
            fnGiornoHaClasseEvento(codice, data, tipiBassi, tipiAlti, nullptr, nullptr) != 1)
            continue;
        int contato = 0;
        sbContaGiorniCalendario(azienda, parametri, dipendente, busta, &contato, nullptr, data,
                                data, oreGiorno, flagClassi, classi);
        if (contato == 0) continue;
        giorni += contato;
        ore += Dec::carica(oreGiorno, LD);
    }
    sbMediaGiornalieraDaConteggi(tariffa, oreEvento, giorni, ore, importo);
}

}  // namespace kal::filing
