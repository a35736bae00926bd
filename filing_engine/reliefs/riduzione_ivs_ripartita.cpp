/*
 * Posts one reduction either whole in a single month or split over a range of months. The range is
 * fixed first, from hire date, termination date, run month or a given count; then come the equal
 * monthly base and amount, and last a loop that fills the caller's request record and posts it
 * once for each month. The caller must already have put the code in that record, since it
 * influences the rate and the follow-up posting. Base and amount totals are kept along the way so
 * that the last month can absorb the rounding.
 */
#include "filing_engine/reliefs/riduzione_ivs_ripartita.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv_voce;
namespace bu = pds::buste;
using core::Dec;

constexpr int LUNGHEZZA_IDENTIFICATIVO = 30;
constexpr int LARGHEZZA_BASE = 12;
constexpr int TIPO_DECIMALE = 5;
constexpr int ARROTONDA_CENTESIMI = 0;
constexpr int ARROTONDA_UNITA = 1;
// The employee's termination date in the payroll employee record.
// A month counts when at least this many of its days are worked.
constexpr int GIORNI_MESE_MINIMI = 15;
constexpr int LUNGHEZZA_BUSTA = 2048;

core::DataCivile dataCivile(const char* record, const pds::Campo& campo) {
    return core::dataDaNumero(pds::data(record, campo));
}

// The termination date of the employee: the employee record's, else that of the last payslip of
// the current employment.
core::DataCivile dataCessazione(const char* parametri, const char* dipendente) {
    // Without an employee record there is no termination date, and the range then ends at the
    // run's month.
    if (dipendente == nullptr) return {};
    core::DataCivile fine = dataCivile(dipendente, pds::dip::DIP_DATA_CESSAZIONE);
    if (fine.anno != 0) return fine;
    std::vector<char> ultima(LUNGHEZZA_BUSTA, '\0');
    if (fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, annoParametri(parametri),
                                           ultima.data()) == 1)
        fine = dataCivile(ultima.data(), bu::BU_DATA_CESSAZIONE);
    return fine;
}

// The rate of the monthly parts, as a percentage.
Dec aliquotaMensile(int annoBusta, int meseBusta, const char* codice, const char* aliquota) {
    // The period of the payslip decides, not the month being posted. The rate passed in is used
    // only outside 2022.
    if (annoBusta == 2022 && meseBusta < 10) return *Dec::daTesto("0.80");
    if (annoBusta == 2022)
        return std::memcmp(codice, "L097", 4) == 0 ? *Dec::daTesto("1.2") : Dec::daIntero(2);
    return aliquota != nullptr ? campi::decimale(aliquota, 0) : Dec();
}

// Whether the item declares its base as such ("N" in the identifier): the 2023 rates 3, 6 and 7,
// and the cut of item 10465 from July 2023 below 7.
bool baseEsposta(int annoBusta, int meseBusta, int causale, Dec aliquota) {
    // For example, a rate of 6.5 in August 2023 exposes the base for item 10465 through the second
    // test, but not for 10467; a rate of 2 in March 2023 exposes it for neither.
    if (annoBusta >= 2023 && (aliquota == Dec::daIntero(3) || aliquota == Dec::daIntero(6) ||
                              aliquota == Dec::daIntero(7)))
        return true;
    const bool daLuglio2023 = annoBusta > 2023 || (annoBusta == 2023 && meseBusta >= 7);
    return causale == 10465 && daLuglio2023 && aliquota < Dec::daIntero(7);
}

}  // namespace

int fnPostaRiduzioneIVSRipartita(const char* parametri, const char* dipendente, const char* busta,
                                 const char* denuncia, char* voce, int ripartita,
                                 const char* imponibile, const char* importo, const char* aliquota,
                                 int mese, int anno, int mesi, int causale) {
    if (parametri == nullptr || busta == nullptr || denuncia == nullptr || voce == nullptr ||
        imponibile == nullptr || importo == nullptr)
        return 0;
    const int annoBusta = static_cast<int>(pds::intero(busta, bu::BU_ANNO));
    const int meseBusta = static_cast<int>(pds::intero(busta, bu::BU_MESE));
    const Dec baseTotale = campi::decimale(imponibile, 0);
    const Dec importoTotale = campi::decimale(importo, 0);
    const Dec aliquotaData = aliquota != nullptr ? campi::decimale(aliquota, 0) : Dec();

    // Without spreading, the range is the single month asked for, with the totals as they are.
    int primo = mese, ultimo = mese;
    Dec baseMese = baseTotale, importoMese = importoTotale;
    if (ripartita != 0) {
        const int annoDenuncia = annoParametri(parametri);
        primo = 1;
        const core::DataCivile assunzione = dataCivile(busta, bu::BU_DATA_ASSUNZIONE);
        if (assunzione.anno == annoDenuncia) {
            // A hire in the run's year moves the start: hired on 17 April leaves 30 - 17 + 1 = 14
            // days, so the range starts in May, while 16 April leaves 15 and April counts.
            primo = assunzione.mese;
            if (core::giorniNelMese(assunzione.anno, assunzione.mese) - assunzione.giorno + 1 <
                GIORNI_MESE_MINIMI)
                ++primo;
        }
        if (mesi > 0) {
            ultimo = primo + mesi - 1;
        } else {
            ultimo = meseParametri(parametri);
            const core::DataCivile fine = dataCessazione(parametri, dipendente);
            if (fine.anno != 0) {
                ultimo = fine.mese;
                const bool stessoMese =
                    assunzione.anno == fine.anno && assunzione.mese == fine.mese;
                // When hire and termination fall in the same month only the days between them
                // count, both included. An employment ended on 10 June has 10 days in June, so the
                // range ends in May.
                const int giorni = stessoMese ? fine.giorno - assunzione.giorno + 1 : fine.giorno;
                if (giorni < GIORNI_MESE_MINIMI) --ultimo;
            }
        }
        // The range can be empty: hired on 20 June and ended on 30 June gives 11 days, so it would
        // run from July to May. Nothing is then posted, and the division by the number of months
        // is not reached.
        if (ultimo >= primo) {
            // With a base of 10000 over three months at 2 percent, each month gets 3333 and 66.66.
            baseMese = arrotondatoValuta(Dec::dividi(baseTotale, Dec::daIntero(ultimo - primo + 1)),
                                         ARROTONDA_UNITA);
            const Dec percentuale =
                aliquotaMensile(annoBusta, meseBusta, pds::posto(voce, rv::TRVKINFOCAUS), aliquota);
            importoMese = arrotondatoValuta(Dec::dividi(baseMese * percentuale, Dec::daIntero(100)),
                                            ARROTONDA_CENTESIMI);
        }
    }

    int esito = 0;
    Dec basiDate, importiDati;
    const char* codice = pds::posto(voce, rv::TRVKINFOCAUS);
    for (int m = primo; m <= ultimo; ++m) {
        Dec baseM = baseMese, importoM = importoMese;
        // The last month takes what is left, so the parts add up to the totals: from 10000 and
        // 200.00 it gets 10000 - 6666 = 3334 and 200.00 - 133.32 = 66.68. A spread of one month
        // keeps the amount worked out from the rate.
        if (ripartita != 0 && m == ultimo && ultimo > primo) {
            baseM = baseTotale - basiDate;
            importoM = importoTotale - importiDati;
        }
        // Added up before the zero test, so the base of a skipped month still counts as given out.
        basiDate = basiDate + baseM;
        importiDati = importiDati + importoM;
        if (importoM.zero()) continue;
        // The record is reused for each month; blanks remove the previous identifier, which could
        // be longer than the new one.
        std::memset(pds::posto(voce, rv::TRVKINFOID), ' ', LUNGHEZZA_IDENTIFICATIVO);
        // Must be set before cfload, which reads the base from this field to write it as text.
        pds::setDec(voce, rv::RVV_BASE_ACCUMULATA, arrotondatoValuta(baseM, ARROTONDA_UNITA));
        if (baseEsposta(annoBusta, meseBusta, causale, aliquotaData)) {
            // The base goes to one place only: in its own field when the identifier is "N",
            // otherwise as text in the identifier with the base field at zero.
            pds::setLettera(voce, rv::TRVKINFOID, 'N');
            pds::setDec(voce, rv::TRVKINFOBASE, baseM);
        } else {
            char testo[LARGHEZZA_BASE + 1] = {};
            base::cfload(testo, voce, rv::RVV_BASE_ACCUMULATA.offset,
                         rv::RVV_BASE_ACCUMULATA.lunghezza, TIPO_DECIMALE, LARGHEZZA_BASE, 0);
            std::memcpy(pds::posto(voce, rv::TRVKINFOID), testo, strnlen(testo, LARGHEZZA_BASE));
            pds::setDec(voce, rv::TRVKINFOBASE, Dec());
        }
        pds::setIntero(voce, rv::TRVKINFOANNO, anno);
        pds::setIntero(voce, rv::TRVKINFOMESE, m);
        pds::setDec(voce, rv::TRVKINFOIMP, importoM);
        esito = fnAggiornaVoceTeleRV(parametri, voce, denuncia);
        // Stops at the first month not posted; the months already posted stay, and the caller
        // receives the 0 or negative result.
        if (esito < 1) return esito;
        char codiceTesto[5] = {codice[0], codice[1], codice[2], codice[3], '\0'};
        // Reached only after a successful posting, and its result does not change the value
        // returned.
        if (fnIsCodiceRiduzioneAliquotaIVSDipendente(codiceTesto) == 1)
            fnAggiornaRilSal(parametri, codiceTesto, pds::posto(voce, rv::TRVKINFOIMP), denuncia);
    }
    return esito;
}

}  // namespace kal::filing
