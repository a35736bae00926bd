/*
 * Decides how an event period marks the worker's day rows, from the kind and qualifier words and
 * the linked record; nothing is kept between calls. The weekly walk splits the options and widens
 * the period once, then for each new event day asks for the qualifier and, with a linked record,
 * copies the identifier. The averaging is separate and works on totals its caller has already
 * counted.
 */
#include "filing_engine/calendar/eventi_periodo.hpp"

#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {

namespace {

constexpr int DOMENICA = 7;
constexpr int SABATO = 6;

// A 64-bit set of kinds holding exactly the bit given (0 to 63).
bool solo(uint32_t bassi, uint32_t alti, int bit) {
    // Equality rather than a mask test: kinds 0 and 8 together (0x101) match neither.
    if (bit < 32) return alti == 0 && bassi == (1u << bit);
    return bassi == 0 && alti == (1u << (bit - 32));
}

bool soloUnoDi(uint32_t bassi, uint32_t alti, std::initializer_list<int> bit) {
    for (int b : bit)
        if (solo(bassi, alti, b)) return true;
    return false;
}

}  // namespace

OpzioniPeriodo fnOpzioniPeriodo(uint32_t qualificatoriBassi) {
    OpzioniPeriodo o;
    o.soloGiorniConClasse = (qualificatoriBassi & OPZIONE_SOLO_GIORNI_CON_CLASSE) != 0;
    o.importoOrarioBusta = (qualificatoriBassi & OPZIONE_IMPORTO_ORARIO_BUSTA) != 0;
    o.senzaImportiCalendario = (qualificatoriBassi & OPZIONE_SENZA_IMPORTI_CALENDARIO) != 0;
    // Bits 0 and 2 stay in the stored word: 0x100005 becomes 0x5.
    o.qualificatoriBassi = qualificatoriBassi & ~OPZIONE_SENZA_IMPORTI_CALENDARIO;
    return o;
}

void sbEstendiPeriodoSettimane(int32_t& inizio, int32_t& fine, int32_t assunzione) {
    // A Wednesday start with hiring on that Monday stops at the Monday; a start on or before the
    // hiring date does not move.
    while (core::giornoSettimana(inizio) != DOMENICA && inizio > assunzione)
        --inizio;
    while (core::giornoSettimana(fine) != SABATO)
        ++fine;
}

int fnQualificatoreGiornoEvento(uint32_t tipiBassi, uint32_t tipiAlti, int32_t inizio,
                                bool spettacoloSport) {
    if (spettacoloSport) return 0;
    if (soloUnoDi(tipiBassi, tipiAlti, {0, 8, 28, 29, 31})) return 1;
    // The period's start decides, not the day: a period begun on 31 July 2023 gives 0 for its
    // August days too.
    if (solo(tipiBassi, tipiAlti, 9) && inizio >= core::numeroGiorno(2023, 8, 1)) return 1;
    for (int b = 34; b <= 49; ++b)
        if (solo(tipiBassi, tipiAlti, b)) return 1;
    return 0;
}

int sbIdentificativoDaCollegato(RigaEvento& riga, const char* collegato, uint32_t tipiBassi,
                                uint32_t tipiAlti, uint32_t qualificatoriAlti) {
    const bool qualificatore44 = (qualificatoriAlti & (1u << (44 - 32))) != 0;
    char tipo = ' ';
    if (soloUnoDi(tipiBassi, tipiAlti, {17, 18, 21, 23}))
        tipo = 'A';
    else if (solo(tipiBassi, tipiAlti, 27) ||
             (!qualificatore44 && soloUnoDi(tipiBassi, tipiAlti, {24, 25, 26, 32, 33})))
        tipo = 'T';
    if (tipo == ' ') return 0;
    riga.tipoIdentificativo = tipo;
    // The 'A' text fills 15 of the 16 characters, so the blanks must go in first.
    std::memset(riga.identificativo, ' ', LUNGHEZZA_IDENTIFICATIVO);
    if (tipo == 'A')
        std::memcpy(riga.identificativo, pds::posto(collegato, pds::evcig::EC_DESCRIZIONE),
                    LUNGHEZZA_AUTORIZZAZIONE);
    else
        std::memcpy(riga.identificativo, pds::posto(collegato, pds::evcig::EC_AUTORIZZAZIONE),
                    LUNGHEZZA_IDENTIFICATIVO);
    riga.flagIdentificativo = *pds::posto(collegato, pds::evcig::EC_258);
    // The bit is added to the row's word, so the caller must store the period's qualifiers before
    // this call.
    if (*pds::posto(collegato, pds::evcig::EC_PAGAMENTO_DIRETTO) == 'S')
        riga.qualificatoriBassi |= QUALIFICATORE_AUTORIZZAZIONE;
    return 1;
}

int sbMediaGiornalieraDaConteggi(core::Dec& tariffa, core::Dec& oreEvento, int giorni,
                                 core::Dec ore, core::Dec importo) {
    if (giorni <= 0) return 1;
    const core::Dec d = core::Dec::daIntero(giorni);
    // Needs the total event hours, so it comes before their division: rate 10, 40 hours, 8 of
    // event, amount 20 and 5 days give 340 / 5 = 68, then 1.6 hours.
    tariffa = core::Dec::dividi(tariffa * (ore - oreEvento) + importo, d);
    oreEvento = core::Dec::dividi(oreEvento, d);
    return 0;
}

}  // namespace kal::filing
