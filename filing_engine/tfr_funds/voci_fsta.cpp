/*
 * Works out and posts the monthly "FSTA" amounts of an employee. After the checks on period,
 * payslip, fund and C data, fnPostaVociFSTA runs a payslip reading for each month due, with
 * visitaBusta as the callback that adds every payslip to a TotaliMese. importoMese then turns
 * those totals into one amount according to the selector, and the amount is rounded before it is
 * tested and posted. Each month starts from fresh totals, so nothing carries over from one to the
 * next.
 */
#include "filing_engine/tfr_funds/voci_fsta.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_tele_rv_riconciliata.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace lf = labor::files;
using core::Dec;

namespace ab = pds::abuste;
namespace dp = pds::dip;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;

Dec decimale(const char* record, const pds::Campo& campo, int ripetizione = 0) {
    return pds::dec(record, campo, ripetizione);
}

// The item's class (6 characters, blank-filled) is `classe`.
bool haClasse(const char* causa, std::string_view classe) {
    // The comparison covers all six characters, with NUL read as blank: "FERET" matches a field
    // holding "FERET" and a blank or a NUL, but not one with a further letter in sixth place.
    const char* c = pds::posto(causa, pds::causa::CA_CLASSE);
    for (std::size_t k = 0; k < 6; ++k) {
        const char atteso = k < classe.size() ? classe[k] : ' ';
        const char letto = c[k] == '\0' ? ' ' : c[k];
        if (letto != atteso) return false;
    }
    return true;
}

// What the base payslips of one month give.
struct TotaliMese {
    // The employee is set by the caller before the reading, since visitaBusta needs it for the
    // part-time test; the other fields are filled by the visits.
    const char* dipendente = nullptr;
    bool trovata = false, partTime = false;
    Dec rateo, retribuzione, mensilita, giorni, ore, altriDati, voci, ferie;
};

// Callback of the payslip reading, called with the TotaliMese passed as `dati`. It returns 1 on
// every path, including when the payslip has no item record.
int visitaBusta(char* busta, void* dati) {
    auto& t = *static_cast<TotaliMese*>(dati);
    t.trovata = true;
    // One part-time payslip marks the whole month, which changes the formula that importoMese
    // uses.
    if (fnIsBustaPartTime(t.dipendente, busta) == 1) t.partTime = true;
    std::vector<char> conguaglio(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    if (conConguaglio) t.rateo += decimale(conguaglio.data(), ab::AB_NC_RATEO);
    // Pay and monthly instalments are assigned from payslip number 0 instead of being added, so
    // supplementary payslips do not multiply them; accrual, days, hours and items are summed over
    // all the payslips.
    if (pds::intero(busta, bu::BU_NUMERO) == 0) {
        t.retribuzione = decimale(busta, bu::BU_RETRIBUZIONE_MENSILE);
        t.mensilita = conConguaglio ? decimale(conguaglio.data(), ab::AB_NC_MENSILITA) : Dec{};
    }
    t.giorni += Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
    t.ore += decimale(busta, bu::BU_ORE_LAVORATE);
    std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0)
        for (int k = 0; k < ab::AB_IMPORTI_FSTA.ripetizioni; ++k)
            t.altriDati += decimale(altri.data(), ab::AB_IMPORTI_FSTA, k);
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    // The amounts gathered so far are kept; the payslip just adds nothing to the items and the
    // holiday sums.
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    std::vector<char> causa(pds::causa::tracciato.lunghezza, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = pds::intero(causali.data(), cb::CB_CODICE, i);
        // The first zero code ends the list, so entries after a gap are not read; a code that
        // cannot be found among the items is merely skipped.
        if (voce == 0) break;
        if (fnLeggiCausa(voce, causa.data()) != 1) continue;
        const Dec importo = decimale(causali.data(), cb::CB_IMPORTO, i);
        // This test and the next are independent, so one item can enter both sums. The holiday
        // classes are taken whatever the item's sign letter or its 575 flag.
        if (*pds::posto(causali.data(), cb::CB_SEGNO, i) == 'C' &&
            *pds::posto(causa.data(), pds::causa::CA_575) == 'S' &&
            !haClasse(causa.data(), "ASTFR"))
            t.voci += importo;
        if (haClasse(causa.data(), "FERET") || haClasse(causa.data(), "FERSO") ||
            haClasse(causa.data(), "FECSO"))
            t.ferie += importo;
    }
    return 1;
}

// The month's amount by the selector of the C data: '0' the yearly accrual over twelve months;
// '1' a daily value times 30 and '2' an hourly value times the employee's hours. A zero divisor
// leaves its share at zero.
Dec importoMese(const TotaliMese& t, char selettore, const char* dipendente) {
    // With selector '0', a pay of 1,500 and 14 instalments give 1,500 * 14 / 12 = 1,750. Part-time
    // months take the pay of payslip number 0, the others the summed accrual.
    const Dec dodici = Dec::daIntero(12);
    if (selettore == '0')
        return Dec::dividi((t.partTime ? t.retribuzione : t.rateo) * t.mensilita, dodici);
    // Any other selector gives zero, and the caller then posts nothing for the month.
    if (selettore != '1' && selettore != '2') return Dec{};
    const bool giornaliero = selettore == '1';
    // Part-time pay is spread over the instalments, while otherwise the plain pay is raised by the
    // other payslip data; the holiday items are added in both cases.
    const Dec base = (t.partTime ? Dec::dividi(t.retribuzione * t.mensilita, dodici)
                                 : t.retribuzione + t.altriDati) +
                     t.ferie;
    // The fixed part and the variable items have different divisors, so each is divided before the
    // sum. With selector '1', a base of 1,560 over 26 gives 60, items of 100 over 20 days give 5,
    // and (60 + 5) * 30 makes 1,950.
    const Dec valore =
        Dec::dividi(base, decimale(dipendente,
                                   giornaliero ? dp::DIP_ORE_MENSILI : dp::DIP_ORE_TEMPO_PIENO)) +
        Dec::dividi(t.voci, giornaliero ? t.giorni : t.ore);
    return valore *
           (giornaliero ? Dec::daIntero(30) : decimale(dipendente, dp::DIP_ORE_TEMPO_PIENO));
}

}  // namespace

int fnPostaVociFSTA(const char* parametri, const char* recordAzienda, const char* dipendente,
                    const char* busta, const char* mtele) {
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr || mtele == nullptr)
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    // Year and month become one running number so that they compare across years: June 2022 gives
    // 24,270 and passes, May 2022 gives 24,269 and stops.
    if (anno * 12 + mese < 2022 * 12 + 6) return 0;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    // Just one payslip of the month gets through, so that the month's items are not posted again
    // for each further payslip. Kind 'A' stands in when no base payslip exists.
    if (pds::intero(busta, bu::BU_NUMERO) != 0 ||
        !(genere == 'B' || (genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0)))
        return 0;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    if (fnLeggiFondoSolidarieta(azienda, pds::intero(recordAzienda, pds::ditte::DT_CAMPO_FONDO),
                                pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(),
                                busta) != 1)
        return 0;
    // The C data give both the fund code and the selector; if they cannot be read, nothing is
    // posted.
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dipc.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return 0;
    const std::string_view codice = pds::testo(dipc.data(), pds::dipc::DC_CODICE_FONDO);
    if (!(codice == "18" ||
          (codice == "11" && *pds::posto(recordAzienda, pds::ditte::DT_FONDO_FIS_FSTA) == 'S')))
        return 0;

    std::vector<int> mesi;
    // The declaration of June 2022 handles months 4, 5 and 6 in that order; any later one handles
    // its own month alone.
    if (anno == 2022 && mese == 6) mesi = {4, 5};
    mesi.push_back(mese);
    for (int m : mesi) {
        // The totals are declared inside the loop because visitaBusta adds to them; shared ones
        // would carry April into May.
        TotaliMese t;
        t.dipendente = dipendente;
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno, m, pds::intero(dipendente, dp::DIP_NUMERO),
                                                 "B", 0, m, ' ', 0, 0, visitaBusta, &t);
        // A month without base payslips is passed over, and the following months are still
        // handled.
        if (!t.trovata) continue;
        char importo[LD];
        importoMese(t, *pds::posto(dipc.data(), pds::dipc::DC_SELETTORE_FSTA), dipendente)
            .salva(importo, LD);
        // Rounding comes before the zero test, so an amount that rounds down to nothing is not
        // posted.
        labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
        if (Dec::carica(importo, LD).zero()) continue;
        fnPostaVoceTeleRVBase(parametri, mtele, "FSTA", "N", anno, m, nullptr, importo, nullptr);
    }
    return 0;
}

}  // namespace kal::filing
