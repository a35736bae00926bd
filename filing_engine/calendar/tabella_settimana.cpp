/*
 * Folds single days into a week table whose row number is also the event type's bit number, then
 * totals and queries that table. Days are added one at a time and add to what the rows already
 * hold, so the table must start out blank and the totals come after the last day. Qualifiers 14
 * and 21 are reconciled while a day enters a row, because they decide what the row keeps. The
 * query functions leave the table unchanged, whereas totalling also evens out tiny pay differences
 * in it.
 */
#include "filing_engine/calendar/tabella_settimana.hpp"

#include <cstring>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int SABATO = 6;
constexpr uint32_t QUALIFICATORE_14 = 1u << 14;
constexpr uint32_t QUALIFICATORE_21 = 1u << 21;
constexpr uint32_t QUALIFICATORE_ESCLUSO_CIG = 1u << 1;
constexpr uint32_t QUALIFICATORE_SLR_CIG = 1u << 8;
// "MAL", "INF", "DON", "CGO".
constexpr uint32_t TIPI_ASSENZA_CIG = 0xFu << TIPO_MALATTIA;

// The position is the bit number, so the order must not change: bit 14 is "MAL", and bit 33, the
// second bit of the high word, is "ASR".
constexpr const char* CODICI[RIGHE_SETTIMANA] = {
    "MA0", "MA1", "MA2", "MA3", "MA4", "MA5", "MA6", "MA7", "MB0", "MB1", "MB2", "MB3", "MB4",
    "MB5", "MAL", "INF", "DON", "CGO", "CGS", "DOM", "PNR", "SOL", "MC1", "CGD", "COR", "CSR",
    "CDR", "SLR", "DVV", "DVO", "PAP", "IDS", "AOR", "ASR", "MV2", "MV3", "MV4", "MV5", "MV6",
    "MV7", "MV8", "MV0", "MV1", "MV9", "MZ0", "MZ1", "MZ2", "MZ3", "MZ5", "MZ6"};

bool haTipo(const RigaEvento& r, int bit) {
    return bit < 32 ? (r.tipiBassi & (1u << bit)) != 0 : (r.tipiAlti & (1u << (bit - 32))) != 0;
}

bool conTipo(const RigaEvento& r) {
    return r.tipiBassi != 0 || r.tipiAlti != 0;
}

// Writes both words, so a row ends up with its own type alone even when the day carries several.
void impostaSoloTipo(RigaEvento& r, int bit) {
    r.tipiBassi = bit < 32 ? 1u << bit : 0;
    r.tipiAlti = bit < 32 ? 0 : 1u << (bit - 32);
}

Dec valoreAssoluto(Dec d) {
    return d.segno() < 0 ? -d : d;
}

}  // namespace

const char* fnCodiceTipoEventoSettimana(int bit) {
    // An out-of-range bit gives an empty string, not a null pointer.
    return bit >= 0 && bit < RIGHE_SETTIMANA ? CODICI[bit] : "";
}

// `giorno` is a copy: a qualifier cleared or a pay rounded for one row carries on to the later
// rows of this call but does not reach the caller.
void sbAggiungiGiornoSettimana(RigaEvento* tabella, RigaEvento giorno, int32_t data,
                               bool cinqueGiorni) {
    const bool sabatoCorto = cinqueGiorni && core::giornoSettimana(data) == SABATO;
    for (int i = 0; i < RIGHE_SETTIMANA; ++i) {
        RigaEvento& riga = tabella[i];
        if (haTipo(giorno, i)) {
            if (conTipo(riga)) {
                // The row and the day must agree on qualifier 14: whichever lacks it wins.
                if ((riga.qualificatoriBassi & QUALIFICATORE_14) &&
                    !(giorno.qualificatoriBassi & QUALIFICATORE_14))
                    riga.qualificatoriBassi &= ~QUALIFICATORE_14;
                else if (!(riga.qualificatoriBassi & QUALIFICATORE_14) &&
                         (giorno.qualificatoriBassi & QUALIFICATORE_14))
                    giorno.qualificatoriBassi &= ~QUALIFICATORE_14;
                // Qualifier 21 on sickness, injury, donation and CIG days: a row marked with it
                // gives way to a day without it; a marked day does not enter an unmarked row.
                if (giorno.tipiBassi & TIPI_ASSENZA_CIG) {
                    const bool rigaQ21 = (riga.qualificatoriBassi & QUALIFICATORE_21) != 0;
                    const bool giornoQ21 = (giorno.qualificatoriBassi & QUALIFICATORE_21) != 0;
                    if (rigaQ21 && !giornoQ21) {
                        riga.qualificatoriBassi &= ~QUALIFICATORE_21;
                        // Making the two pays equal wipes out the difference gathered by the
                        // marked days: a row of 100 and 60 becomes 100 and 100, and a day of 80
                        // and 0 then brings it to 180 and 100.
                        riga.pagaEvento = riga.pagaGiorno;
                        riga.oreGiorno = Dec{};
                        riga.oreEvento = Dec{};
                        riga.tipoIdentificativo = ' ';
                        std::memset(riga.identificativo, 0, LUNGHEZZA_IDENTIFICATIVO);
                    } else if (giornoQ21 && !rigaQ21) {
                        // Leaves out this row only; the day's other types are still folded.
                        continue;
                    }
                }
            }
            impostaSoloTipo(riga, i);
            // The merge comes after the clearing above, when neither side holds a dropped
            // qualifier any more; done earlier, it would bring the bit back.
            riga.qualificatoriBassi |= giorno.qualificatoriBassi;
            riga.qualificatoriAlti |= giorno.qualificatoriAlti;
            giorno.pagaGiorno = giorno.pagaGiorno.arrotondato(3, core::ModoArrotondamento::Difetto);
            giorno.pagaEvento = giorno.pagaEvento.arrotondato(3, core::ModoArrotondamento::Difetto);
            // On the Saturday of a five-day week, a non-holiday day of 80 and 80 adds no pay,
            // while one of 80 and 0 adds both amounts. Its hours are added in either case.
            if (!(sabatoCorto && giorno.stato != GIORNO_EVENTO_FESTIVO &&
                  giorno.pagaGiorno == giorno.pagaEvento)) {
                riga.pagaGiorno += giorno.pagaGiorno;
                riga.pagaEvento += giorno.pagaEvento;
            }
            riga.oreGiorno += giorno.oreGiorno;
            riga.oreEvento += giorno.oreEvento;
            // The last day folded gives the row its identifier.
            riga.tipoIdentificativo = giorno.tipoIdentificativo;
            std::memcpy(riga.identificativo, giorno.identificativo, LUNGHEZZA_IDENTIFICATIVO);
            if (i == TIPO_MC1) ++riga.contatore;
        } else if (giorno.stato == GIORNO_ESTENSIONE) {
            const Dec paga = giorno.pagaGiorno.arrotondato(3);
            const Dec evento = giorno.pagaEvento.arrotondato(3);
            if (!(sabatoCorto && paga == evento)) {
                riga.pagaGiorno += paga;
                riga.pagaEvento += evento;
            }
        }
    }
}

// Without a table both totals are zero.
void sbTotaliSettimana(RigaEvento* tabella, Dec* totaleGiorno, Dec* totaleEvento) {
    *totaleGiorno = Dec{};
    *totaleEvento = Dec{};
    if (tabella == nullptr) return;
    const Dec soglia = *Dec::daTesto("0.005");
    for (int i = 0; i < RIGHE_SETTIMANA; ++i) {
        RigaEvento& riga = tabella[i];
        const Dec scarto = valoreAssoluto(riga.pagaGiorno - riga.pagaEvento);
        // Pays of 100.003 and 100.000 differ by less than the threshold, so the table row itself
        // becomes 100.000 on both sides; a difference of exactly 0.005 stays.
        if (!scarto.zero() && scarto < soglia) riga.pagaGiorno = riga.pagaEvento;
        *totaleGiorno += riga.pagaGiorno;
        *totaleEvento += riga.pagaEvento;
    }
}

int fnSettimanaConEventi(const RigaEvento* tabella, uint32_t mascheraBassa, uint32_t mascheraAlta) {
    for (int i = 0; i < RIGHE_SETTIMANA; ++i)
        if ((tabella[i].tipiBassi & mascheraBassa) || (tabella[i].tipiAlti & mascheraAlta))
            return 1;
    return 0;
}

int fnIsSettimanaCigMesePrecedente(const RigaEvento* tabella, const char* parametri,
                                   [[maybe_unused]] const char* azienda, const char* dipendente,
                                   [[maybe_unused]] const char* busta, int32_t data) {
    const int32_t inizioMese =
        core::numeroGiorno(annoParametri(parametri), meseParametri(parametri), 1);
    const int32_t assunzione = pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE);
    // For a declaration of March, a week dated 29 February goes on to the row test and one dated 1
    // March does not; a week dated before the hiring date is refused too.
    if (data >= inizioMese || data < assunzione) return 0;
    const bool daMarzo2017 = fnIsPeriodoDaMarzo2017(parametri) != 0;
    for (int i = 0; i < RIGHE_SETTIMANA; ++i) {
        const RigaEvento& riga = tabella[i];
        // This qualifier excludes the whole row, whatever its type, but later rows can still
        // qualify.
        if (riga.qualificatoriBassi & QUALIFICATORE_ESCLUSO_CIG) continue;
        if (haTipo(riga, TIPO_CIG_ORDINARIA) || haTipo(riga, TIPO_CIG_STRAORDINARIA) ||
            haTipo(riga, TIPO_SOLIDARIETA) || haTipo(riga, TIPO_CIG_DEROGA))
            return 1;
        // An "SLR" row needs both the later period and its own qualifier.
        if (daMarzo2017 && haTipo(riga, TIPO_SOLIDARIETA_SLR) &&
            (riga.qualificatoriBassi & QUALIFICATORE_SLR_CIG))
            return 1;
    }
    return 0;
}

// Gives the bit in its place, 16384 or 0, so the result is to be tested against zero and not
// against 1.
uint32_t fnQualificatore14(uint32_t qualificatori) {
    return qualificatori & QUALIFICATORE_14;
}

// As above, with 2097152 or 0.
uint32_t fnQualificatore21(uint32_t qualificatori) {
    return qualificatori & QUALIFICATORE_21;
}

}  // namespace kal::filing
