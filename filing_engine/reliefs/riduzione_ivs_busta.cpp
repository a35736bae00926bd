/*
 * Turns the reduction items of one payslip into declaration postings, walking the pay-item record
 * once and treating the items in three groups. Items 10465-10467 read the base of the payslip's
 * own month from the log, 10468-10470 ask the log for each earlier month they may catch up, and
 * 10474-10497 take everything from the item and its definition. The first two groups write their
 * code into one shared request record, where fnPostaRiduzioneIVSRipartita reads it, so the code
 * must be final before that call. A negative posting result stops the walk.
 */
#include "filing_engine/reliefs/riduzione_ivs_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/cessazione_nel_mese.hpp"
#include "filing_engine/employees/codici_riduzione_ivs.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reliefs/anttre_mese.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_voce_nota.hpp"
#include "filing_engine/reliefs/riduzione_ivs_log_busta.hpp"
#include "filing_engine/reliefs/riduzione_ivs_ripartita.hpp"
#include "filing_engine/reliefs/riduzione_ivs_sgravio.hpp"
#include "filing_engine/reliefs/riduzione_ivs_stornata.hpp"
#include "filing_engine/reliefs/taglio_cuneo_log.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv_voce;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
using core::Dec;

constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_VOCE = 36;
constexpr int CODICE_TABELLA_SGRAVI = 65;
constexpr int ARROTONDA_UNITA = 1;

bool codiceUguale(const char* codice, const char* atteso) {
    return std::memcmp(codice, atteso, 4) == 0;
}

// The codes whose reduction pays for several months at once.
bool codiceRipartibile(const char* codice) {
    return codiceUguale(codice, "L026") || codiceUguale(codice, "L095") ||
           codiceUguale(codice, "L097");
}

// The codes of an ended employment: "L025" becomes "L095", "L099" becomes "L100".
void codiceCessazione(char* codice) {
    // The change also decides how the item is posted: "L095" passes codiceRipartibile while "L025"
    // does not, so an ended employment turns a single posting into one spread over months. "L100"
    // is not spread.
    if (codiceUguale(codice, "L025"))
        std::memcpy(codice, "L095", 4);
    else if (codiceUguale(codice, "L099"))
        std::memcpy(codice, "L100", 4);
}

// Whether the employee's employment has ended: the last payslip of the current one carries a
// termination date, or a base or additional payslip of the month ends an earlier one.
bool rapportoCessato(const char* parametri, const char* dipendente) {
    std::vector<char> ultima(LUNGHEZZA_RECORD, '\0');
    if (fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, annoParametri(parametri),
                                           ultima.data()) == 1 &&
        pds::data(ultima.data(), bu::BU_DATA_CESSAZIONE) != 0)
        return true;
    return fnCessazioneNelMese(parametri, dipendente, nullptr) == 1;
}

// The months over which item 10466 is spread, by the month's "ANTTRE" item; 0 posts it once.
int mesiANTTRE(const char* busta, const char* altriDati) {
    char classe = ' ', quantita[7];
    if (fnCercaANTTREMese(busta, &classe, quantita) != 1) return 0;
    const Dec q = campi::decimale(quantita, 0);
    // A quantity in months is cut to whole months, so 2.5 gives 2; 1 or less gives 0, since a
    // single month needs no spreading.
    if (classe == 'M') return q > Dec::daIntero(1) ? static_cast<int>(q.parteIntera()) : 0;
    if ((classe == 'H' || classe == 'G') && altriDati != nullptr) {
        // A twelfth of the year's hours stands for one month: 2080 hours give 173.33, and a
        // quantity of 520 then gives 520 / 173.33 = 3.0002, rounded to 3 months. A quantity within
        // one twelfth gives 0, and so does a year without hours, which must not reach the
        // division.
        const Dec dodicesimo =
            Dec::dividi(pds::dec(altriDati, pds::abuste::AB_ORE_ANNO), Dec::daIntero(12))
                .arrotondato(2);
        if (!dodicesimo.zero() && q > dodicesimo)
            return static_cast<int>(Dec::dividi(q, dodicesimo).arrotondato(0).parteIntera());
    }
    return 0;
}

}  // namespace

// altriDati may be null: an "ANTTRE" item in hours or days is then posted once instead of being
// spread.
int fnPostaRiduzioneIVSBusta(char* parametri, const char* recordAzienda, const char* dipendente,
                             const char* busta, const char* causali, const char* altriDati,
                             const char* denuncia) {
    if (parametri == nullptr || dipendente == nullptr || busta == nullptr || causali == nullptr ||
        denuncia == nullptr)
        return -1;
    std::vector<char> richiesta(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    char* voce = richiesta.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce, LUNGHEZZA_VOCE_INFORMATIVA, LAYOUT_VOCE) !=
        0)
        return -1;
    pds::setDec(parametri, pds::parametri::PAR_ACCUMULO_RIDUZIONE, Dec());
    const int azienda = aziendaParametri(parametri);
    const int annoBusta = static_cast<int>(pds::intero(busta, bu::BU_ANNO));
    const int meseBusta = static_cast<int>(pds::intero(busta, bu::BU_MESE));

    std::vector<char> sgravio(LUNGHEZZA_RECORD, ' ');
    const int codiceSgravio =
        static_cast<int>(pds::intero(dipendente, pds::dip::DIP_CODICE_SGRAVIO));
    // Read once for the whole scan. Code 0 avoids the archive read, and a relief that is not found
    // or not marked 'S' counts as none.
    const bool sgravioAttivo =
        codiceSgravio != 0 &&
        labor::svc4::LeggiArchivioLire_Euro(codiceSgravio, 0, CODICE_TABELLA_SGRAVI,
                                            "/usr/pag/base/sgravi", sgravio.data(), 1) == 1 &&
        *pds::posto(sgravio.data(), pds::sgravi::SG_ATTIVO) == 'S';

    int esito = 0;
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int causale = static_cast<int>(pds::intero(causali, cb::CB_CODICE, i));
        // The first empty slot ends the list, so items placed after a gap would not be seen.
        if (causale == 0) break;
        const Dec importoVoce = pds::dec(causali, cb::CB_IMPORTO, i);
        if (importoVoce.zero()) continue;
        if (fnLeggiCausa(causale, definizione.data()) != 1) continue;
        // A positive 10465 is dropped when either lookup answers 1, and the relief posting below
        // is skipped with it. A negative amount goes on without the lookups.
        if (causale == 10465 && importoVoce.segno() > 0 &&
            (fnRiduzioneIVSStornataAltraBusta(azienda, dipendente, busta, causale) == 1 ||
             fnRiduzioneIVSStornataAltraBustaDip(azienda, dipendente, busta, causale) == 1))
            continue;
        // The result is not kept, so this posting neither stops the scan nor shows in the value
        // returned.
        if (sgravioAttivo)
            fnPostaRiduzioneIVSSgravio(parametri, recordAzienda, dipendente, busta, causali, i,
                                       definizione.data(), sgravio.data(), denuncia);
        const bool cessato =
            (causale == 10467 || causale == 10470) && rapportoCessato(parametri, dipendente);
        char* codice = pds::posto(voce, rv::TRVKINFOCAUS);

        if (causale >= 10465 && causale <= 10467) {
            fnCodiceRiduzioneIVS(parametri, causale, codice);
            char base[7] = {}, importo[7] = {}, aliquota[7] = {};
            // For 10465 in 2023 the lookup supplies base, amount and rate together and the item's
            // own amount is not used. Any result but 1 falls back to the general reading below.
            if (causale == 10465 && annoBusta == 2023 &&
                fnTaglioCuneoDaLogBusta(azienda, busta, causale, base, importo, aliquota) == 1) {
                if (fnRiduzioneIVSMaggiorata(annoBusta, aliquota, base) == 1)
                    sbCodiceRiduzioneIVSMaggiorata(causale, codice);
            } else {
                // The log reader adds to its outputs, so the base has to start from a decimal
                // zero. No amount is asked for: the lines of these steps yield base and rate only,
                // and the pay item gives the amount.
                campi::salvaDecimale(base, 0, Dec());
                fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, causale, base, nullptr, aliquota, 0,
                                              0);
                if (fnRiduzioneIVSMaggiorata(annoBusta, aliquota,
                                             causale == 10465 ? base : nullptr) == 1)
                    sbCodiceRiduzioneIVSMaggiorata(causale, codice);
                // Placed after the increased-rate code and before codiceRipartibile, because the
                // code standing here decides whether the item is spread.
                if (causale == 10467 && cessato) codiceCessazione(codice);
                campi::salvaDecimale(importo, 0, importoVoce);
            }
            if (campi::decimale(base, 0).zero() || campi::decimale(importo, 0).zero()) continue;
            // With mesi at -1 the posting works out the last month itself from the run's month or
            // the termination date; a positive count fixes how many months are used. Item 10465 is
            // posted once whatever its code.
            int ripartita = 0, mesi = -1;
            if (codiceRipartibile(codice)) {
                if (causale == 10467) {
                    ripartita = 1;
                } else if (causale == 10466) {
                    mesi = mesiANTTRE(busta, altriDati);
                    ripartita = mesi > 0 ? 1 : 0;
                }
            }
            esito = fnPostaRiduzioneIVSRipartita(parametri, dipendente, busta, denuncia, voce,
                                                 ripartita, base, importo, aliquota, meseBusta,
                                                 annoBusta, ripartita ? mesi : -1, causale);
        } else if (causale >= 10468 && causale <= 10470) {
            // Months of the payslip's own year that a catch-up may refer to: January to April for
            // a payslip of up to September 2022, July to September from October 2022, January in
            // later years. The starting values form an empty range, so a payslip before 2022 posts
            // nothing.
            int primo = 0, ultimo = -1;
            if (annoBusta == 2022 && meseBusta < 10) {
                primo = 1;
                ultimo = 4;
            } else if (annoBusta == 2022) {
                primo = 7;
                ultimo = 9;
            } else if (annoBusta > 2022) {
                primo = ultimo = 1;
            }
            for (int m = primo; m <= ultimo; ++m) {
                // The code is built anew for each month because the steps below change it in
                // place.
                fnCodiceRiduzioneIVS(parametri, causale, codice);
                // "L097" is a spread code, for which the posting uses a monthly rate of 1.2
                // instead of 2, and codiceCessazione leaves it as it is.
                if (causale == 10470 && annoBusta == 2022 && meseBusta == 12 &&
                    *pds::posto(busta, bu::BU_GENERE) == 'A' &&
                    *pds::posto(busta, bu::BU_BASE_N) == 'N' && codiceUguale(codice, "L025"))
                    std::memcpy(codice, "L097", 4);
                // Fresh buffers for each month, since the reader would add this month's values to
                // those of the month before.
                char base[7] = {}, importo[7] = {}, aliquota[7] = {};
                const int letto = fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, causale, base,
                                                                importo, aliquota, m, annoBusta);
                if (fnRiduzioneIVSMaggiorata(annoBusta, aliquota, nullptr) == 1)
                    sbCodiceRiduzioneIVSMaggiorata(causale, codice);
                if (causale == 10470 && cessato) codiceCessazione(codice);
                if (letto != 1) continue;
                // Once the item is spread, m no longer chooses the month: the posting replaces it
                // with its own range.
                const int ripartita = causale == 10470 && codiceRipartibile(codice) ? 1 : 0;
                esito = fnPostaRiduzioneIVSRipartita(parametri, dipendente, busta, denuncia, voce,
                                                     ripartita, base, importo, aliquota, m,
                                                     annoBusta, -1, causale);
                if (esito < 0) return esito;
            }
        } else if (causale >= 10474 && causale <= 10497) {
            const char* codiceVoce = pds::posto(definizione.data(), pds::causa::CA_CODICE_DM10);
            // Blank and zero-filled fields both mean that the definition names no code, and the
            // item is passed over.
            if (std::memcmp(codiceVoce, "    ", 4) == 0 || codiceVoce[0] == '\0') continue;
            char base[7], importo[7];
            campi::salvaDecimale(
                base, 0, arrotondatoValuta(pds::dec(causali, cb::CB_TARIFFA, i), ARROTONDA_UNITA));
            campi::salvaDecimale(importo, 0, importoVoce);
            const char codiceTesto[5] = {codiceVoce[0], codiceVoce[1], codiceVoce[2], codiceVoce[3],
                                         '\0'};
            // Year and month of reference come from the item's definition, not from the payslip.
            esito = fnPostaVoceTeleRVConNota(
                parametri, denuncia, codiceTesto, nullptr,
                static_cast<int>(pds::intero(definizione.data(), pds::causa::CA_ANNO_RIFERIMENTO)),
                static_cast<int>(pds::intero(definizione.data(), pds::causa::CA_MESE_RIFERIMENTO)),
                base, importo);
        } else {
            continue;
        }
        // A failed posting ends the payslip; an item with nothing to post does not.
        if (esito < 0) return esito;
    }
    // Skipped items leave the value untouched, so it belongs to the last posting tried, or is 0
    // when there was none.
    return esito;
}

}  // namespace kal::filing
