/*
 * Answers whether an employee's day holds an event of one requested class, and turns a day's class
 * bits into its three-letter code. Both rest on one table of 64 classes, in which the position of
 * an entry is its bit number across the low and high words. For the first question the day's
 * attendance record is read, and each of its event slots is tested by its marker and then, if that
 * fails, by the definition of the event's pay item. The variant by person finds the employee
 * records for a tax code and runs the same test on those employed that day. Hours of matching
 * slots are added to a total owned by the caller.
 */
#include "filing_engine/calendar/classi_evento_giorno.hpp"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/calendar/classe_evento_causale.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ca = pds::causa;
namespace pr = pds::pres;
namespace dp = pds::dip;

constexpr int SLOT_PRESENZE = 5;
constexpr int CODICE_TABELLA_CAUSALI = 32;
// End of employment in the employee master; no date while employed.

enum class Gruppo { Nessuno, CigO, CigS, CigD };

// The test of one class: the attendance kinds that pass it, the pay-item classes that pass it
// and the extra condition on the item's reference code or kind character.
enum class Condizione { Nessuna, NonCategoria4, Categoria4, NonL074L075, L074, L075, Covid };

using Nomi = std::array<std::string_view, 6>;

// An entry with no names and no group matches nothing, which is how the unused bits behave. An
// entry whose `codice` is null must stay out of ORDINE_CODICI, since the code is copied from there
// without a null test.
struct Classe {
    Nomi presenze;
    Nomi causali;
    Condizione condizione = Condizione::Nessuna;
    Gruppo gruppo = Gruppo::Nessuno;
    const char* codice = nullptr;  // daily event code, none when null
};

// Lists shorter than six names are padded with empty views, which unaDelle skips.
constexpr Nomi MINORI = {"FIMIN1", "FIMIN2", "FIMIN3", "ASMIN1", "ASMIN2", "ASMIN3"};
constexpr Nomi OTTO = {"FIOTT1", "FIOTT2", "FIOTT3", "ASOTT1", "ASOTT2", "ASOTT3"};
constexpr Nomi SOLIDARIETA = {"SOLID1", "SOLID2", "SOLID3", "SOLFIG", "OREPER", "OREPPT"};
constexpr Nomi HANDICAP = {"FAHAN1", "FAHAN2", "HANDIC"};
constexpr Nomi CONGEDO = {"CONOR"};

// Bit n of the low word is class n, bit n of the high word class 32 + n.
const Classe CLASSI[64] = {
    /* 0 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MA0"},
    /* 1 */ {{"MAO"}, {}, Condizione::Nessuna, Gruppo::Nessuno, "MA1"},
    /* 2 */ {{"MAF"}, {}, Condizione::Nessuna, Gruppo::Nessuno, "MA2"},
    /* 3 */ {{}, MINORI, Condizione::Nessuna, Gruppo::Nessuno, "MA3"},
    /* 4 */ {{"MAF"}, {}, Condizione::Nessuna, Gruppo::Nessuno, "MA4"},
    /* 5 */ {{}, {"FAHAN2"}, Condizione::NonL074L075, Gruppo::Nessuno, "MA5"},
    /* 6 */ {{}, {"HANDIC"}, Condizione::NonL074L075, Gruppo::Nessuno, "MA6"},
    /* 7 */ {{}, {"FAHAN1"}, Condizione::NonL074L075, Gruppo::Nessuno, "MA7"},
    /* 8 */ {{}, CONGEDO, Condizione::Categoria4, Gruppo::Nessuno, "MB0"},
    /* 9 */ {{}, {"ALCIN"}, Condizione::Nessuna, Gruppo::Nessuno, "MB1"},
    /* 10 */ {{"MAF"}, {"CP35C2"}},
    /* 11 */ {{}, {"FIHAN1"}, Condizione::Nessuna, Gruppo::Nessuno, "MB3"},
    /* 12 */ {{}, OTTO, Condizione::Nessuna, Gruppo::Nessuno, "MB4"},
    /* 13 */ {{}, {"ASHAND"}, Condizione::Nessuna, Gruppo::Nessuno, "MB5"},
    /* 14 */ {{"MAL", "RIC", "RIS", "RIE", "MAS", "EMO"}, {}},
    /* 15 */ {{"INF", "RIN", "MAP"}, {}},
    /* 16 */ {{}, {"DOSAN"}},
    /* 17 */ {{}, {}, Condizione::Nessuna, Gruppo::CigO, "CGO"},
    /* 18 */ {{}, {}, Condizione::Nessuna, Gruppo::CigS, "CGS"},
    /* 19 */ {},
    /* 20 */ {{}, {"PERNOR", "ASSING", "ASSCI", "ASALT1", "ASALT2", "SCIOED"}, Condizione::Covid},
    /* 21 */ {{}, SOLIDARIETA, Condizione::Nessuna, Gruppo::Nessuno, "SOL"},
    /* 22 */ {{}, {"CON151"}, Condizione::Nessuna, Gruppo::Nessuno, "MC1"},
    /* 23 */ {{}, {}, Condizione::Nessuna, Gruppo::CigD, "CGD"},
    /* 24 */ {{}, {}, Condizione::Nessuna, Gruppo::CigO, "COR"},
    /* 25 */ {{}, {}, Condizione::Nessuna, Gruppo::CigS, "CSR"},
    /* 26 */ {{}, {}, Condizione::Nessuna, Gruppo::CigD, "CDR"},
    /* 27 */ {{}, SOLIDARIETA, Condizione::Nessuna, Gruppo::Nessuno, "SLR"},
    /* 28 */ {{}, {"CDVVGG"}, Condizione::Nessuna, Gruppo::Nessuno, "DVV"},
    /* 29 */ {{}, {"CDVVHH"}, Condizione::Nessuna, Gruppo::Nessuno, "DVO"},
    /* 30 */ {{}, {}, Condizione::Nessuna, Gruppo::Nessuno, "PAP"},
    /* 31 */ {{}, {"DOSAH"}, Condizione::Nessuna, Gruppo::Nessuno, "IDS"},
    /* 32 */ {{}, {}, Condizione::Nessuna, Gruppo::CigO, "AOR"},
    /* 33 */ {{}, {}, Condizione::Nessuna, Gruppo::CigO, "ASR"},
    /* 34 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MV2"},
    /* 35 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MV3"},
    /* 36 */ {{}, HANDICAP, Condizione::L074, Gruppo::Nessuno, "MV4"},
    /* 37 */ {{}, HANDICAP, Condizione::L075, Gruppo::Nessuno, "MV5"},
    /* 38 */ {{}, {}, Condizione::Nessuna, Gruppo::Nessuno, "MV6"},
    /* 39 */ {{}, {}, Condizione::Nessuna, Gruppo::Nessuno, "MV7"},
    /* 40 */ {{}, {}, Condizione::Nessuna, Gruppo::Nessuno, "MV8"},
    /* 41 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MV0"},
    /* 42 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MV1"},
    /* 43 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MV9"},
    /* 44 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MZ0"},
    /* 45 */ {{}, CONGEDO, Condizione::NonCategoria4, Gruppo::Nessuno, "MZ1"},
    /* 46 */ {{}, CONGEDO, Condizione::Nessuna, Gruppo::Nessuno, "MZ2"},
    /* 47 */ {{}, CONGEDO, Condizione::Nessuna, Gruppo::Nessuno, "MZ3"},
    /* 48 */ {{}, CONGEDO, Condizione::Nessuna, Gruppo::Nessuno, "MZ5"},
    /* 49 */ {{}, CONGEDO, Condizione::Nessuna, Gruppo::Nessuno, "MZ6"},
};

// The order in which the daily calendar looks for the code of a day's classes.
constexpr int ORDINE_CODICI[] = {0,  8,  17, 18, 23, 21, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                                 48, 49, 2,  3,  4,  5,  6,  7,  11, 12, 13, 22, 1,  9};
// The 44 entries are exactly the classes that have a code, each listed once. A new code in the
// table needs a place in this order too, or the daily calendar will not find it; the assertion
// checks the length, not the contents.
static_assert(std::size(ORDINE_CODICI) == 44);

// Indexed by the value of Gruppo, so the rows must follow the order of the enumeration; the empty
// first row stands for Nessuno. "ASSCI" belongs to all three groups.
constexpr Nomi PERSONALIZZAZIONI_CIG[] = {{},
                                          {"CIGOR", "CIGOS", "CIGFI", "ASSCI"},
                                          {"CIGSS", "CIGST", "CGSFI", "ASSCI"},
                                          {"CIGDE", "CGDFI", "ASSCI"}};

// The class asked for: its number 0 to 63, -1 unless exactly one bit of one word is set.
int classeRichiesta(uint32_t bassi, uint32_t alti) {
    // Bits in both words, no bits at all or several bits in one word give -1, and the day test
    // then matches no slot. For example low 0 and high 0x4 give 2 + 32 = 34, the class with code
    // "MV2".
    if (bassi != 0 && alti != 0) return -1;
    const uint32_t parola = bassi != 0 ? bassi : alti;
    if (std::popcount(parola) != 1) return -1;
    return std::countr_zero(parola) + (bassi != 0 ? 0 : 32);
}

// Six-letter names are compared whole, five-letter ones on the first five characters.
bool unaDelle(std::string_view personalizzazione, const Nomi& nomi) {
    // The test for empty names is essential: a prefix of length zero equals an empty name, so the
    // padding would otherwise match every class.
    for (std::string_view n : nomi)
        if (!n.empty() && personalizzazione.substr(0, n.size()) == n) return true;
    return false;
}

bool condizioneSoddisfatta(Condizione condizione, const char* causa) {
    const std::string_view codice(pds::posto(causa, ca::CA_CODICE_DM10), 4);
    const char categoria = pds::lettera(causa, ca::CA_CATEGORIA);
    switch (condizione) {
        case Condizione::Nessuna:
            return true;
        case Condizione::NonCategoria4:
            return categoria != '4';
        case Condizione::Categoria4:
            return categoria == '4';
        case Condizione::NonL074L075:
            return codice != "L074" && codice != "L075";
        case Condizione::L074:
            return codice == "L074";
        case Condizione::L075:
            return codice == "L075";
        // Nothing more to check: causalePassa has already accepted the Covid leaves by then, and
        // the classes listed for this entry pass whatever their code or category.
        case Condizione::Covid:
            return true;
    }
    return false;
}

// The pay-item test of one slot: the event's pay item `causale` with its definition `causa`.
bool causalePassa(int numero, int causale, const char* causa, const char* eventoCig) {
    // `numero` indexes the table directly, so it must be 0 to 63; the caller excludes the -1 of
    // classeRichiesta.
    const Classe& c = CLASSI[numero];
    const std::string_view personalizzazione(pds::posto(causa, ca::CA_CLASSE), 6);
    // The wage-supplement classes have no names of their own in the table. Without an authorised
    // event the group's list of classes decides; with one, the item must be of class "ASSCI" or be
    // the very pay item recorded in the event, and the group no longer matters.
    if (c.gruppo != Gruppo::Nessuno) {
        if (eventoCig == nullptr)
            return unaDelle(personalizzazione, PERSONALIZZAZIONI_CIG[static_cast<int>(c.gruppo)]);
        return personalizzazione.substr(0, 5) == "ASSCI" ||
               causale == pds::intero(eventoCig, pds::evcigbs::EB_CAUSALE);
    }
    // Has to come before the name test, because "CONOR" is not among the names of the Covid class
    // and its leaves would be refused there.
    if (c.condizione == Condizione::Covid && fnIsConorCovid(causa) == 1) return true;
    return unaDelle(personalizzazione, c.causali) && condizioneSoddisfatta(c.condizione, causa);
}

bool presenzaPassa(int numero, uint32_t alti, std::string_view tipo) {
    // Attendance kinds appear only in entries 0 to 15, so high-word classes and later low bits go
    // straight to the pay-item test.
    if (alti != 0 || numero > 15) return false;
    for (std::string_view t : CLASSI[numero].presenze)
        if (!t.empty() && tipo == t) return true;
    return false;
}

// Both the hiring day and the last day count as employed; a termination date of 0 means that the
// employment is still open.
bool inForza(const char* dipendente, int32_t giorno) {
    const int32_t assunzione = pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE);
    const int32_t cessazione = pds::data(dipendente, pds::dip::DIP_DATA_CESSAZIONE);
    return assunzione <= giorno && (cessazione == 0 || giorno <= cessazione);
}

}  // namespace

// Returns 1 as soon as one slot qualifies but still visits the others for their hours. A 0 also
// covers an attendance archive that cannot be opened and a day without a record. `data` points to
// a day number in 4 bytes, and `ore`, if given, must already hold a valid 7-byte decimal, because
// it is added to and never cleared here.
int fnGiornoHaClasseEvento(int dipendente, const char* data, uint32_t bassi, uint32_t alti,
                           char* ore, const char* eventoCig) {
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return 0;
    // The day number is split into year, month and day because the attendance record is keyed on
    // them, together with the type "A" and the employee number.
    const core::DataCivile giorno = core::dataDaNumero(core::caricaInt32(data));
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r.data(), pr::PR_ANNO, giorno.anno);
    pds::setIntero(r.data(), pr::PR_MESE, giorno.mese);
    pds::setIntero(r.data(), pr::PR_GIORNO, giorno.giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
    if (presenze.leggiEsatto(r) != 0) return 0;

    const int numero = classeRichiesta(bassi, alti);
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    const int archivioEventi = eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI;
    int esito = 0;
    for (int s = 0; s < SLOT_PRESENZE; ++s) {
        // Declared inside the loop so that each slot starts from a zeroed buffer and nothing of
        // the previous event remains.
        char evento[LUNGHEZZA_EVENTO] = {};
        const int codiceEvento = pds::intero(r.data(), pr::PR_EVENTO, s);
        if (fnLeggiEvento(codiceEvento, archivioEventi, evento) != 1) continue;
        // The marker stored in the attendance record is tried first, since it needs no further
        // reading; the definition is fetched only if it does not pass.
        bool passa = numero >= 0 &&
                     presenzaPassa(numero, alti, pds::testo(r.data(), pr::PR_MARCA_EVENTO, s));
        if (!passa && numero >= 0) {
            const int causale = pds::intero(evento, pds::eventi::EV_CAUSALE);
            std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), ' ');
            // An event without a pay item, or one whose definition cannot be read, is skipped and
            // leaves the result of the other slots untouched.
            if (causale == 0 ||
                labor::svc4::LeggiArchivioLire_Euro(causale, 0, CODICE_TABELLA_CAUSALI,
                                                    "/usr/pag/base/causa", causa.data(), 1) != 1)
                continue;
            passa = causalePassa(numero, causale, causa.data(), eventoCig);
        }
        if (!passa) continue;
        if (ore != nullptr)
            (core::Dec::carica(ore, 7) + pds::dec(r.data(), pr::PR_ORE_EVENTO, s)).salva(ore, 7);
        esito = 1;
    }
    return esito;
}

// Works across all employee numbers that the person has in the company that year. Returns -1,
// after showing the error, only when the employee archive cannot be opened.
int fnGiornoHaClasseEventoPersona(int azienda, const char* codiceFiscale, const char* data,
                                  uint32_t bassi, uint32_t alti, char* ore) {
    // The company number is padded to four digits: 12 gives "/usr/pag/0012/dip".
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dip", azienda);
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(),
                             percorso.c_str());
        return -1;
    }
    const int32_t giorno = core::caricaInt32(data);
    const int anno = core::dataDaNumero(giorno).anno;
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), 0);
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    pds::setIntero(r.data(), dp::DIP_ANNO, anno);
    // Copies the full width of the field, so `codiceFiscale` must supply that many characters; a
    // shorter string would be read past its end.
    std::memcpy(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codiceFiscale,
                dp::DIP_CODICE_LAVORATORE.lunghezza);
    // The records of the person's tax code and year, whatever their employee number.
    int esito = 0;
    // The key must be selected before the first read, as the loop depends on records of one person
    // and year following each other.
    if (dip.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return 0;
    for (int rc = dip.leggiDaChiave(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
        // The read can land on or run into another person's records, so type, year and tax code
        // are compared each time and the first difference ends the scan.
        if (pds::lettera(r, dp::DIP_TIPO) != 'A' || pds::intero(r.data(), dp::DIP_ANNO) != anno ||
            std::memcmp(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codiceFiscale,
                        dp::DIP_CODICE_LAVORATORE.lunghezza) != 0)
            break;
        // Only this record is passed over, because another employment of the same person may cover
        // the day.
        if (!inForza(r.data(), giorno)) continue;
        // No authorised event is passed, so wage-supplement classes are judged by the class names
        // of their group. Hours from several employments add up in the same `ore`.
        esito = fnGiornoHaClasseEvento(pds::intero(r.data(), dp::DIP_NUMERO), data, bassi, alti,
                                       ore, nullptr);
    }
    return esito;
}

// The position in ORDINE_CODICI decides between several classes, not the bit number: low 0x20004
// holds classes 2 and 17 and gives "CGO", because 17 is listed earlier.
int fnCodiceEventoGiornaliero(uint32_t bassi, uint32_t alti, char* codice) {
    // Blanks the code first, so that a day without a coded class leaves spaces behind along with
    // the 0.
    std::memset(codice, ' ', LUNGHEZZA_CODICE_EVENTO_GIORNALIERO);
    for (int numero : ORDINE_CODICI) {
        const uint32_t parola = numero < 32 ? bassi : alti;
        // The remainder brings high-word classes back to a bit of their own word: class 34 tests
        // bit 2 of `alti`.
        if ((parola & (1u << (numero % 32))) == 0) continue;
        std::memcpy(codice, CLASSI[numero].codice, LUNGHEZZA_CODICE_EVENTO_GIORNALIERO);
        return 1;
    }
    return 0;
}

// The two masks repeat the table entries that have a wage-supplement group: 17, 18 and 23 to 26 in
// the low word, 32 and 33 in the high one. A class added to a group in the table must be added
// here too. Unlike the day test, this accepts any mix of bits, and one match is enough.
int fnIsClasseEventoCIG(uint32_t bassi, uint32_t alti) {
    constexpr uint32_t CIG_BASSI =
        (1u << 17) | (1u << 24) | (1u << 18) | (1u << 25) | (1u << 23) | (1u << 26);
    constexpr uint32_t CIG_ALTI = (1u << 0) | (1u << 1);
    return (bassi & CIG_BASSI) != 0 || (alti & CIG_ALTI) != 0 ? 1 : 0;
}

}  // namespace kal::filing
