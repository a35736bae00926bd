#include "filing_engine/calendar/righe_eventi.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
constexpr int LUNGHEZZA_BUSTA = 2048;
constexpr int PROFONDITA_MASSIMA = 6;
}  // namespace

// A cleared row is all zero bytes (amounts, bit sets, counter and identifier) but for its three
// blank letters.
static_assert(std::is_trivially_copyable_v<RigaEvento>);

namespace {

// The cleared rows, as a free day and as a day out of the relationship; static, so their
// padding is zero bytes too. The second is the first's bytes but for its state, so that a row
// of a calendar changes from one to the other by its state alone.
const RigaEvento& rigaVuota() {
    static const RigaEvento vuota{};
    return vuota;
}
const RigaEvento& rigaNonInForza() {
    static RigaEvento fuori;
    static const bool pronta = [] {
        std::memcpy(static_cast<void*>(&fuori), &rigaVuota(), sizeof(RigaEvento));
        fuori.stato = GIORNO_NON_IN_FORZA;
        return true;
    }();
    (void)pronta;
    return fuori;
}

// Sixteen bytes compared at a time: a row is eight of them.
using Blocco = uint64_t __attribute__((vector_size(16)));
static_assert(sizeof(RigaEvento) % sizeof(Blocco) == 0);
static_assert(sizeof(RigaEvento) == 128);

bool stessiByte(const RigaEvento& a, const RigaEvento& b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    Blocco diversi{};
#pragma GCC unroll 16
    for (std::size_t i = 0; i < sizeof(RigaEvento); i += sizeof(Blocco)) {
        Blocco x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        diversi |= x ^ y;
    }
    return (diversi[0] | diversi[1]) == 0;
}

// The work areas are thousands of rows long and are made again for every payslip, mostly as
// they already stand: a row is written, whole, only when one of its bytes differs from the
// model, so that the rows left as they were stay clean in the cache.
void rendiComeModello(RigaEvento& riga, const RigaEvento& modello) {
    if (!stessiByte(riga, modello)) std::memcpy(&riga, &modello, sizeof(RigaEvento));
}

// Rows of one model side by side, copied byte for byte from it. A range of rows is compared
// with them a block at a time (the library's comparison reads wider words than a row's); only
// a block that differs is walked row by row, and there only the rows that differ are written.
constexpr int RIGHE_BLOCCO = 16;
using BloccoModello = std::array<RigaEvento, RIGHE_BLOCCO>;

// Fills the block in place, every byte of each row from the model (no copy of the block
// afterwards, which need not carry the padding).
bool riempiBlocco(BloccoModello& blocco, const RigaEvento& modello) {
    for (RigaEvento& r : blocco)
        std::memcpy(static_cast<void*>(&r), &modello, sizeof(RigaEvento));
    return true;
}
const BloccoModello& bloccoVuoto() {
    static BloccoModello blocco;
    static const bool pieno = riempiBlocco(blocco, rigaVuota());
    (void)pieno;
    return blocco;
}
const BloccoModello& bloccoNonInForza() {
    static BloccoModello blocco;
    static const bool pieno = riempiBlocco(blocco, rigaNonInForza());
    (void)pieno;
    return blocco;
}

// Makes the rows from `da` to `a` (excluded) as the model of `blocco`.
void rendiIntervalloComeModello(RigaEvento* righe, int da, int a, const BloccoModello& blocco) {
    for (int k = da; k < a; k += RIGHE_BLOCCO) {
        const int n = std::min(RIGHE_BLOCCO, a - k);
        if (std::memcmp(righe + k, blocco.data(),
                        static_cast<std::size_t>(n) * sizeof(RigaEvento)) == 0)
            continue;
        for (int j = k; j < k + n; ++j)
            rendiComeModello(righe[j], blocco[0]);
    }
}

// The rows out of the relationship as two ranges that do not overlap: 1 to the first value,
// and from the second to GIORNI_FINESTRA.
std::pair<int, int> intervalli(const LimitiCalendarioMese& limiti) {
    const int finePrima = std::clamp(limiti.ultimaPrimaAssunzione, 0, GIORNI_FINESTRA);
    return {finePrima, std::clamp(limiti.primaDopoFine, finePrima + 1, GIORNI_FINESTRA + 1)};
}

}  // namespace

void sbAzzeraRigheEventi(RigaEvento* righe, int numero) {
    if (numero > 0) rendiIntervalloComeModello(righe, 0, numero, bloccoVuoto());
}

void sbRigheCalendarioMese(RigaEvento* righe, const LimitiCalendarioMese& limiti) {
    // Row 0 and the days in the relationship are free, the rows of the two marked ranges out of
    // the relationship: the rows are walked range by range, each with its model.
    const auto [finePrima, inizioDopo] = intervalli(limiti);
    rendiComeModello(righe[0], rigaVuota());
    rendiIntervalloComeModello(righe, 1, finePrima + 1, bloccoNonInForza());
    rendiIntervalloComeModello(righe, finePrima + 1, inizioDopo, bloccoVuoto());
    rendiIntervalloComeModello(righe, inizioDopo, GIORNI_FINESTRA + 1, bloccoNonInForza());
}

void TabellaEventi::rendiCalendario(const LimitiCalendarioMese& limiti) {
    if (comeFatta_ && scritture_ == 0) {
        // The rows are the calendar of the last limits, byte for byte, and the two calendars'
        // rows differ in their states alone: between the old and the new end of the days before
        // the hiring, and between the old and the new start of the days after the end.
        const std::pair<int, int> fatti = intervalli(limiti_), nuovi = intervalli(limiti);
        RigaEvento* righe = righe_.data();
        const auto segna = [righe, nuovi](int da, int a) {
            for (int k = da; k < a; ++k)
                righe[k].stato =
                    k <= nuovi.first || k >= nuovi.second ? GIORNO_NON_IN_FORZA : GIORNO_LIBERO;
        };
        segna(std::min(fatti.first, nuovi.first) + 1, std::max(fatti.first, nuovi.first) + 1);
        segna(std::min(fatti.second, nuovi.second), std::max(fatti.second, nuovi.second));
    } else {
        sbRigheCalendarioMese(righe_.data(), limiti);
    }
    limiti_ = limiti;
    comeFatta_ = scritture_ == 0;
}

int fnCalendarioTabella(TabellaEventi& tabella, const char* parametri, const char* dipendente,
                        const char* busta) {
    LimitiCalendarioMese limiti;
    const int esito = fnLimitiCalendarioMese(&limiti, parametri, dipendente, busta);
    tabella.rendiCalendario(limiti);
    return esito;
}

int32_t fnInizioFinestraStorico(const char* parametri) {
    const int profondita = std::clamp(statoCalcolo().anniFinestraCig, 1, PROFONDITA_MASSIMA);
    int anno = annoParametri(parametri);
    int mese = meseParametri(parametri) + 1;
    if (mese > 12) {
        mese = 1;
        ++anno;
    }
    return core::numeroGiorno(anno - profondita, mese, 1);
}

int fnIndiceGiornoFinestra(const char* parametri, int32_t giorno) {
    return static_cast<int>(giorno - fnInizioFinestraStorico(parametri)) + 1;
}

int fnLimitiCalendarioMese(LimitiCalendarioMese* limiti, const char* parametri,
                           const char* dipendente, const char* busta) {
    int esito = 0;
    int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione == 0 && pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        pds::lettera(busta, bu::BU_BASE_N) == 'N') {
        std::vector<char> ultima(LUNGHEZZA_BUSTA, 0);
        const int anno = pds::intero(dipendente, pds::dip::DIP_ANNO);
        const int trovata =
            fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, anno, ultima.data());
        if (trovata == 1)
            cessazione = pds::data(ultima.data(), bu::BU_DATA_CESSAZIONE);
        else if (trovata < 0)
            esito = -1;
    }
    if (cessazione > 0) cessazione = core::sabatoDaGiorno(cessazione);
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const int32_t inizio = fnInizioFinestraStorico(parametri);
    // Row k holds the day inizio + k - 1: the days before the hiring are the rows up to
    // assunzione - inizio, the days after the end the rows from cessazione - inizio + 2.
    *limiti = LimitiCalendarioMese{};
    if (assunzione > 0)
        limiti->ultimaPrimaAssunzione =
            static_cast<int>(std::min<int64_t>(GIORNI_FINESTRA, int64_t{assunzione} - inizio));
    if (cessazione > 0)
        limiti->primaDopoFine =
            static_cast<int>(std::max<int64_t>(1, int64_t{cessazione} - inizio + 2));
    return esito;
}

int sbPreparaCalendarioMese(RigaEvento* righe, const char* parametri, const char* dipendente,
                            const char* busta) {
    LimitiCalendarioMese limiti;
    const int esito = fnLimitiCalendarioMese(&limiti, parametri, dipendente, busta);
    for (int k = 1; k <= limiti.ultimaPrimaAssunzione; ++k)
        righe[k].stato = GIORNO_NON_IN_FORZA;
    for (int k = limiti.primaDopoFine; k <= GIORNI_FINESTRA; ++k)
        if (righe[k].stato == GIORNO_LIBERO) righe[k].stato = GIORNO_NON_IN_FORZA;
    return esito;
}

}  // namespace kal::filing
