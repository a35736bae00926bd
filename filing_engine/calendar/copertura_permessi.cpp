/*
 * Settles how a leave week is declared, or that it is dropped, from the kinds and qualifiers of
 * the rows of its week table. Covid leave and category-4 leave are decided by recoding the
 * coverage, after a look at the week's holidays when `flag` is 0. A leave S123 to S126 outside
 * category 4 is instead checked against the attendance hours, and only when it arrives coded '2'.
 * Weeks of other kinds pass through unchanged.
 */
#include "filing_engine/calendar/copertura_permessi.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/calendar/classe_evento_causale.hpp"
#include "filing_engine/calendar/copertura_festivita.hpp"
#include "filing_engine/calendar/giorni_settimana_mese.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::filing {

namespace {

namespace pr = pds::pres;
namespace ca = pds::causa;
using core::Dec;

constexpr int SLOT_PRESENZA = 5;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr uint64_t CONGEDO_COVID = 0x100000;

// High kinds live in the upper half of the 64-bit set, so 0x4000 becomes 0x400000000000 and cannot
// be confused with a low kind.
constexpr uint64_t alto(uint32_t b) {
    return static_cast<uint64_t>(b) << 32;
}

// The code of the category-4 leave whose high kind bit is `tipi`; null for any other set.
const char* codiceConor(uint64_t tipi) {
    // The whole set is compared, not one bit of it, so a further kind in either half gives null.
    if (tipi == alto(TIPO_ALTO_S123)) return "S123";
    if (tipi == alto(TIPO_ALTO_S124)) return "S124";
    if (tipi == alto(TIPO_ALTO_S125)) return "S125";
    if (tipi == alto(TIPO_ALTO_S126)) return "S126";
    return nullptr;
}

}  // namespace

int fnCoperturaSettimanaPermessi(const RigaEvento* tabella, const char* record, const char* busta,
                                 int settimana, char* copertura, const char* data, int flag) {
    uint64_t tipi = 0;
    uint32_t qualificatori = 0;
    for (int i = 0; i < RIGHE_SETTIMANA; ++i) {
        tipi += tabella[i].tipiBassi | alto(tabella[i].tipiAlti);
        qualificatori |= tabella[i].qualificatoriBassi;
    }
    if (tipi == 0) return 0;
    const bool conor = codiceConor(tipi) != nullptr;
    const bool categoria4 = (qualificatori & QUALIFICATORE_CATEGORIA_4) != 0;
    if (tipi == CONGEDO_COVID || (conor && categoria4)) {
        // This must run before the tests below, because a '1' raised to '2' here ends as 'X' and
        // the week is written instead of dropped.
        if (flag == 0) *copertura = fnCoperturaSettimanaFestivita(busta, settimana, *copertura, 0);
        if (*copertura == '1') {
            // With `flag` 0, a week still coded '1' is kept only for a record whose second
            // character is 'P'. On a return of 1 the coverage stays '1'.
            if (pds::testo(record, pds::tele_r::TRTR_PER)[1] != 'P' &&
                !(flag != 0 && tipi == CONGEDO_COVID))
                return 1;
            *copertura = '0';
        } else if (*copertura == '2') {
            *copertura = 'X';
        }
        return 0;
    }
    if (conor && *copertura == '2')
        sbCoperturaSettimanaConor(busta, settimana, copertura, data, static_cast<uint32_t>(tipi),
                                  static_cast<uint32_t>(tipi >> 32));
    return 0;
}

void sbCoperturaSettimanaConor(const char* busta, int settimana, char* copertura, const char* data,
                               uint32_t tipiBassi, uint32_t tipiAlti) {
    const char* codice = codiceConor(tipiBassi | alto(tipiAlti));
    if (codice == nullptr) return;
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return;
    const core::DataCivile riferimento = core::dataDaNumero(core::caricaInt32(data));
    int32_t dal = 0, al = 0;
    sbGiorniSettimanaMese(settimana, riferimento.anno, riferimento.mese, &dal, &al);
    const int dipendente = pds::intero(busta, pds::buste::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0), causa(LUNGHEZZA_CAUSA, ' ');
    Dec orePermesso, oreAltre;
    for (int32_t g = dal; g <= al; ++g) {
        if (!fnLeggiPresenzaGiorno(presenze, r, dipendente, g)) continue;
        oreAltre += pds::dec(r.data(), pr::PR_ORE);
        for (int k = 0; k < SLOT_PRESENZA; ++k) {
            // A slot whose event cannot be read adds nothing to either total, even if it carries
            // hours.
            if (fnLeggiEvento(pds::intero(r.data(), pr::PR_EVENTO, k), NESSUN_ARCHIVIO_EVENTI,
                              evento.data()) != 1)
                continue;
            const Dec ore = pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
            // The item is read first, since `causa` is reused and the comparisons must see this
            // slot's item. An item that cannot be read makes the slot's hours count as other
            // hours.
            const bool permesso =
                fnLeggiCausa(pds::intero(evento.data(), pds::eventi::EV_CAUSALE), causa.data()) ==
                    1 &&
                std::memcmp(pds::posto(causa.data(), ca::CA_CLASSE), "CONOR", 5) == 0 &&
                std::memcmp(pds::posto(causa.data(), ca::CA_CODICE_DM10), codice, 4) == 0;
            (permesso ? orePermesso : oreAltre) += ore;
        }
    }
    // Three days with 8 leave hours each and nothing else give '1'; 2 hours of another event in
    // the same week leave the coverage as it was.
    if (!orePermesso.zero() && oreAltre.zero()) *copertura = '1';
}

}  // namespace kal::filing
