#include "filing_engine/calendar/compila_settimana.hpp"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/calendar/classe_evento_causale.hpp"
#include "filing_engine/calendar/copertura_festivita.hpp"
#include "filing_engine/calendar/copertura_permessi.hpp"
#include "filing_engine/calendar/copertura_presenze.hpp"
#include "filing_engine/calendar/copertura_sospensione.hpp"
#include "filing_engine/calendar/coperture_settimana.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/calendar/settimana_senza_lavoro.hpp"
#include "filing_engine/calendar/settimana_solo_cig.hpp"
#include "filing_engine/calendar/tabella_codici.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/codici_settimana.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int SABATO = 6;
constexpr int DOMENICA = 7;
constexpr int LUNGHEZZA_CODICE = 3;

// The warning list of the workers with a sickness event without its certificate code.
constexpr char LISTA_MALATTIA_SENZA_CERTIFICATO = 78;

// Kind bits (rows of the week table).
constexpr int MA0 = 0, MA1 = 1, MA2 = 2, MA4 = 4, MA5 = 5, MA6 = 6, MA7 = 7, MB0 = 8, MB3 = 11,
              MB5 = 13, DOM = 19, PNR = 20, MC1 = 22, COR = 24, CSR = 25, CDR = 26, SLR = 27,
              AOR = 32, ASR = 33;

constexpr uint32_t bit(int n) {
    return 1u << n;
}

bool haTipo(const RigaEvento& r, int n) {
    return n < 32 ? (r.tipiBassi & bit(n)) != 0 : (r.tipiAlti & bit(n - 32)) != 0;
}
bool soloTipo(const RigaEvento& r, int n) {
    return n < 32 ? r.tipiBassi == bit(n) && r.tipiAlti == 0
                  : r.tipiBassi == 0 && r.tipiAlti == bit(n - 32);
}
bool conTipi(const RigaEvento& r) {
    return r.tipiBassi != 0 || r.tipiAlti != 0;
}
bool tipoMB(const RigaEvento& r) {
    for (int n = MB0; n <= MB5; ++n)
        if (haTipo(r, n)) return true;
    return false;
}

// The rows' kinds and qualifiers ORed together.
RigaEvento unione(const RigaEvento* tabella) {
    RigaEvento u;
    for (int i = 0; i < RIGHE_SETTIMANA; ++i) {
        u.tipiBassi |= tabella[i].tipiBassi;
        u.tipiAlti |= tabella[i].tipiAlti;
        u.qualificatoriBassi |= tabella[i].qualificatoriBassi;
        u.qualificatoriAlti |= tabella[i].qualificatoriAlti;
    }
    return u;
}

// The working copy of the week's event codes, one 4-byte cell per kind bit.
struct TabellaCodici {
    char celle[RIGHE_SETTIMANA * LUNGHEZZA_CELLA_CODICE] = {};
    TabellaCodici() {
        for (int i = 0; i < RIGHE_SETTIMANA; ++i)
            std::memcpy(celle + i * LUNGHEZZA_CELLA_CODICE, fnCodiceTipoEventoSettimana(i), 3);
    }
    void sostituisci(const char* codice, const char* nuovo) {
        fnSostituisciCodiceTabella(celle, RIGHE_SETTIMANA, codice, nuovo);
    }
    const char* codice(int i) const { return celle + i * LUNGHEZZA_CELLA_CODICE; }
};

// The first of the rules whose qualifier holds gives the new code of `codice`.
struct Regola {
    bool secondo;  // the second qualifier word
    int bitQualificatore;
    const char* nuovo;
};
template <int N>
void sostituisciPrimo(TabellaCodici& codici, const RigaEvento& u, const char* codice,
                      const Regola (&regole)[N]) {
    for (const Regola& r : regole) {
        const uint32_t q = r.secondo ? u.qualificatoriAlti : u.qualificatoriBassi;
        if (q & bit(r.bitQualificatore)) {
            codici.sostituisci(codice, r.nuovo);
            return;
        }
    }
}

void sostituzioniCodici(TabellaCodici& codici, const RigaEvento& u, const char* parametri,
                        const char* azienda, const char* busta) {
    const uint32_t q1 = u.qualificatoriBassi, q2 = u.qualificatoriAlti;
    if (haTipo(u, MA1) && (q1 & bit(3))) codici.sostituisci("MA1", "MA8");
    if (haTipo(u, MA0)) {
        static constexpr Regola regole[] = {{false, 30, "PD0"}, {true, 13, "PG0"},
                                            {false, 31, "PE0"}, {true, 0, "PB0"},
                                            {true, 1, "TB0"},   {true, 2, "PF1"}};
        sostituisciPrimo(codici, u, "MA0", regole);
    } else if (haTipo(u, MA2)) {
        static constexpr Regola regole[] = {{false, 4, "MA9"},  {false, 25, "PD1"},
                                            {true, 14, "PG1"},  {false, 26, "PE1"},
                                            {false, 27, "PB1"}, {false, 28, "TB1"}};
        sostituisciPrimo(codici, u, "MA2", regole);
    } else if (haTipo(u, MA4)) {
        static constexpr Regola regole[] = {{true, 3, "YA1"}, {true, 4, "YA2"}};
        sostituisciPrimo(codici, u, "MA4", regole);
    }
    struct Singola {
        int tipo;
        bool secondo;
        int bitQualificatore;
        const char* codice;
        const char* nuovo;
    };
    static constexpr Singola singole[] = {
        {MA5, true, 5, "MA5", "RA1"},   {MA6, true, 7, "MA6", "QB5"}, {MA7, true, 5, "MA7", "RA1"},
        {MB3, true, 6, "MB3", "XB3"},   {MB5, true, 8, "MB5", "TA1"}, {MC1, true, 9, "MC1", "MD1"},
        {CDR, false, 22, "CDR", "FDR"}, {COR, true, 12, "COR", "AUA"}};
    for (const Singola& s : singole)
        if (haTipo(u, s.tipo) && ((s.secondo ? q2 : q1) & bit(s.bitQualificatore)))
            codici.sostituisci(s.codice, s.nuovo);

    // The solidarity fund names its own codes for the fund events.
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    if (fnLeggiFondoSolidarieta(
            aziendaParametri(parametri), pds::intero(azienda, pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(busta, pds::buste::BU_POSIZIONE_INPS), fondo.data(), busta) != 1)
        return;
    const bool qualificato = (q1 & bit(23)) != 0;
    char nuovo[4] = {};
    if (haTipo(u, AOR)) {
        std::memcpy(nuovo,
                    pds::posto(fondo.data(), qualificato ? pds::fonsol::FS_CODICE_AOR_MASSIMALE
                                                         : pds::fonsol::FS_CODICE_AOR),
                    LUNGHEZZA_CODICE);
        codici.sostituisci("AOR", nuovo);
    } else if (haTipo(u, ASR)) {
        std::memcpy(nuovo,
                    pds::posto(fondo.data(), qualificato ? pds::fonsol::FS_CODICE_ASR_MASSIMALE
                                                         : pds::fonsol::FS_CODICE_ASR),
                    LUNGHEZZA_CODICE);
        codici.sostituisci("ASR", nuovo);
    }
}

// Coverage of the week from its pay: 'X' when the day pay and the event pay are equal, '1' when
// the event pay is below one cent, '2' otherwise.
char coperturaPaga(RigaEvento* tabella) {
    Dec giorno, evento;
    sbTotaliSettimana(tabella, &giorno, &evento);
    if (giorno == evento) return 'X';
    return evento < Dec::daScalato(Dec::SCALA / 100) ? '1' : '2';
}

bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// Group of the week: the first one empty or of a week number not below `settimana`, room made
// when its number is greater; -1 when all six hold earlier weeks.
int gruppoSettimana(char* record, int settimana) {
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n) {
        const int numero = pds::intero(record, pds::tele_r::TR_SETTIMANA_NUMERO, n);
        if (numero == 0 || numero >= settimana) {
            if (numero > settimana) {
                sbInserisciSettimana(record, n);
                sbAzzeraSettimana(record, n);
            }
            return n;
        }
    }
    return -1;
}

// The group takes the week's coverage when it has none or the same one, in an "RP" record, when
// it was 'X' and the new one differs, or when '1' gives way to '2'.
void impostaCopertura(char* record, int n, char tipoRecord, char copertura) {
    char& attuale = *pds::posto(record, pds::tele_r::TR_SETTIMANA_TIPO, n);
    if (attuale == ' ' || attuale == '\0' || attuale == copertura || tipoRecord == 'P' ||
        (attuale == 'X' && copertura != 'X') || (attuale == '1' && copertura == '2'))
        attuale = copertura;
}

// Enters `codice` into the group's event cells: the first empty or equal one; in a "C" record
// only the first cell, which turns "COS" when it holds another code.
void inserisciCodiceGruppo(char* record, int n, bool recordCig, const char* codice) {
    // The group's cells: the codes of its events, one after the other.
    char* celle = pds::posto(record, pds::tele_r::TR_SETTIMANA_EVENTI, n);
    const int limite = recordCig ? 1 : NUMERO_CODICI_EVENTO;
    for (int i = 0; i < limite; ++i) {
        char* cella = pds::posto(celle, pds::codici_settimana::CS_CODICE, i);
        if (vuoto(cella, LUNGHEZZA_CODICE) || std::memcmp(cella, codice, LUNGHEZZA_CODICE) == 0) {
            std::memcpy(cella, codice, LUNGHEZZA_CODICE);
            return;
        }
    }
    if (recordCig) std::memcpy(celle, "COS", LUNGHEZZA_CODICE);
}

// The credited-event entry of `codice`: the first empty or equal one; -1 when none is free.
int voceAccredito(char* record, const char* codice) {
    for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
        char* cella = pds::posto(record, pds::tele_r::TR_EVENTO_CODICE, i);
        if (vuoto(cella, LUNGHEZZA_CODICE) || std::memcmp(cella, codice, LUNGHEZZA_CODICE) == 0) {
            std::memcpy(cella, codice, LUNGHEZZA_CODICE);
            return i;
        }
    }
    return -1;
}

// A row whose entry counts weeks (hours) rather than adding pay.
bool rigaConteggiata(const RigaEvento& r) {
    if (r.qualificatoriAlti & bit(8)) return false;
    return tipoMB(r) || (r.qualificatoriAlti & (bit(0) | bit(1) | bit(7))) ||
           (r.qualificatoriBassi & (bit(27) | bit(28)));
}

void accreditaRiga(char* elenco, const RigaEvento& r, const char* codice, Dec z) {
    const int i = voceAccredito(elenco, codice);
    if (i < 0) return;
    if (rigaConteggiata(r)) {
        const long long centesimi = (r.oreGiorno.arrotondato(3) * Dec::daIntero(100)).parteIntera();
        pds::setIntero(
            elenco, pds::tele_r::TR_EVENTO_NUMERO,
            static_cast<int16_t>(pds::intero(elenco, pds::tele_r::TR_EVENTO_NUMERO, i) + centesimi),
            i);
        pds::setTesto(elenco, pds::tele_r::TR_MARCA_CONTEGGIO, "X", i);
        return;
    }
    // The pay lost on the day, also for a wage supplement the institute or a fund pays (from
    // March 2017 the amount the month's event archive gives such an event replaces it, when the
    // archive is there): a credited difference never goes without its amount.
    const Dec importo =
        soloTipo(r, MC1) ? z : arrotondatoValuta(r.pagaGiorno) - arrotondatoValuta(r.pagaEvento);
    pds::setDec(elenco, pds::tele_r::TR_EVENTO_IMPORTO,
                pds::dec(elenco, pds::tele_r::TR_EVENTO_IMPORTO, i) + importo, i);
}

// The weekly or daily ceiling of the "MC1" difference from the yearly amount of the event table:
// by day (times the row's days) in a week with pay, by week otherwise, where a five-day
// calendar raises the difference by a fifth for an employee without '1' at 170. No ceiling when
// the table cannot be read or its amount is zero.
Dec limitaMC1(const char* record, const char* azienda, const char* dipendente, const char* busta,
              const RigaEvento& r, char copertura, Dec z) {
    std::vector<char> tabe(pds::tabe::tracciato.lunghezza, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, pds::tabe::TIPO_OPZIONI_GENERALI,
                                            "/usr/pag/base/tabe", tabe.data(), 0) != 1)
        return z;
    const Dec annuo = pds::dec(tabe.data(), pds::tabe::TE_IMPORTO_MC1);
    Dec limite;
    if (copertura == '2') {
        const int anno = pds::intero(record, pds::tele_r::TR_ANNO);
        const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
        limite = Dec::dividi(annuo, Dec::daIntero(bisestile ? 366 : 365))
                     .arrotondato(2, core::ModoArrotondamento::Difetto) *
                 Dec::daIntero(r.contatore);
    } else {
        limite =
            Dec::dividi(annuo, Dec::daIntero(52)).arrotondato(2, core::ModoArrotondamento::Difetto);
        const int anno = pds::intero(busta, pds::buste::BU_ANNO),
                  mese = pds::intero(busta, pds::buste::BU_MESE);
        if (*pds::posto(dipendente, pds::dip::DIP_CLASSE_ORARIO) != '1' && mese >= 1 &&
            mese <= 12 &&
            fnIsGiornoFestivoCalendario(
                azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, anno, mese), anno,
                mese, pds::intero(busta, pds::buste::BU_DIPENDENTE)) == 1)
            z = z * *Dec::daTesto("1.2");
    }
    return !limite.zero() && z > limite ? limite : z;
}

bool conUnTipo(const RigaEvento& u, std::initializer_list<int> tipi) {
    for (int t : tipi)
        if (haTipo(u, t)) return true;
    return false;
}

// The coverage of a week whose days are marked with qualifier 14: its CIG and fund days leave
// the week, and the coverage is decided again from the events left and the holidays of the
// attendance sheet. false when the week is to leave the record.
bool affinaCopertura(RigaEvento* tabella, const char* busta, int settimana, char* copertura) {
    constexpr uint32_t cigBassi = bit(17) | bit(18) | bit(23) | bit(COR) | bit(CSR) | bit(CDR);
    constexpr uint32_t cigAlti = bit(AOR - 32) | bit(ASR - 32);
    for (int i = 0; i < RIGHE_SETTIMANA; ++i) {
        if (!(tabella[i].qualificatoriBassi & bit(14))) continue;
        tabella[i].tipiBassi &= ~cigBassi;
        tabella[i].tipiAlti &= ~cigAlti;
    }
    const RigaEvento u = unione(tabella);
    if (*copertura == '1') {
        if (!conTipi(u)) return false;
        if (conUnTipo(u, {14, 15, MA1, MA2, MA4, 10, 30})) {
            Dec evento;
            for (int i = 0; i < RIGHE_SETTIMANA; ++i)
                evento += tabella[i].pagaEvento;
            *copertura = !evento.zero()
                             ? '2'
                             : fnCoperturaSettimanaFestivita(busta, settimana, *copertura, 1);
        } else if (conUnTipo(u, {28, 16, 3, MA5, MA7, 34, 35, 36, 43, 44, 45, 46, 47, 48, 49})) {
            *copertura = fnCoperturaSettimanaFestivita(busta, settimana, *copertura, 1);
        } else {
            *copertura = '2';
        }
        return true;
    }
    if (!conTipi(u)) {
        *copertura = fnCoperturaSettimanaFestivita(busta, settimana, 'X', 1);
        return *copertura != '2';
    }
    if (soloTipo(u, 14) && tabella[14].pagaGiorno == tabella[14].pagaEvento) *copertura = 'X';
    return true;
}

// 1 when the payslip's month starts on a Saturday of week `settimana` that a five-day calendar
// leaves free and (with the attendance sheet) the worker has no hours on.
bool sabatoInizioMese(const char* parametri, const char* azienda, const char* dipendente,
                      const char* busta, int settimana) {
    const int anno = pds::intero(busta, pds::buste::BU_ANNO),
              mese = pds::intero(busta, pds::buste::BU_MESE);
    if (mese < 1 || mese > 12) return false;
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    char data[4];
    core::salvaInt32(data, primo);
    if (core::giornoSettimana(primo) != SABATO || fnProgressivoSettimana(data) != settimana)
        return false;
    const int codiceDipendente = pds::intero(busta, pds::buste::BU_DIPENDENTE);
    if (fnIsGiornoFestivoCalendario(
            azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, anno, mese), anno, mese,
            codiceDipendente) != 1)
        return false;
    return *pds::posto(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S' ||
           fnPresenzaConOre(-1, -1, aziendaParametri(parametri), codiceDipendente, data) != 1;
}

// Kinds of the rows added up as one 64-bit set: each row holds at most its own kind, so the sum
// is the week's kinds.
uint64_t sommaTipi(const RigaEvento* tabella) {
    uint64_t somma = 0;
    for (int i = 0; i < RIGHE_SETTIMANA; ++i)
        somma += tabella[i].tipiBassi | (static_cast<uint64_t>(tabella[i].tipiAlti) << 32);
    return somma;
}

constexpr uint64_t bit64(int n) {
    return uint64_t{1} << n;
}

// The CIG and solidarity kinds whose week, alone, takes its coverage from the attendance sheet:
// "CGO", "CGS", "SOL", "CGD", "COR", "CSR", "CDR", "SLR", "AOR", "ASR".
bool soloTipoCigFondo(uint64_t tipi) {
    for (int t : {17, 18, 21, 23, COR, CSR, CDR, SLR, AOR, ASR})
        if (tipi == bit64(t)) return true;
    return false;
}

bool conorCategoria4(const RigaEvento& r) {
    const uint32_t tb = r.tipiBassi, ta = r.tipiAlti, qb = r.qualificatoriBassi,
                   qa = r.qualificatoriAlti;
    return fnIsConorS123Categoria4(tb, ta, qb, qa) == 1 ||
           fnIsConorS124Categoria4(tb, ta, qb, qa) == 1 ||
           fnIsConorS125Categoria4(tb, ta, qb, qa) == 1 ||
           fnIsConorS126Categoria4(tb, ta, qb, qa) == 1;
}

// The employee's attendance shows hours on the day (attendance option only).
bool presenzaConOre(const char* parametri, const char* azienda, const char* busta,
                    const char* data) {
    return *pds::posto(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
           fnPresenzaConOre(-1, -1, aziendaParametri(parametri),
                            pds::intero(busta, pds::buste::BU_DIPENDENTE), data) == 1;
}

// Everything the day record of the daily calendar needs besides the week itself.
struct DatiGiorno {
    const char* parametri;
    const char* azienda;
    const char* dipendente;
    const char* busta;
    const char* nuovoConguaglio;
    const char* mtele;
    const char* record;
    const char* classiGiorno;
    const char* data;
    bool dal2017;
};

// The day's coverage in the daily calendar: a kind 'A' payslip with no base payslip of the month
// in the company marks the day not worked, blank after an end of employment before the
// declaration month; otherwise Sundays and the days off by the worker's calendar without
// attendance hours are '0', every other day takes the week's coverage.
char coperturaGiorno(const DatiGiorno& d, char copertura, char* giorno) {
    if (*pds::posto(d.busta, pds::buste::BU_GENERE) == 'A' &&
        fnEsisteBustaBaseAzienda(d.busta, aziendaParametri(d.parametri)) == 0) {
        pds::setTesto(giorno, pds::tele_cg::TCGLAV, "N");
        return fnIsDataCessazioneAnteriorePeriodo(d.parametri, d.dipendente) == 1 ? ' ' : '0';
    }
    const int32_t numero = core::caricaInt32(d.data);
    const int indice = fnIndiceGiornoFinestra(d.parametri, numero);
    const char classe =
        indice >= 0 && indice < LUNGHEZZA_CLASSI_GIORNO ? d.classiGiorno[indice] : ' ';
    const bool ore = presenzaConOre(d.parametri, d.azienda, d.busta, d.data);
    if (core::giornoSettimana(numero) == DOMENICA) return classe != 'E' && ore ? copertura : '0';
    const bool orarioProprio =
        *pds::posto(d.nuovoConguaglio, pds::abuste::AB_TIPO_PART_TIME) == 'V' ||
        *pds::posto(d.dipendente, pds::dip::DIP_ORE_DICHIARATE) == 'S' ||
        *pds::posto(d.dipendente, pds::dip::DIP_1831) == 'S';
    if (ore) return copertura;
    if (classe == 'Z' || (classe == 'L' && orarioProprio) ||
        (classe == 'F' && orarioProprio &&
         fnIsDipendenteTipo3OltreSoglia(d.dipendente, d.busta) != 1))
        return '0';
    return copertura;
}

// Codes whose hours the daily calendar shows only for a worker of type 'C'.
bool oreSoloTipoC(const char* codice) {
    for (const char* c :
         {"MA0", "MB0", "MB1", "MV2", "MV3", "MV4", "MV9", "MZ0", "MZ1", "MZ2", "MZ5"})
        if (std::memcmp(codice, c, 3) == 0) return true;
    return false;
}

// Writes the week's day into the worker's daily calendar (tele_cg): the day, its weekday name,
// its coverage and the events of the week's rows with a difference of pay, up to three. Left out
// when the blank record or the archive cannot be had.
void scriviGiornoCalendario(const DatiGiorno& d, char copertura, const RigaEvento* tabella,
                            const TabellaCodici& codici) {
    namespace cg = pds::tele_cg;
    std::vector<char> giorno(cg::LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(giorno.data(), cg::LUNGHEZZA_RECORD,
                                                   cg::tracciato.numeroLayout) != 0)
        return;
    const std::string percorso = percorsoArchivioLav(aziendaParametri(d.parametri), "tele_cg");
    const int fd = isam::isamoo(percorso.c_str(), 'u', 'a');
    if (fd < 0) return;
    const char tipoRecord = pds::testo(d.record, pds::tele_r::TRTR_PER)[0];
    const char genere = pds::testo(d.record, pds::tele_r::TRTR_PER)[1];
    const core::DataCivile data = core::dataDaNumero(core::caricaInt32(d.data));
    fnLeggiRecordGiornoTeleCg(fd, giorno.data(), d.record, data.giorno,
                              tipoRecord == 'U' ? 'U' : 'A');
    pds::setIntero(giorno.data(), cg::TCGANNORIF, data.anno);
    pds::setIntero(giorno.data(), cg::TCGMESERIF, data.mese);
    char dataGiorno[4];
    fnNomeGiornoSettimana(data.anno, data.mese, data.giorno, dataGiorno,
                          pds::posto(giorno.data(), cg::TCGNOMEGIORNO),
                          cg::TCGNOMEGIORNO.lunghezza);
    if (!(tipoRecord == 'C' && copertura == 'X')) {
        const char nuova = coperturaGiorno(d, copertura, giorno.data());
        char& attuale = *pds::posto(giorno, cg::TCGTIPCOP);
        if (attuale == ' ' || attuale == '\0' || attuale == nuova || genere == 'P' ||
            (attuale == 'X' && nuova != 'X'))
            attuale = nuova;
    }
    const bool tipoC = (pds::inizia(d.record, pds::tele_r::TR_TIPO, "RP")
                            ? *pds::posto(d.record, pds::tele_r::TR_TIPO_LAVORATORE)
                            : *pds::posto(d.mtele, pds::mtele::MT_211)) == 'C';
    for (int i = 0; tabella != nullptr && i < RIGHE_SETTIMANA; ++i) {
        const RigaEvento& r = tabella[i];
        if (!conTipi(r) || (r.qualificatoriBassi & (bit(1) | bit(5) | bit(7))) ||
            conorCategoria4(r) || soloTipo(r, DOM) || soloTipo(r, PNR) || copertura == 'X')
            continue;
        if ((r.pagaGiorno - r.pagaEvento).zero() && !tipoMB(r)) continue;
        if (tipoRecord == 'U' && !(r.qualificatoriBassi & bit(2))) continue;
        const char* codice = codici.codice(i);
        if (d.dal2017 && soloTipo(r, SLR) && (r.qualificatoriBassi & bit(8))) codice = "CSR";
        const int k = fnPosizioneEventoGiorno(giorno.data(), codice);
        if (k >= cg::NUMERO_EVENTI) continue;
        char* g = giorno.data();
        std::memcpy(pds::posto(g, cg::TCGEVECOD, k), codice, cg::TCGEVECOD.lunghezza);
        if (!oreSoloTipoC(codice) || tipoC)
            pds::setDec(g, cg::TCGEVEORE, r.oreEvento * Dec::daIntero(100), k);
        *pds::posto(g, cg::TCGEVETIP, k) = r.tipoIdentificativo;
        std::memcpy(pds::posto(g, cg::TCGEVEID, k), r.identificativo, LUNGHEZZA_IDENTIFICATIVO);
        if ((std::memcmp(codice, "MV4", 3) == 0 || std::memcmp(codice, "MV5", 3) == 0) &&
            vuoto(r.identificativo, LUNGHEZZA_IDENTIFICATIVO)) {
            namespace dp = pds::dip;
            const DatiLavoratoreLista lavoratore{
                pds::intero(d.dipendente, dp::DIP_NUMERO),
                pds::posto(d.dipendente, dp::DIP_CODICE_LAVORATORE),
                pds::posto(d.dipendente, dp::DIP_COGNOME), pds::posto(d.dipendente, dp::DIP_NOME)};
            fnScriviLavTmp(&lavoratore, LISTA_MALATTIA_SENZA_CERTIFICATO);
        }
    }
    fnScriviRecord(fd, giorno.data(), percorso.c_str());
    isam::isamcl(fd);
}

}  // namespace

int fnCompilaSettimana(const char* parametri, const char* azienda, const char* dipendente,
                       const char* busta, const char* /*altriDati*/, const char* voci,
                       const char* nuovoConguaglio, const char* mtele, char* record, char* testata,
                       const char* classiGiorno, const char* dataSettimana, int settimana,
                       RigaEvento* tabella, int eventiCig) {
    const char tipoRecord = pds::testo(record, pds::tele_r::TRTR_PER)[0];
    const char generePeriodo = pds::testo(record, pds::tele_r::TRTR_PER)[1];
    const bool dal2017 = annoParametri(parametri) * 100 + meseParametri(parametri) >= 201703;
    const bool sportSpettacolo =
        annoParametri(parametri) >= 2015 && fnIsTipoLavoratoreSportSpettacolo(mtele) == 1;
    const bool opzionePresenze =
        *pds::posto(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';

    TabellaCodici codici;
    if (tabella != nullptr)
        sostituzioniCodici(codici, unione(tabella), parametri, azienda, busta);
    else if (tipoRecord == 'U')
        return SETTIMANA_SENZA_DATI;

    char copertura = tabella != nullptr ? coperturaPaga(tabella) : 'X';

    // With the attendance sheet, a week without attendance hours has nothing to declare.
    if (opzionePresenze && (*pds::posto(dipendente, pds::dip::DIP_ORE_DICHIARATE) == 'S' ||
                            *pds::posto(dipendente, pds::dip::DIP_1831) == 'S')) {
        int anno = pds::intero(busta, pds::buste::BU_ANNO),
            mese = pds::intero(busta, pds::buste::BU_MESE);
        if (*pds::posto(azienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'S' && --mese == 0) {
            mese = 12;
            --anno;
        }
        if (fnIsSettimanaSenzaPresenze(settimana, anno, mese,
                                       pds::intero(busta, pds::buste::BU_DIPENDENTE)) == 1)
            return SETTIMANA_SENZA_DATI;
    }

    RigaEvento tutti = tabella != nullptr ? unione(tabella) : RigaEvento{};

    // A week of one CIG or solidarity kind alone takes its coverage from the attendance sheet.
    if (!sportSpettacolo && tabella != nullptr && opzionePresenze) {
        const uint64_t tipi = sommaTipi(tabella);
        if (tipi != 0 && !(tutti.qualificatoriBassi & bit(0)) && soloTipoCigFondo(tipi)) {
            if (tutti.qualificatoriAlti & bit(12))
                sbCoperturaSettimanaCigQualificata(&copertura, record, busta, settimana, tipi,
                                                   dataSettimana);
            else
                sbCoperturaSettimanaDaPresenze(&copertura, record, busta, settimana,
                                               static_cast<uint32_t>(tipi),
                                               static_cast<uint32_t>(tipi >> 32), dataSettimana);
        }
    }

    if (!(tutti.qualificatoriBassi & bit(14))) {
        copertura =
            fnCoperturaSospensione(azienda, parametri, dipendente, busta, settimana, copertura);
        copertura = fnCoperturaZeroSenzaRetribuzione(dipendente, busta, copertura);
    }

    // A week made only of CIG days is declared by the CIG events themselves.
    if (eventiCig != 0 && tipoRecord != 'C' &&
        fnIsSettimanaSoloCig(parametri, azienda, dipendente, busta, settimana, classiGiorno, voci,
                             record) == 1 &&
        (tabella == nullptr || sommaTipi(tabella) == 0))
        return SETTIMANA_SENZA_DATI;

    if ((tutti.qualificatoriBassi & bit(14)) && tipoRecord != 'U' &&
        (copertura == '1' || copertura == '2') && tabella != nullptr && conTipi(tutti)) {
        if (!affinaCopertura(tabella, busta, settimana, &copertura)) return SETTIMANA_DA_TOGLIERE;
    }

    // Leave and Covid weeks; then the weeks of a part-time worker without work.
    if (tabella != nullptr &&
        fnCoperturaSettimanaPermessi(tabella, record, busta, settimana, &copertura, dataSettimana,
                                     sportSpettacolo ? 1 : 0) == 1)
        return SETTIMANA_SENZA_DATI;
    if (!sportSpettacolo && copertura == 'X') {
        const char partTime =
            fnCodificaTipoRapportoPT_FT(busta, dipendente, aziendaParametri(parametri));
        if ((partTime == 'V' || partTime == 'M') &&
            fnPeriodoDaPersonalizzazioneStudio(parametri) == 1) {
            int esito = 0;
            sbVerificaSettimanaEventiPresenze(aziendaParametri(parametri), busta, nullptr,
                                              settimana, &copertura, &esito);
            if (esito == 1) return SETTIMANA_SENZA_DATI;
        }
    }

    if (copertura == 'X' && sabatoInizioMese(parametri, azienda, dipendente, busta, settimana))
        copertura = '0';

    if (sportSpettacolo && core::caricaInt32(dataSettimana) > 0) {
        const DatiGiorno dati{parametri, azienda, dipendente,   busta,         nuovoConguaglio,
                              mtele,     record,  classiGiorno, dataSettimana, dal2017};
        scriviGiornoCalendario(dati, copertura, tabella, codici);
    }

    const int n = gruppoSettimana(record, settimana);
    if (n < 0) return SETTIMANA_COMPILATA;
    if (!(tipoRecord == 'C' && copertura == 'X')) {
        pds::setIntero(record, pds::tele_r::TR_SETTIMANA_NUMERO, settimana, n);
        impostaCopertura(record, n, generePeriodo, copertura);
    }
    if (tabella == nullptr) return SETTIMANA_COMPILATA;

    char* elenco = testata != nullptr ? testata : record;
    for (int i = 0; i < RIGHE_SETTIMANA; ++i) {
        const RigaEvento& r = tabella[i];
        if (!conTipi(r) || conorCategoria4(r) || soloTipo(r, DOM) || soloTipo(r, PNR)) continue;
        pds::setTesto(record, pds::tele_r::TR_834, "N");
        Dec z = r.pagaGiorno - r.pagaEvento;
        if (soloTipo(r, MC1) && (copertura == '1' || copertura == '2'))
            z = limitaMC1(record, azienda, dipendente, busta, r, copertura, z);
        const char* codice = codici.codice(i);
        if (dal2017 && soloTipo(r, SLR) && (r.qualificatoriBassi & bit(8)))
            codice = (r.qualificatoriBassi & bit(1)) ? "CSR" : "CGS";
        const bool conDifferenza = !z.zero() || tipoMB(r);
        if (copertura != 'X' && conDifferenza)
            inserisciCodiceGruppo(record, n, tipoRecord == 'C', codice);
        if (conDifferenza) accreditaRiga(elenco, r, codice, z);
    }
    return SETTIMANA_COMPILATA;
}

}  // namespace kal::filing
